/*
 * Turns one field's timing table into a word signature of means and sample deviations. The cells
 * are appended to a user row through a cursor that the caller carries across fields, so
 * consecutive words sit next to each other in the row.
 */
#include "capture/TypingSignature.h"

#include "shell/base/NumberText.h"

#include <cmath>
#include <vector>

namespace quillet {

namespace {

struct MeanAndDeviation {
    double mean;
    double deviation;
};

// Works in two passes, the mean first and then the squared distances from it divided by the count
// less one. Example: the values 2 and 4 give a mean of 3 and a deviation of sqrt(2 / 1), about
// 1.414.
MeanAndDeviation meanAndSampleDeviation(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values)
        sum += value;
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double value : values)
        squares += (value - mean) * (value - mean);
    return {mean, std::sqrt(squares / static_cast<double>(values.size() - 1))};
}

// Writes at the cursor and then advances it, so successive calls lay out the cells with no gaps.
void append(UserTable& table, int row, std::int16_t& cursor, const Cell& cell) {
    table.cell(row, cursor) = cell;
    ++cursor;
}

} // namespace

void calcWord(TimingTable& wordArray, int totalTries, UserTable& table, int row, std::int16_t& cellCursor) {
    const int entries = totalTries;
    // Only row 1 column 0 sets the key count, and that count bounds the columns read for every
    // entry.
    const auto keys = static_cast<std::int16_t>(roundHalfEven(wordArray.value(1, 0)));
    append(table, row, cellCursor, keys);

    // One buffer sized to the number of entries is reused for each column, and each pass
    // overwrites every slot.
    std::vector<double> values(static_cast<std::size_t>(entries));
    for (int column = 1; column <= keys; ++column) {
        for (int entry = 1; entry <= entries; ++entry)
            values[static_cast<std::size_t>(entry - 1)] = wordArray.value(entry, column);
        const MeanAndDeviation pair = meanAndSampleDeviation(values);
        append(table, row, cellCursor, pair.mean);
        append(table, row, cellCursor, pair.deviation);
    }

    for (int column = 1; column <= keys - 2; ++column) {
        for (int entry = 1; entry <= entries; ++entry) {
            // The zero is replaced in the timing table itself, so later reads of that column see
            // 0.001 too. Example: 120 over 0 becomes 100 x 120 / 0.001 = 12,000,000.
            if (wordArray.value(entry, column + 1) == 0)
                wordArray.at(entry, column + 1) = zeroReplacement;
            values[static_cast<std::size_t>(entry - 1)] =
                100 * wordArray.value(entry, column) / wordArray.value(entry, column + 1);
        }
        const MeanAndDeviation pair = meanAndSampleDeviation(values);
        append(table, row, cellCursor, pair.mean);
        append(table, row, cellCursor, pair.deviation);
    }
}

} // namespace quillet
