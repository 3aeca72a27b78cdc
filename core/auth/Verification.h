#pragma once

#include "core/base/UserTable.h"
#include "core/capture/TimingTable.h"
#include "core/capture/TypingSignature.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quillet {

class EntryForm;
struct Entry;

inline constexpr const char* defaultAdministratorPassword = "tamberlinex";

// Whether the row's typing signature can be read: three word signatures of 2 to
// 15 keys, a number in every cell they need, the end marker right after them.
bool signatureIsReadable(const UserTable& table, int row);

// The signature distance of row 1 of the three timing tables from the typing
// signature of a readable user row: 10 x the root of the sum of squared z-scores,
// divided by the number of terms. A standard deviation of 0 in the row and a zero
// interval that a ratio divides by become 0.001 where they are stored. Given a
// security value to learn at, a log-in the learning rule takes moves the row's
// means and deviations toward the typing.
double signatureDistance(UserTable& table, int row, const std::array<TimingTable*, 3>& timings,
                         std::optional<double> learnAtSecurity = std::nullopt);

// Whom a log-in entry names.
struct LogInLookup {
    enum class Kind { DefaultAdministrator, NotFound, User };
    Kind kind;
    int row = 0;
};

// Whom a log-in entry names: the default administrator entry, the first user row
// whose names and password equal the entry, or nobody.
LogInLookup lookUpLogInEntry(const EntryForm& form, const Entry& entry);

enum class LogInDecision {
    Accepted, // below the security level
    Rejected,
    Damaged, // the row's signature cannot be read: no decision
};

// Decides a log-in against user row a: accepted below the security level. A
// log-in accepted while learning is on may move the row's signature.
LogInDecision validateSignature(EntryForm& form, std::int16_t a);

} // namespace quillet
