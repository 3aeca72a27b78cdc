/*
 * A position-by-position shift over single-byte codes keyed by the fixed key phrase, and the check
 * that a name or password survives being enciphered into a quoted users-file line and read back.
 */
#include "core/store/CellCipher.h"

#include "core/store/Windows1252.h"

namespace quillet {

namespace {

int keyCode(std::size_t position) {
    return static_cast<unsigned char>(keyPhrase[position]);
}

template <typename Shift> std::string shifted(const std::string& bytes, Shift shift) {
    std::string result = bytes;
    for (std::size_t p = 0; p < result.size() && p < keyPhraseLength; ++p)
        result[p] = static_cast<char>(shift(static_cast<unsigned char>(result[p]), keyCode(p)));
    return result;
}

// Wraps modulo 255, not 256: with a key code of 100, plain 200 gives 300, which is stored as 45.
int encipherCode(int x, int q) {
    int v = x + q;
    if (v > 255)
        v %= 255;
    return v;
}

// Undoes the shift: 45 minus 100 is -55, and adding 255 gives 200 again.
int decipherCode(int x, int q) {
    int v = x - q;
    if (v < 0)
        v += 255;
    return v;
}

} // namespace

std::string encipherBytes(const std::string& bytes) {
    return shifted(bytes, encipherCode);
}

std::string decipherBytes(const std::string& bytes) {
    return shifted(bytes, decipherCode);
}

StorableText storableInUsersFile(const std::string& utf8) {
    const std::optional<std::string> bytes = toWindows1252(utf8);
    if (!bytes)
        return StorableText::BadCharacter;
    if (bytes->size() > keyPhraseLength)
        return StorableText::TooLong;
    // The check needs the enciphered bytes, since a quote or a line break can appear only after
    // the shift.
    const std::string enciphered = encipherBytes(*bytes);
    for (std::size_t p = 0; p < bytes->size(); ++p) {
        const auto plain = static_cast<unsigned char>((*bytes)[p]);
        const char cipher = enciphered[p];
        // Code 255 comes back as 0; a quote or line break cannot stand in a quoted line.
        if (plain == 255 || plain < 32 || cipher == '"' || cipher == '\r' || cipher == '\n')
            return StorableText::BadCharacter;
    }
    return StorableText::Yes;
}

} // namespace quillet
