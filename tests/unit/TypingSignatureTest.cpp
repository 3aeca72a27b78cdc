/*
 * Checks calcWord. It reads timed entries of one word from a TimingTable, where column 0 holds the
 * key count and columns 1 onward hold the timings. It writes the word's signature into a UserTable
 * row, starting at a cursor that it advances. Worked numbers cover the means, the sample
 * deviations, the ratios of consecutive columns, the cell count per word and the rule for a zero
 * interval.
 */
#include "core/capture/TypingSignature.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillet;

namespace {

void recordRow(TimingTable& table, int row, std::initializer_list<double> columns) {
    table.at(row, 0) = static_cast<std::int16_t>(columns.size());
    int column = 1;
    for (double value : columns)
        table.at(row, column++) = value;
}

} // namespace

TEST(CalcWord, WorkedExampleOfTwoEntriesOfAThreeKeyWord) {
    TimingTable timing;
    recordRow(timing, 1, {0.12, 0.15, 0.27});
    recordRow(timing, 2, {0.10, 0.20, 0.30});
    UserTable users;
    std::int16_t cursor = 4;
    calcWord(timing, 2, users, 1, cursor);

    // Three keys take 9 cells: the key count, a mean and deviation for each of the 3 keys, and a
    // mean and deviation for the one ratio.
    EXPECT_EQ(cursor, 4 + 9);
    EXPECT_EQ(users.cell(1, 4), Cell(std::int16_t{3}));
    // Column 1 holds 0.12 and 0.10: the mean is 0.11, and the squares 0.0001 + 0.0001 over n − 1 =
    // 1 give 0.0002. The ratios 100 × 0.12 / 0.15 = 80 and 100 × 0.10 / 0.20 = 50 average 65, with
    // squares 225 + 225 = 450.
    const double expected[] = {0.11,  std::sqrt(0.0002),  0.175, std::sqrt(0.00125),
                               0.285, std::sqrt(0.00045), 65,    std::sqrt(450.0)};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(*users.cell(1, 5 + i).number(), expected[i], 1e-12) << "cell " << 5 + i;
    // Nothing is written past the word's last cell.
    EXPECT_TRUE(users.cell(1, 13).isEmpty());
}

TEST(CalcWord, CellCountsOfShortestAndLongestWords) {
    for (int keys : {2, 15}) {
        TimingTable timing;
        for (int row = 1; row <= 3; ++row) {
            timing.at(row, 0) = static_cast<std::int16_t>(keys);
            for (int column = 1; column <= keys; ++column)
                timing.at(row, column) = 0.1 * row;
        }
        UserTable users;
        std::int16_t cursor = 4;
        calcWord(timing, 3, users, 2, cursor);
        EXPECT_EQ(cursor - 4, wordSignatureCells(keys));
        // The count is 1 + 2 × keys + 2 × (keys − 2): 5 for two keys and 57 for fifteen.
        EXPECT_EQ(cursor - 4, keys == 2 ? 5 : 57);
    }
}

TEST(CalcWord, ZeroIntervalThatARatioDividesByBecomesOneThousandth) {
    TimingTable timing;
    recordRow(timing, 1, {0.1, 0.0, 0.1, 0.2});
    recordRow(timing, 2, {0.1, 0.1, 0.1, 0.3});
    UserTable users;
    std::int16_t cursor = 4;
    calcWord(timing, 2, users, 1, cursor);
    // The zero interval is replaced in the timing table itself.
    EXPECT_EQ(timing.at(1, 2), Cell(0.001));
    // Ratio of column 1 over column 2: 100 x 0.1 / 0.001 and 100 x 0.1 / 0.1.
    EXPECT_NEAR(*users.cell(1, 4 + 1 + 2 * 4).number(), (10000.0 + 100.0) / 2, 1e-9);
}

TEST(CalcWord, IdenticalEntriesGiveDeviationsOfZeroOrNearly) {
    TimingTable timing;
    for (int row = 1; row <= 8; ++row)
        recordRow(timing, row, {0.1, 0.2, 0.3});
    UserTable users;
    std::int16_t cursor = 4;
    calcWord(timing, 8, users, 1, cursor);
    // Eight copies of 0.1 need not average to exactly 0.1 in floating point, so the deviation is
    // checked against a tolerance.
    EXPECT_NEAR(*users.cell(1, 6).number(), 0.0, 1e-15);
}
