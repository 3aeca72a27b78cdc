/*
 * The warning fires only at the exact warning count, while shutdown holds at the shutdown count
 * and at every count above it.
 */
#include "core/auth/Escalation.h"

#include "core/base/PublicVariables.h"

namespace quillet {

Escalation escalationAt(std::int16_t failedTries, const SettingsInEffect& settings) {
    return {failedTries == settings.warning(), failedTries >= settings.shutdown()};
}

} // namespace quillet
