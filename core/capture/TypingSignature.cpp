/*
 * Turns the recorded entries of one timing table into a word signature and writes it, cell by
 * cell, into a user row at a moving cursor.
 */
#include "core/capture/TypingSignature.h"

#include "core/base/NumberText.h"
#include "core/capture/SignatureArithmetic.h"

#include <cstddef>
#include <vector>

namespace quillet {

namespace {

void append(UserTable& table, int row, std::int16_t& cursor, const Cell& cell) {
    table.cell(row, cursor) = cell;
    ++cursor;
}

} // namespace

void keepArithmeticValue(Cell& cell, double value) {
    // A cell without a number counts as 0 here, so it is rewritten only when the arithmetic put
    // 0.001 in its place.
    if (cell.number().value_or(0.0) != value)
        cell = value;
}

void calcWord(TimingTable& wordArray, int totalTries, UserTable& table, int row, std::int16_t& cellCursor) {
    // The key count is taken from row 1 only, and every entry is read over that many columns. A
    // word of 4 keys fills 1 + 8 + 4 = 13 cells.
    const auto keys = static_cast<std::int16_t>(roundHalfEven(wordArray.value(1, 0)));
    append(table, row, cellCursor, keys);

    std::vector<double> entries;
    for (int entry = 1; entry <= totalTries; ++entry) {
        for (int column = 1; column <= keys; ++column)
            entries.push_back(wordArray.value(entry, column));
    }
    const WordSignature signature = wordSignature(entries, keys);
    // The zero intervals replaced for the ratios stay in the timing table.
    std::size_t index = 0;
    for (int entry = 1; entry <= totalTries; ++entry) {
        for (int column = 1; column <= keys; ++column)
            keepArithmeticValue(wordArray.at(entry, column), entries[index++]);
    }

    for (const std::vector<MeanAndDeviation>* pairs : {&signature.timings, &signature.ratios}) {
        for (const MeanAndDeviation& pair : *pairs) {
            append(table, row, cellCursor, pair.mean);
            append(table, row, cellCursor, pair.deviation);
        }
    }
}

} // namespace quillet
