#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet::script {

// The scripted high-resolution counter runs at this rate, so that every time of
// at most seven decimal places is a whole number of counts.
inline constexpr std::int64_t countsPerSecond = 10'000'000;

// The counts of a time written as a decimal number of seconds ("0.12", "3"),
// read digit by digit so that no binary fraction creeps in; digits beyond the
// seventh decimal place round to the nearest count. Nothing for a text that is
// not such a number (a sign, an exponent, a missing digit) or one too large to count.
std::optional<std::int64_t> countsOfSeconds(std::string_view text);

} // namespace quillet::script
