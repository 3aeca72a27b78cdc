#pragma once

#include "capture/TimingTable.h"
#include "shell/UserTable.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quillet {

class Form1;
struct Entry;

inline constexpr const char* defaultAdministratorPassword = "tamberlinex";

// Whether the row's typing signature can be read: three word signatures of 2 to
// 15 keys, a number in every cell they need, the end marker right after them.
bool signatureIsReadable(const UserTable& table, int row);

// The signature distance of row 1 of the three timing tables from the typing
// signature of a readable user row: 10 x the root of the sum of squared z-scores,
// divided by the number of terms. A standard deviation of 0 in the row and a zero
// interval that a ratio divides by become 0.001 where they are stored.
double signatureDistance(UserTable& table, int row, const std::array<TimingTable*, 3>& timings);

// "Accept Entry" in log-in mode.
void acceptLogInEntry(Form1& form, const Entry& entry);

// Decides a log-in against user row a: accepted below the security level.
void validateSignature(Form1& form, std::int16_t a);

} // namespace quillet
