#pragma once

#include <cstdint>

namespace quillet {

// The public variables of the entry screen, which the other screens read and set.
struct PublicVariables {
    std::int16_t TotalTries = 0;
    std::int16_t NumTries = 0;
    std::int16_t warning = 0;
    std::int16_t shutdown = 0;
    std::int16_t reg = 0;
    std::int16_t k = 0;
    double security = 0;
    // Consecutive rejected log-ins.
    std::int16_t FailedTries = 0;
    // Whether an accepted log-in moves the user's signature toward the typing.
    bool learn = false;
};

} // namespace quillet
