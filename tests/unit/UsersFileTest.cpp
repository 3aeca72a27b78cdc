/*
 * Tests usersfile::write and usersfile::read. In the text form of a UserTable, each cell is a
 * quoted, enciphered line, and each row ends at the 999 marker or after 200 cells. Write leaves
 * the table plain. Read returns rows of plain texts, or nullopt when the content breaks the format
 * or its size limits.
 */
#include "core/store/UsersFile.h"
#include "core/capture/TypingSignature.h"
#include "core/store/CellCipher.h"

#include <gtest/gtest.h>

using namespace quillet;

namespace {

// A registered row: names, a two-key word signature three times, the marker.
void registerRow(UserTable& table, int row, const std::string& first, const std::string& last,
                 const std::string& password, double seed) {
    table.cell(row, 1) = first;
    table.cell(row, 2) = last;
    table.cell(row, 3) = password;
    // Three words of wordSignatureCells(2) = 5 cells fill cells 4 to 18, so the marker lands in
    // cell 19.
    int cell = 4;
    for (int word = 0; word < 3; ++word) {
        table.cell(row, cell++) = std::int16_t{2};
        for (int i = 0; i < 4; ++i)
            table.cell(row, cell++) = seed + 0.01 * i;
    }
    table.cell(row, cell) = UserTable::endMarker;
}

// The exact bytes that write produces for one cell whose text is plainBytes.
std::string line(const std::string& plainBytes) {
    return "\"" + encipherBytes(plainBytes) + "\"\r\n";
}

} // namespace

TEST(UsersFile, EachCellIsOneQuotedEncipheredLineAndRowsEndAtTheirMarker) {
    UserTable table;
    registerRow(table, 1, "Ann", "Lee", "pass99", 0.11);
    // Cells after the marker are never written.
    table.cell(1, 20) = "never written: after the marker";
    const std::string content = usersfile::write(table, 1);
    EXPECT_TRUE(content.starts_with(line("Ann") + line("Lee") + line("pass99") + line("2") + line("0.11")));
    EXPECT_TRUE(content.ends_with(line("999")));
    // 19 lines: three names, 15 signature cells and the marker.
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 3 + 3 * wordSignatureCells(2) + 1);
    EXPECT_EQ(table.cell(1, 1), Cell("Ann")); // the table itself stays plain
}

TEST(UsersFile, SavedAndLoadedRowsCompareEqualAsTexts) {
    UserTable table;
    registerRow(table, 1, "Ann", "Lee", "pass99", 0.0141421356237309);
    registerRow(table, 2, "Zoë", "O'Neil", "x y z", 1e-5);
    registerRow(table, 3, "Bo", "Li", "Jbjfsknzczc jc kvm dwbbkvsw", 12.5);
    const auto rows = usersfile::read(usersfile::write(table, 3));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    for (int row = 1; row <= 3; ++row) {
        // Read numbers rows and cells from 0, while the table numbers them from 1.
        const std::vector<std::string>& cells = (*rows)[static_cast<std::size_t>(row - 1)];
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(3 + 3 * wordSignatureCells(2) + 1));
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            EXPECT_EQ(cells[cell], table.cell(row, static_cast<int>(cell + 1)).text())
                << row << "," << cell + 1;
    }
    EXPECT_EQ((*rows)[1][0], "Zoë");
    EXPECT_EQ((*rows)[2][2], "Jbjfsknzczc jc kvm dwbbkvsw");
}

TEST(UsersFile, ASignatureNumberThatReads999DoesNotEndItsRow) {
    UserTable table;
    registerRow(table, 1, "Ann", "Lee", "pass99", 0.1);
    // 999.0 is written as "999.0", so only the text "999" ends a row.
    table.cell(1, 6) = 999.0;
    const auto rows = usersfile::read(usersfile::write(table, 1));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0][5], "999.0");
    EXPECT_EQ((*rows)[0].back(), "999");
    EXPECT_EQ((*rows)[0].size(), static_cast<std::size_t>(3 + 3 * wordSignatureCells(2) + 1));
}

TEST(UsersFile, RowsWithoutAMarkerKeepTwoHundredCells) {
    UserTable table;
    table.cell(1, 1) = "Ann";
    // Row 1 has no marker, so it runs to all 200 cells, empty ones included, and row 2 starts
    // after them.
    registerRow(table, 2, "Bo", "Li", "pw", 0.2);
    const auto rows = usersfile::read(usersfile::write(table, 2));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].size(), 200u);
    EXPECT_EQ((*rows)[1][0], "Bo");
}

TEST(UsersFile, ReadsWhatIsThereAndRefusesWhatIsNotAUsersFile) {
    // Empty content gives an empty list of rows, not a refusal.
    EXPECT_EQ(usersfile::read(""), std::vector<std::vector<std::string>>{});
    // A truncated last row still counts as a row.
    const auto truncated = usersfile::read(line("Ann") + line("Lee"));
    ASSERT_TRUE(truncated);
    EXPECT_EQ(*truncated, (std::vector<std::vector<std::string>>{{"Ann", "Lee"}}));
    // Lines ended by a line feed alone, or the last line without one, are read too.
    EXPECT_TRUE(usersfile::read("\"" + encipherBytes("Ann") + "\"\n\"" + encipherBytes("999") + "\""));

    std::string thirtyOneRows;
    for (int row = 0; row < 31; ++row)
        thirtyOneRows += line("Ann") + line("999");
    // These are refused: plain text, an empty line mid-file, two empty lines at the end, two
    // quoted fields on a line, an unterminated quote, a lone quote, 31 rows, and a cell one byte
    // over longestCell.
    const std::string notUsersFiles[] = {
        "plain text\r\n",
        line("Ann") + "\r\n" + line("999"),
        line("Ann") + "\r\n\r\n",
        "\"a\",\"b\"\r\n",
        "\"unterminated\r\n",
        "\"\r\n",
        thirtyOneRows,
        line(std::string(longestCell + 1, 'a')),
    };
    for (const std::string& content : notUsersFiles)
        EXPECT_EQ(usersfile::read(content), std::nullopt) << content;
}

// A users file ends with its last line, which may lack its CR LF or be followed
// by one empty line; its cells are no longer than a save writes, so that the
// largest users file is 30 rows of 200 cells of that length.
TEST(UsersFile, OneEmptyLineAtTheEndIsReadAndTheLargestFileHasItsSize) {
    EXPECT_EQ(usersfile::read(line("Ann") + line("999") + "\r\n"),
              (std::vector<std::vector<std::string>>{{"Ann", "999"}}));
    // The line already ends in CR LF, so this LF forms the one allowed empty line.
    EXPECT_EQ(usersfile::read(line("Ann") + "\n"), (std::vector<std::vector<std::string>>{{"Ann"}}));

    const std::string longest(longestCell, 'z');
    std::string largest;
    // Every cell is at the longest length and none is a marker, so the reader splits after each
    // 200 cells.
    for (int cell = 0; cell < UserTable::rows * UserTable::cells; ++cell)
        largest += line(longest);
    largest += "\r\n";
    // The total length matches largestUsersFile exactly, including the trailing empty line.
    EXPECT_EQ(largest.size(), largestUsersFile);
    const auto rows = usersfile::read(largest);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), static_cast<std::size_t>(UserTable::rows));
    EXPECT_EQ(rows->back().back(), longest);
}
