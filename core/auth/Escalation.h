#pragma once

#include <cstdint>

namespace quillet {

class SettingsInEffect;

// What a rejected log-in sets off.
struct Escalation {
    bool imposterWarning = false; // the warning count is reached
    bool shutDown = false;        // the shutdown count is reached: the program ends
};

// The escalation at this many consecutive rejected log-ins, the latest included.
Escalation escalationAt(std::int16_t failedTries, const SettingsInEffect& settings);

} // namespace quillet
