#pragma once

#include "core/base/Platform.h"

namespace quillet {

// The high-resolution counter: the monotonic clock in nanoseconds.
class SteadyCounter : public HighResolutionCounter {
public:
    std::int64_t QueryPerformanceCounter() override;
    std::int64_t QueryPerformanceFrequency() override;
};

} // namespace quillet
