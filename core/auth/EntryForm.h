#pragma once

#include "core/base/Controls.h"
#include "core/base/Platform.h"
#include "core/base/PublicVariables.h"
#include "core/base/UserTable.h"
#include "core/capture/TimingTable.h"

#include <cstdint>
#include <string>

namespace quillet {

// The three words of one entry, as typed.
struct Entry {
    std::string firstName;
    std::string lastName;
    std::string password;

    bool operator==(const Entry&) const = default;
};

// What registration, log-in and escalation need of the entry screen, which owns
// the shared state. They report what the screen does next as a return value.
class EntryForm {
public:
    virtual PublicVariables& variables() = 0;
    virtual UserTable& userTable() = 0;
    virtual std::int16_t& cellCursor() = 0;
    // The first entry of the registration under way.
    virtual Entry& registration() = 0;
    virtual TimingTable& timingTable(int field) = 0;
    virtual ProgressBar& progress() = 0;
    virtual MessageBox& messageBox() = 0;
    // Appends the word signature of one field's timing table to the user row k.
    virtual void calcWord(TimingTable& wordArray) = 0;

protected:
    ~EntryForm() = default;
};

} // namespace quillet
