#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The program holds its texts in UTF-8.

// Decodes the sequence at position and moves position past it; nothing for a
// sequence that is not valid UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& position);

void appendUtf8(std::string& text, char32_t codePoint);

// The number of characters of a UTF-8 text.
std::size_t characterCount(std::string_view text);

} // namespace quillet
