#pragma once

#include <cerrno>

namespace quillet {

// Makes a system call again for as long as a signal interrupts it (EINTR), which
// is no failure of the call itself: its result, negative with errno set on failure.
template <typename Call> auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace quillet
