/*
 * Converts numbers to and from text whatever the user's locale. Both directions use one C locale,
 * created once in cLocale: numberText switches the thread to it only around snprintf, and
 * parseNumber hands it to strtod_l. parseInt16 builds on parseNumber and roundHalfEven;
 * parseWholeNumber relies on from_chars, which ignores locales.
 */
#include "core/base/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace quillet {

namespace {

// strtod reads by the C locale's decimal point; our texts always use a point.
locale_t cLocale() {
    // A function-local static, so the locale is created on first use and then shared by every
    // call.
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string numberText(double value) {
    char buffer[64];
    // snprintf honours LC_NUMERIC; switch the thread to C for this call.
    locale_t previous = uselocale(cLocale());
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    uselocale(previous);
    return buffer;
}

std::string numberText(std::int16_t value) {
    return std::to_string(value);
}

std::optional<double> parseNumber(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;
    // Only plain decimal forms: no hexadecimal, infinity or NaN.
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!allowed)
            return std::nullopt;
    }
    const std::string number = text.substr(begin, end - begin);
    char* stop = nullptr;
    errno = 0;
    const double value = strtod_l(number.c_str(), &stop, cLocale());
    // Trailing characters strtod did not take ("1e", "1.2.3"), an overflow such as "1e999", or a
    // non-finite value give nothing.
    if (stop != number.c_str() + number.size() || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseWholeNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading plus or blank, and a value beyond int fails with an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::string hexEscape(unsigned char code, HexDigits digits) {
    constexpr const char* hexDigits = "0123456789abcdef";
    std::string escape = "\\x";
    // With Fewest, 10 gives "\xa", while 16 gives "\x10" because it needs both digits.
    if (digits == HexDigits::Two || code >= 16)
        escape += hexDigits[code / 16];
    escape += hexDigits[code % 16];
    return escape;
}

double roundHalfEven(double value) {
    const double floorValue = std::floor(value);
    const double fraction = value - floorValue;
    if (fraction > 0.5)
        return floorValue + 1;
    if (fraction < 0.5)
        return floorValue;
    // At an exact half the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, fmod
    // -1) gives -2.
    return std::fmod(floorValue, 2.0) == 0 ? floorValue : floorValue + 1;
}

std::optional<std::int16_t> parseInt16(const std::string& text) {
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = roundHalfEven(*number);
    // The range is checked after rounding: 32767.4 gives 32767, but 32767.5 rounds to 32768 and
    // gives nothing.
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace quillet
