#pragma once

#include "core/base/PublicVariables.h"
#include "core/base/UserTable.h"
#include "core/capture/TimingTable.h"

#include <string>

namespace quillet {

// The three words of one entry, as typed.
struct Entry {
    std::string firstName;
    std::string lastName;
    std::string password;

    bool operator==(const Entry&) const = default;
};

// What registration, log-in and escalation need of the entry screen. They ask
// the public variables and report what happened as a return value; the screen
// changes its state and says what the user sees.
class EntryForm {
public:
    virtual const SettingsInEffect& settingsInEffect() const = 0;
    virtual const EntrySession& session() const = 0;
    virtual const UserCount& users() const = 0;
    // A registration writes its row; a log-in that learns moves the row's signature.
    virtual UserTable& userTable() = 0;
    virtual const UserTable& userTable() const = 0;
    // The first entry of the registration under way.
    virtual const Entry& registration() const = 0;
    virtual TimingTable& timingTable(int field) = 0;

protected:
    ~EntryForm() = default;
};

} // namespace quillet
