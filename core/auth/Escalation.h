#pragma once

namespace quillet {

class EntryForm;

enum class Escalation {
    BackToUsersMenu,
    ShutDown, // the shutdown count is reached: the program ends
};

// Counts a rejected log-in: the imposter alert at the warning count, the
// shutdown alert at the shutdown count.
Escalation escalateRejection(EntryForm& form);

} // namespace quillet
