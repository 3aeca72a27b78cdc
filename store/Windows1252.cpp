/*
 * Converts text between UTF-8 and single-byte Windows-1252. Bytes 0x80..0x9F go through
 * highControlRange, every other byte is its own code point, and the reverse lookup searches that
 * table. toWindows1252 fails on malformed UTF-8 or on a character with no byte. fromWindows1252
 * accepts every byte.
 */
#include "store/Windows1252.h"

#include <array>
#include <cstdint>

namespace quillet {

namespace {

// Unicode code points of the codes 0x80..0x9F; the rest map to themselves.
constexpr std::array<char32_t, 32> highControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Example: byte 0x85 reads highControlRange[5], while byte 0x41 or 0xE9 comes back unchanged.
char32_t codePointOf(unsigned char code) {
    if (code >= 0x80 && code <= 0x9F)
        return highControlRange[code - 0x80];
    return code;
}

// A code point from 0x80 to 0x9F, or above 0xFF, maps back only when the table holds it. Its index
// gives the byte, so the entry at index 3 gives 0x83.
std::optional<unsigned char> codeOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Writes at most three bytes, since every value codePointOf returns is below 0x10000. Example:
// 0xE9 gives 0xC3 (0xC0 | 3), then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Decodes one UTF-8 sequence at position i; nothing for a malformed one.
std::optional<char32_t> decodeAt(const std::string& text, std::size_t& i) {
    // Example: C3 A9 has length 2 and starts from 3, giving (3 << 6) | 0x29 = 0xE9. i moves past
    // the sequence only on success.
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + static_cast<std::size_t>(length) > text.size())
        return std::nullopt;
    for (int n = 1; n < length; ++n) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(n)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return codePoint;
}

} // namespace

// Stops at the first malformed sequence or unmappable character, so a partial result is never
// returned. Empty input gives an empty string.
std::optional<std::string> toWindows1252(const std::string& utf8) {
    std::string bytes;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<char32_t> codePoint = decodeAt(utf8, i);
        if (!codePoint)
            return std::nullopt;
        const std::optional<unsigned char> code = codeOf(*codePoint);
        if (!code)
            return std::nullopt;
        bytes += static_cast<char>(*code);
    }
    return bytes;
}

std::string fromWindows1252(const std::string& bytes) {
    std::string utf8;
    for (char byte : bytes)
        appendUtf8(utf8, codePointOf(static_cast<unsigned char>(byte)));
    return utf8;
}

// Counts every byte that is not a continuation byte (10xxxxxx), so C3 A9 counts as one character.
std::size_t characterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace quillet
