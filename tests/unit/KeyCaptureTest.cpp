/*
 * Checks how KeyCapture turns key-down times into a row of the timing table. Column 0 holds the
 * key count, the columns after it hold the gaps between keys, and the column numbered by the key
 * count holds the time from first to last key. Also checks roundedSeconds, which turns counter
 * ticks into seconds.
 */
#include "core/capture/KeyCapture.h"

#include <gtest/gtest.h>

using namespace quillet;

namespace {

// Ten million ticks a second, so the default gap of 1'000'000 ticks is 0.1 s.
constexpr std::int64_t frequency = 10'000'000;
constexpr int letter = 65;

// Types `keys` letters 0.1 s apart into row `row`, starting at counter 0.
std::int64_t typeLetters(KeyCapture& capture, int keys, std::optional<int> row,
                         std::int64_t gap = 1'000'000) {
    std::int64_t now = 0;
    for (int i = 0; i < keys; ++i, now += gap)
        EXPECT_EQ(capture.keyDown(letter, now, row, frequency), KeyOutcome::Character);
    // Returns the tick of the last key, not one gap past it: 2'000'000 for three keys.
    return now - gap;
}

} // namespace

TEST(RoundedSeconds, RoundsToTenThousandthsHalfToEven) {
    EXPECT_EQ(roundedSeconds(1'000'000, frequency), 0.1);
    // 1'234'500 ticks is 0.12345 s, a tie that goes to the even 4.
    EXPECT_EQ(roundedSeconds(1'234'500, frequency), 0.1234); // half, to even
    EXPECT_EQ(roundedSeconds(1'235'500, frequency), 0.1236); // half, to even
    EXPECT_EQ(roundedSeconds(1'234'501, frequency), 0.1235);
    EXPECT_EQ(roundedSeconds(123'456'789, 1'000'000'000), 0.1235);
    EXPECT_EQ(roundedSeconds(5, 0), 0.0); // a counter that cannot tell time
}

TEST(KeyCapture, WordEndedByEnterRecordsIntervalsWordTimeAndKeyCount) {
    KeyCapture capture;
    typeLetters(capture, 3, 2);
    // Enter comes long after the last key, which was at 2'000'000 ticks, so the word time below
    // stays 0.2.
    EXPECT_EQ(capture.keyDown(13, 9'999'999, 2, frequency), KeyOutcome::Enter);
    const TimingTable& table = capture.table();
    EXPECT_EQ(table.at(2, 0), Cell(std::int16_t{3}));
    EXPECT_EQ(table.at(2, 1), Cell(0.1));
    EXPECT_EQ(table.at(2, 2), Cell(0.1));
    EXPECT_EQ(table.at(2, 3), Cell(0.2)); // first to last key, not up to Enter
    EXPECT_TRUE(table.at(1, 0).isEmpty());
    EXPECT_EQ(capture.keyCount(), 0);
}

TEST(KeyCapture, WordClosedByFocusStoresTheUnroundedWordTime) {
    KeyCapture capture;
    std::int64_t now = 0;
    // Keys at 0 and 1'234'567 ticks give one gap of 0.1234567 s.
    for (std::int64_t gap : {0, 1'234'567}) {
        now += gap;
        capture.keyDown(letter, now, 1, frequency);
    }
    EXPECT_EQ(capture.closeWord(1, frequency), CloseOutcome::Closed);
    // The gap is rounded to four places, while the word time below keeps every digit.
    EXPECT_EQ(capture.table().at(1, 1), Cell(0.1235));
    EXPECT_EQ(capture.table().at(1, 2), Cell(0.1234567));
    EXPECT_EQ(capture.closeWord(1, frequency), CloseOutcome::NothingOpen);
}

TEST(KeyCapture, FifteenKeysFitASixteenthIsTakenAndTheNextRefused) {
    KeyCapture capture;
    typeLetters(capture, 15, 1);
    capture.keyDown(13, 0, 1, frequency);
    // Fifteen keys leave 14 gaps in columns 1 to 14 and the word time, 14 x 0.1 = 1.4 s, in column
    // 15, the last.
    EXPECT_EQ(capture.table().at(1, 0), Cell(std::int16_t{15}));
    EXPECT_EQ(capture.table().at(1, 15), Cell(1.4));

    KeyCapture longer;
    typeLetters(longer, 16, 1);
    // Sixteen keys fill columns 1 to 15 with gaps, leaving no column for the word time, so Enter
    // is refused and the count dropped.
    EXPECT_EQ(longer.table().at(1, 15), Cell(0.1));
    EXPECT_EQ(longer.keyDown(13, 0, 1, frequency), KeyOutcome::RefusedLength);
    EXPECT_EQ(longer.keyCount(), 0);
}

TEST(KeyCapture, SixteenKeyWordClosedByFocusIsRefusedWithoutWritingOutsideTheTable) {
    KeyCapture capture;
    typeLetters(capture, 16, 1);
    EXPECT_EQ(capture.closeWord(1, frequency), CloseOutcome::RefusedLength);
    EXPECT_TRUE(capture.table().at(1, 0).isEmpty());
    EXPECT_EQ(capture.keyCount(), 0);
}

TEST(KeyCapture, KeysAreSortedBeforeTheyAreCounted) {
    const std::pair<int, KeyOutcome> cases[] = {
        {16, KeyOutcome::NotCounted},     {17, KeyOutcome::NotCounted},   {20, KeyOutcome::NotCounted},
        {37, KeyOutcome::RefusedArrow},   {40, KeyOutcome::RefusedArrow}, {8, KeyOutcome::RefusedEditing},
        {46, KeyOutcome::RefusedEditing}, {36, KeyOutcome::Character},    {112, KeyOutcome::Character},
        {190, KeyOutcome::Character},
    };
    for (const auto& [keyCode, outcome] : cases) {
        KeyCapture capture;
        capture.keyDown(letter, 0, 1, frequency);
        // Each key follows one letter: a counted key brings the count to 2, an uncounted one
        // leaves it at 1, and a refused one drops it to 0.
        EXPECT_EQ(capture.keyDown(keyCode, 500, 1, frequency), outcome) << keyCode;
        const bool counted = outcome == KeyOutcome::Character;
        const bool refused = outcome != KeyOutcome::Character && outcome != KeyOutcome::NotCounted;
        EXPECT_EQ(capture.keyCount(), refused ? 0 : (counted ? 2 : 1)) << keyCode;
    }
}

TEST(KeyCapture, WithRecordingOffKeysAreCountedButNothingIsWritten) {
    KeyCapture capture;
    typeLetters(capture, 3, std::nullopt);
    EXPECT_EQ(capture.keyCount(), 3);
    // With no row, even Enter writes nothing, so every cell of rows 1 to rows stays empty.
    capture.keyDown(13, 0, std::nullopt, frequency);
    for (int row = 1; row <= TimingTable::rows; ++row)
        for (int column = 0; column < TimingTable::columns; ++column)
            EXPECT_TRUE(capture.table().at(row, column).isEmpty());
}

TEST(KeyCapture, EnterInAnEmptyFieldWritesZeroKeys) {
    KeyCapture capture;
    capture.keyDown(13, 0, 3, frequency);
    // Enter with no keys still writes the count, 0, into column 0.
    EXPECT_EQ(capture.table().at(3, 0), Cell(std::int16_t{0}));
}
