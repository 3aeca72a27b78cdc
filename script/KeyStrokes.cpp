#include "script/KeyStrokes.h"

#include "core/base/KeyCodes.h"
#include "core/base/Utf8.h"

#include <array>
#include <utility>

namespace quillet::script {

namespace {

struct NamedKey {
    std::string_view name;
    int keyCode;
};

// Space is named too, but it puts a blank into the field; every other named key puts nothing.
constexpr std::array namedKeys{
    NamedKey{"Enter", key::Enter},         NamedKey{"Tab", key::Tab},
    NamedKey{"Space", key::Space},         NamedKey{"Shift", key::Shift},
    NamedKey{"Ctrl", key::Control},        NamedKey{"CapsLock", key::CapsLock},
    NamedKey{"Left", key::Left},           NamedKey{"Up", key::Up},
    NamedKey{"Right", key::Right},         NamedKey{"Down", key::Down},
    NamedKey{"Backspace", key::Backspace}, NamedKey{"Delete", key::Delete},
    NamedKey{"Home", key::Home},           NamedKey{"End", key::End},
    NamedKey{"Esc", key::Escape},          NamedKey{"F1", key::F1},
    NamedKey{"F2", key::F1 + 1},           NamedKey{"F3", key::F1 + 2},
    NamedKey{"F4", key::F1 + 3},           NamedKey{"F5", key::F1 + 4},
    NamedKey{"F6", key::F1 + 5},           NamedKey{"F7", key::F1 + 6},
    NamedKey{"F8", key::F1 + 7},           NamedKey{"F9", key::F1 + 8},
    NamedKey{"F10", key::F1 + 9},          NamedKey{"F11", key::F1 + 10},
    NamedKey{"F12", key::F1 + 11},
};

// The length of the UTF-8 sequence that starts text, or 0 when it is not a valid one.
std::size_t utf8SequenceLength(std::string_view text) {
    std::size_t length = 0;
    return decodeUtf8(text, length) ? length : 0;
}

// The key of one character (a blank included); nothing for a control character.
std::optional<KeyStroke> keyStrokeOfCharacter(std::string_view character) {
    const std::optional<int> keyCode = characterKeyCode(character);
    if (!keyCode)
        return std::nullopt;
    return KeyStroke{*keyCode, std::string(character)};
}

} // namespace

std::optional<KeyStroke> keyStrokeOfWord(std::string_view word) {
    for (const NamedKey& named : namedKeys)
        if (word == named.name)
            return KeyStroke{named.keyCode, named.keyCode == key::Space ? " " : ""};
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
