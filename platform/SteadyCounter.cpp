/*
 * Reads std::chrono::steady_clock, which never goes back, and gives its count in nanoseconds.
 */
#include "platform/SteadyCounter.h"

#include <chrono>

namespace quillet {

std::int64_t SteadyCounter::ticks() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

std::int64_t SteadyCounter::ticksPerSecond() {
    // One second converted to nanoseconds: 1000000000.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::seconds(1)).count();
}

} // namespace quillet
