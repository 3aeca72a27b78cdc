#pragma once

#include <QKeyEvent>

#include <optional>
#include <string>

namespace quillet {

// The virtual-key code of a key as a US keyboard reports it: letters by their
// capital, shifted digits and punctuation by the key that makes them, keypad keys
// by the keypad codes. Nothing for keys that have no code, such as dead keys.
std::optional<int> virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
std::optional<int> virtualKeyCode(const QKeyEvent& event);

// The UTF-8 text a key press would insert: empty for keys that insert none and
// for chords with Ctrl, Alt or Meta.
std::string insertedCharacter(const QKeyEvent& event);

} // namespace quillet
