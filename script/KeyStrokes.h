#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::script {

// One key-down as the program receives it: the virtual-key code, and the text
// the key puts into the field (empty for keys that put none, such as Enter).
struct KeyStroke {
    int keyCode = 0;
    std::string character;

    bool operator==(const KeyStroke&) const = default;
};

// The key of a `key` line: a key name (Enter, Tab, Space, F1, ...) or one
// character other than a blank, typed as on a US keyboard. Nothing for any other word.
std::optional<KeyStroke> keyStrokeOfWord(std::string_view word);

// The keys that type a text, one for each character, a blank as Space. Nothing
// when the text is not UTF-8 or holds a control character.
std::optional<std::vector<KeyStroke>> keyStrokesOfText(std::string_view text);

} // namespace quillet::script
