#pragma once

#include "core/base/UserTable.h"
#include "core/capture/SignatureArithmetic.h"
#include "core/capture/TimingTable.h"

#include <cstdint>

namespace quillet {

// Appends the word signature of N recorded entries (rows 1..N of the timing
// table) to a user row at the cell cursor, and advances the cursor: the key count
// of row 1, the mean and sample standard deviation of each timing column 1..n,
// then those of each ratio 100 x column i / column i+1 for i = 1..n-2. Zero
// intervals that a ratio divides by become 0.001 in the timing table.
void calcWord(TimingTable& wordArray, int totalTries, UserTable& table, int row, std::int16_t& cellCursor);

// Puts into a cell the value that the signature arithmetic left in place of the
// cell's number (a 0 that became 0.001); a cell it did not change stays as it is.
void keepArithmeticValue(Cell& cell, double value);

// Cells of one word signature of n keys.
constexpr int wordSignatureCells(int keys) {
    return 1 + 2 * keys + 2 * (keys > 2 ? keys - 2 : 0);
}

} // namespace quillet
