/*
 * Checks the one-line text of a user row and of a timing row: cells are separated by spaces, texts
 * are quoted with quote and backslash escaped, and empty cells are written as _.
 */
#include "script/StateDump.h"

#include <gtest/gtest.h>

using namespace quillet;
using namespace quillet::script;

TEST(StateDump, WritesAUserRowUpToItsLastCell) {
    UserTable table;
    table.cell(2, 1) = "Ann";
    table.cell(2, 2) = R"(O"Neil\Jr)";
    table.cell(2, 3) = "pass99";
    table.cell(2, 4) = std::int16_t{3};
    table.cell(2, 5) = 0.11;
    table.cell(2, 6) = 0.0141421356237309;
    table.cell(2, 8) = "999";

    // Cell 7 is empty and shows as _, and the line ends at cell 8, the last filled one.
    EXPECT_EQ(userRowText(table, 2), R"("Ann" "O\"Neil\\Jr" "pass99" 3 0.11 0.0141421356237309 _ "999")");
    EXPECT_EQ(userRowText(table, 1), "");
}

TEST(StateDump, WritesAllSixteenColumnsOfATimingRow) {
    TimingTable table;
    table.at(8, 0) = std::int16_t{3};
    table.at(8, 1) = 0.12;
    table.at(8, 2) = 0.15;
    table.at(8, 3) = 0.27;
    table.at(8, 5) = 1e-5;

    // A timing row always gives all 16 columns, even when every cell is empty.
    EXPECT_EQ(timingRowText(table, 8), "3 0.12 0.15 0.27 _ 1E-05 _ _ _ _ _ _ _ _ _ _");
    EXPECT_EQ(timingRowText(table, 1), "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _");
}
