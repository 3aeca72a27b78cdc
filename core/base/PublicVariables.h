#pragma once

#include "core/base/UserTable.h"

#include <cstdint>

namespace quillet {

// The public variables of the entry screen, in the groups that change together.
// Each group has one owner that changes it through the operations below; every
// other part of the program is given const access and only asks.

// Owner: the administration screen, which applies its fields, its slider and its
// check box. Registration, log-in and escalation go by them.
class SettingsInEffect {
public:
    // Timed entries of a registration.
    std::int16_t TotalTries() const { return m_totalTries; }
    // Entries a registration takes: two untimed ones before the timed.
    int registrationEntries() const { return m_totalTries + 2; }
    // Consecutive rejected log-ins that set off the imposter warning.
    std::int16_t warning() const { return m_warning; }
    // Consecutive rejected log-ins that shut the program down.
    std::int16_t shutdown() const { return m_shutdown; }
    // A log-in is accepted below this signature distance.
    double security() const { return m_security; }
    // Whether an accepted log-in moves the user's signature toward the typing.
    bool learning() const { return m_learning; }

    void applyTotalTries(std::int16_t entries) { m_totalTries = entries; }
    void applyWarning(std::int16_t rejections) { m_warning = rejections; }
    void applyShutdown(std::int16_t rejections) { m_shutdown = rejections; }
    void applySecurity(double level) { m_security = level; }
    void applyLearning(bool on) { m_learning = on; }

private:
    std::int16_t m_totalTries = 0;
    std::int16_t m_warning = 0;
    std::int16_t m_shutdown = 0;
    double m_security = 0;
    bool m_learning = false;
};

// Which entry the entry screen takes; nothing is chosen before the first
// registration or log-in starts.
enum class EntryMode { NotChosen, Register, LogIn };

// Owner: the entry screen. The entry mode and, while registering, the entries
// still to come (NumTries; a log-in's one entry is 1).
class EntrySession {
public:
    EntryMode mode() const { return m_mode; }
    std::int16_t NumTries() const { return m_numTries; }

    void beginRegistration(int entries) {
        m_mode = EntryMode::Register;
        m_numTries = static_cast<std::int16_t>(entries);
    }
    void beginLogIn() {
        m_mode = EntryMode::LogIn;
        m_numTries = 1;
    }
    void countEntry() { --m_numTries; }

private:
    EntryMode m_mode = EntryMode::NotChosen;
    std::int16_t m_numTries = 0;
};

// Owner: the entry screen. The registered users, in user rows 1..registered().
class UserCount {
public:
    int registered() const { return m_registered; }
    bool none() const { return m_registered == 0; }
    // The first user registered is the administrator.
    bool onlyAdministrator() const { return m_registered == 1; }
    bool full() const { return m_registered >= UserTable::rows; }
    // The row the next registration writes.
    int nextRow() const { return m_registered + 1; }

    void registerUser() { ++m_registered; }
    // The rows of a loaded users file replace the users.
    void load(int rows) { m_registered = rows; }

private:
    int m_registered = 0;
};

// Owner: the entry screen. Consecutive rejected log-ins (FailedTries).
class RejectedLogIns {
public:
    std::int16_t count() const { return m_count; }

    void recordRejection() { ++m_count; }
    void resetFailedTries() { m_count = 0; }

private:
    std::int16_t m_count = 0;
};

} // namespace quillet
