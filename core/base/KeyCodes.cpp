/*
 * Maps a typed character to the virtual-key code of the US keyboard key that produces it.
 * characterKeyCode sorts by byte length: an empty text gives nothing, a multi-byte text gets the
 * injected-character code, and a single byte goes to usKeyboardCode, which tries the blank,
 * letters, digits, the shifted digit row and then the punctuation table in turn.
 */
#include "core/base/KeyCodes.h"

#include <array>

namespace quillet {

namespace {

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

} // namespace

std::optional<int> usKeyboardCode(char character) {
    if (character == ' ')
        return key::Space;
    if (character >= 'A' && character <= 'Z')
        return key::LetterA + (character - 'A');
    if (character >= 'a' && character <= 'z')
        return key::LetterA + (character - 'a');
    if (character >= '0' && character <= '9')
        return key::Digit0 + (character - '0');
    // A shifted digit maps by its position in shiftedDigits: '@' sits at index 2, so it gives
    // Digit0 + 2, the key of 2.
    if (const std::size_t digit = shiftedDigits.find(character); digit != std::string_view::npos)
        return key::Digit0 + static_cast<int>(digit);
    for (const PunctuationKey& punctuation : punctuationKeys) {
        if (character == punctuation.plain || character == punctuation.shifted)
            return punctuation.keyCode;
    }
    // Any other byte, such as a control character or one above 127, gives nothing.
    return std::nullopt;
}

std::optional<int> characterKeyCode(std::string_view utf8Character) {
    if (utf8Character.empty())
        return std::nullopt;
    // Any text longer than one byte takes this code, whatever its bytes are.
    if (utf8Character.size() > 1)
        return key::InjectedCharacter;
    return usKeyboardCode(utf8Character.front());
}

} // namespace quillet
