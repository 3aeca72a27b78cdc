/*
 * Converts between the program's UTF-8 text and single-byte codes: codes below 0x80 and from 0xA0
 * up map to the same code point, and the 32 codes between go through a table in both directions.
 */
#include "core/store/Windows1252.h"

#include "core/base/Utf8.h"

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

char32_t codePointOf(unsigned char code) {
    if (code >= 0x80 && code <= 0x9F)
        return highControlRange[code - 0x80];
    return code;
}

std::optional<unsigned char> codeOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    // A linear search of the 32 entries; the entry at index i stands for code 0x80 + i, so index 5
    // gives 0x85.
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> toWindows1252(const std::string& utf8) {
    std::string bytes;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<char32_t> codePoint = decodeUtf8(utf8, i);
        // One undecodable sequence or unmappable character rejects the whole text rather than
        // being dropped.
        if (!codePoint)
            return std::nullopt;
        const std::optional<unsigned char> code = codeOf(*codePoint);
        if (!code)
            return std::nullopt;
        bytes += static_cast<char>(*code);
    }
    return bytes;
}

// Every byte has a code point, so this direction cannot fail.
std::string fromWindows1252(const std::string& bytes) {
    std::string utf8;
    for (char byte : bytes)
        appendUtf8(utf8, codePointOf(static_cast<unsigned char>(byte)));
    return utf8;
}

} // namespace quillet
