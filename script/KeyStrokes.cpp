#include "script/KeyStrokes.h"
#include "shell/Form.h"

#include "shell/Utf8.h"

#include <array>
#include <utility>

namespace quillet::script {

namespace {

constexpr int spaceCode = 32;

struct NamedKey {
    std::string_view name;
    int keyCode;
};

// Space is named too, but it puts a blank into the field; every other named key puts nothing.
constexpr std::array namedKeys{
    NamedKey{"Enter", 13}, NamedKey{"Tab", 9},       NamedKey{"Space", spaceCode}, NamedKey{"Shift", 16},
    NamedKey{"Ctrl", 17},  NamedKey{"CapsLock", 20}, NamedKey{"Left", 37},         NamedKey{"Up", 38},
    NamedKey{"Right", 39}, NamedKey{"Down", 40},     NamedKey{"Backspace", 8},     NamedKey{"Delete", 46},
    NamedKey{"Home", 36},  NamedKey{"End", 35},      NamedKey{"Esc", 27},          NamedKey{"F1", 112},
    NamedKey{"F2", 113},   NamedKey{"F3", 114},      NamedKey{"F4", 115},          NamedKey{"F5", 116},
    NamedKey{"F6", 117},   NamedKey{"F7", 118},      NamedKey{"F8", 119},          NamedKey{"F9", 120},
    NamedKey{"F10", 121},  NamedKey{"F11", 122},     NamedKey{"F12", 123},
};

// The punctuation keys of a US keyboard, each with its plain and its shifted character.
struct PunctuationKey {
    char plain;
    char shifted;
    int keyCode;
};

constexpr std::array punctuationKeys{
    PunctuationKey{'-', '_', 189},  PunctuationKey{'=', '+', 187},  PunctuationKey{'[', '{', 219},
    PunctuationKey{']', '}', 221},  PunctuationKey{'\\', '|', 220}, PunctuationKey{';', ':', 186},
    PunctuationKey{'\'', '"', 222}, PunctuationKey{',', '<', 188},  PunctuationKey{'.', '>', 190},
    PunctuationKey{'/', '?', 191},  PunctuationKey{'`', '~', 192},
};

// The shifted digit row, from the key of 0 to the key of 9.
constexpr std::string_view shiftedDigits = ")!@#$%^&*(";

std::optional<int> keyCodeOfAscii(char c) {
    if (c >= 'A' && c <= 'Z')
        return c;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    if (c >= '0' && c <= '9')
        return c;
    if (const std::size_t digit = shiftedDigits.find(c); digit != std::string_view::npos)
        return '0' + static_cast<int>(digit);
    for (const PunctuationKey& key : punctuationKeys)
        if (c == key.plain || c == key.shifted)
            return key.keyCode;
    return std::nullopt;
}

// The length of the UTF-8 sequence that starts text, or 0 when it is not a valid one.
std::size_t utf8SequenceLength(std::string_view text) {
    std::size_t length = 0;
    return decodeUtf8(text, length) ? length : 0;
}

// The key of one character (a blank included); nothing for a control character.
std::optional<KeyStroke> keyStrokeOfCharacter(std::string_view character) {
    if (character.size() > 1)
        return KeyStroke{key::InjectedCharacter, std::string(character)};
    if (character[0] == ' ')
        return KeyStroke{spaceCode, " "};
    const std::optional<int> keyCode = keyCodeOfAscii(character[0]);
    if (!keyCode)
        return std::nullopt;
    return KeyStroke{*keyCode, std::string(character)};
}

} // namespace

std::optional<KeyStroke> keyStrokeOfWord(std::string_view word) {
    for (const NamedKey& key : namedKeys)
        if (word == key.name)
            return KeyStroke{key.keyCode, key.keyCode == spaceCode ? " " : ""};
    if (word.empty() || word == " " || utf8SequenceLength(word) != word.size())
        return std::nullopt;
    return keyStrokeOfCharacter(word);
}

std::optional<std::vector<KeyStroke>> keyStrokesOfText(std::string_view text) {
    std::vector<KeyStroke> strokes;
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0)
            return std::nullopt;
        std::optional<KeyStroke> stroke = keyStrokeOfCharacter(text.substr(0, length));
        if (!stroke)
            return std::nullopt;
        strokes.push_back(std::move(*stroke));
        text.remove_prefix(length);
    }
    return strokes;
}

} // namespace quillet::script
