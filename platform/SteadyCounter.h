#pragma once

#include "core/base/Platform.h"

namespace quillet {

// The high-resolution counter: the monotonic clock in nanoseconds.
class SteadyCounter : public TickCounter {
public:
    std::int64_t ticks() override;
    std::int64_t ticksPerSecond() override;
};

} // namespace quillet
