/*
 * Parses a decimal number of seconds into whole counts of the scripted counter using integer
 * arithmetic only.
 */
#include "script/Seconds.h"

#include <limits>

namespace quillet::script {

namespace {

constexpr int exactDecimalPlaces = 7;
// Leaves room for the fractional part: (this bound) * countsPerSecond plus at most countsPerSecond
// counts stays within the int64 maximum.
constexpr std::int64_t largestWholeSeconds = std::numeric_limits<std::int64_t>::max() / countsPerSecond - 1;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int64_t> countsOfSeconds(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const bool hasPoint = point != std::string_view::npos;
    // Both ".5" and "3." are refused, because each side of a point needs at least one digit.
    if (whole.empty() || (hasPoint && fraction.empty()))
        return std::nullopt;

    std::int64_t seconds = 0;
    for (const char c : whole) {
        if (!isDigit(c))
            return std::nullopt;
        seconds = seconds * 10 + (c - '0');
        // Checked after each digit, so a long string of digits stops before the value can
        // overflow.
        if (seconds > largestWholeSeconds)
            return std::nullopt;
    }

    std::int64_t counts = 0;
    std::int64_t placeValue = countsPerSecond;
    bool roundUp = false;
    for (std::size_t place = 0; place < fraction.size(); ++place) {
        const char c = fraction[place];
        if (!isDigit(c))
            return std::nullopt;
        // The first seven places add exact counts, from 1,000,000 down to 1. The eighth only
        // decides rounding, and later digits are only checked as digits, so "0.00000005" gives 1
        // count.
        if (place < exactDecimalPlaces) {
            placeValue /= 10;
            counts += (c - '0') * placeValue;
        } else if (place == exactDecimalPlaces) {
            roundUp = c >= '5';
        }
    }
    return seconds * countsPerSecond + counts + (roundUp ? 1 : 0);
}

} // namespace quillet::script
