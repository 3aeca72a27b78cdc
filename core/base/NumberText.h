#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The text of a number wherever one is shown or stored: at most 15 significant
// digits, no trailing zeros, a point as decimal separator (C's "%.15G").
std::string numberText(double value);
std::string numberText(std::int16_t value);

// The number of a text, for arithmetic and comparisons: an optional sign,
// digits with an optional fraction and exponent, blanks allowed around it.
std::optional<double> parseNumber(const std::string& text);

// A whole number written in decimal, from lowest to highest: the text is an
// optional minus sign and digits (leading zeros allowed), nothing else, not even
// a blank; nothing for any other text or a number outside the range.
std::optional<int> parseWholeNumber(std::string_view text, int lowest = INT_MIN, int highest = INT_MAX);

// A text converted to a signed 16-bit integer: fractions rounded to the nearest
// whole number, a half to the even neighbour; nothing when the text is not a
// number or the result lies outside the 16-bit range.
std::optional<std::int16_t> parseInt16(const std::string& text);

// A byte as a backslash escape in lower-case hexadecimal: always two digits
// ("\x0a"), or as few as it takes ("\xa") for a reader that stops at the first
// character that is not a hexadecimal digit.
enum class HexDigits { Two, Fewest };
std::string hexEscape(unsigned char code, HexDigits digits);

// Rounds half to even, as the conversions of this program do.
double roundHalfEven(double value);

} // namespace quillet
