#pragma once

#include "capture/TimingTable.h"
#include "shell/base/UserTable.h"

#include <cstdint>

namespace quillet {

// What a zero interval that a ratio divides by, and a standard deviation of 0
// that a z-score divides by, become where they are stored.
inline constexpr double zeroReplacement = 0.001;

// Appends the word signature of N recorded entries (rows 1..N of the timing
// table) to a user row at the cell cursor, and advances the cursor: the key count
// of row 1, the mean and sample standard deviation of each timing column 1..n,
// then those of each ratio 100 x column i / column i+1 for i = 1..n-2. Zero
// intervals that a ratio divides by become 0.001 in the timing table.
void calcWord(TimingTable& wordArray, int totalTries, UserTable& table, int row, std::int16_t& cellCursor);

// Cells of one word signature of n keys.
constexpr int wordSignatureCells(int keys) {
    return 1 + 2 * keys + 2 * (keys > 2 ? keys - 2 : 0);
}

} // namespace quillet
