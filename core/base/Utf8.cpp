/*
 * Decodes and encodes UTF-8 one code point at a time and counts characters. decodeUtf8 advances
 * position past the sequence only on success, and refuses bad lead bytes, short or broken
 * continuations, overlong forms, surrogates and values above 0x10FFFF. appendUtf8 picks the byte
 * count from the value, and characterCount counts lead bytes.
 */
#include "core/base/Utf8.h"

#include <array>

namespace quillet {

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& position) {
    // The caller must keep position below text.size(); this byte is read without a check.
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        ++position;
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
    if (text.size() - position < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by sequence length: the two bytes C0 80 decode to 0, below 0x80, so they are refused
    // as overlong.
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = codePoint < smallestOfLength[length];
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF)
        return std::nullopt;
    position += length;
    return codePoint;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    // The value chooses the length: 0x20AC is below 0x10000, so it is written as E2 82 AC.
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // Every byte that is not a continuation byte (10xxxxxx) counts as one character.
    for (char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace quillet
