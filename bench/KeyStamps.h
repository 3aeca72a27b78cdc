#pragma once

#include "desktop/KeyStamp.h"
#include "platform/SteadyCounter.h"

#include <chrono>

namespace quillet::bench {

// The desktop program's key stamping, installed on the application for the
// object's lifetime: the counter reading stamped on the key press being delivered.
class KeyStamps {
public:
    KeyStamps();
    ~KeyStamps();
    KeyStamps(const KeyStamps&) = delete;
    KeyStamps& operator=(const KeyStamps&) = delete;

    std::chrono::steady_clock::time_point current() {
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(m_stamped.ticks()));
    }

private:
    SteadyCounter m_live;
    StampedCounter m_stamped{m_live};
    KeyStampFilter m_filter{m_live, m_stamped};
};

} // namespace quillet::bench
