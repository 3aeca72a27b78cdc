#pragma once

namespace quillet {

class EntryForm;
struct Entry;

enum class RegistrationStep {
    NextEntry,  // the fields are emptied for the next entry
    Registered, // the new user row is written
};

// "Accept Entry" in registration mode: checks and counts the entry, and after
// the last one writes the new user row.
RegistrationStep acceptRegistrationEntry(EntryForm& form, const Entry& entry);

} // namespace quillet
