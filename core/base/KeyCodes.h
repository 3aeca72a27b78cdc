#pragma once

#include <optional>
#include <string_view>

namespace quillet {

// Virtual-key codes, as a US keyboard reports them. The desktop program and the
// scripted driver both translate what they receive through these, so that both
// time and refuse the same keys.
namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Clear = 12;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Help = 47;
inline constexpr int Digit0 = 48;
inline constexpr int LetterA = 65;
inline constexpr int LeftWindows = 91;
inline constexpr int RightWindows = 92;
inline constexpr int Applications = 93;
inline constexpr int Keypad0 = 96;
inline constexpr int KeypadMultiply = 106;
inline constexpr int KeypadAdd = 107;
inline constexpr int KeypadSubtract = 109;
inline constexpr int KeypadDecimal = 110;
inline constexpr int KeypadDivide = 111;
inline constexpr int F1 = 112;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int VolumeMute = 173;
inline constexpr int VolumeDown = 174;
inline constexpr int VolumeUp = 175;
inline constexpr int MediaNext = 176;
inline constexpr int MediaPrevious = 177;
inline constexpr int MediaStop = 178;
inline constexpr int MediaPlayPause = 179;
// A character that arrives without a key of its own (one no US keyboard has).
inline constexpr int InjectedCharacter = 231;
} // namespace key

// The code of the key that types this printable ASCII character (a blank
// included) on a US keyboard: letters by their capital, shifted digits and
// punctuation by the key that makes them. Nothing for any other character.
std::optional<int> usKeyboardCode(char character);

// The code a character reaches a field with: the key of a US keyboard that types
// it, the injected-text code for one no US keyboard has (any UTF-8 sequence of
// more than one byte). Nothing for a control character.
std::optional<int> characterKeyCode(std::string_view utf8Character);

} // namespace quillet
