/*
 * Tests signatureDistance and signatureIsReadable against a stored word signature and three fresh
 * timing tables. SignatureFixture builds a row whose means equal the timings and whose deviations
 * are 1. The distance is therefore zero until a test changes one cell, and each expected value
 * follows by hand.
 */
#include "core/auth/Verification.h"
#include "core/capture/TypingSignature.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillet;

namespace {

// A user row of three words of `keys` keys whose signature matches timings of
// 0.1 s everywhere exactly (ratios 100), every deviation 1.
struct SignatureFixture {
    explicit SignatureFixture(int keys) {
        users.cell(1, 1) = "Ann";
        users.cell(1, 2) = "Lee";
        users.cell(1, 3) = "pass99";
        int cell = 4;
        for (TimingTable& timing : timings) {
            timing.at(1, 0) = static_cast<std::int16_t>(keys);
            for (int column = 1; column <= keys; ++column)
                timing.at(1, column) = 0.1;
            users.cell(1, cell++) = static_cast<std::int16_t>(keys);
            // Each key gets a mean of 0.1 and a deviation of 1. Each pair of consecutive keys gets
            // a ratio mean of 100 × 0.1 / 0.1 = 100 and a deviation of 1.
            for (int pair = 0; pair < keys; ++pair) {
                users.cell(1, cell++) = 0.1;
                users.cell(1, cell++) = 1.0;
            }
            for (int pair = 0; pair < keys - 2; ++pair) {
                users.cell(1, cell++) = 100.0;
                users.cell(1, cell++) = 1.0;
            }
        }
        // The marker follows the third word directly.
        users.cell(1, cell) = UserTable::endMarker;
    }

    double distance() { return signatureDistance(users, 1, {&timings[0], &timings[1], &timings[2]}); }

    UserTable users;
    std::array<TimingTable, 3> timings;
};

} // namespace

TEST(SignatureDistance, WorkedExampleOfNineHundredOverEightyFourTerms) {
    SignatureFixture fixture(15);
    EXPECT_EQ(fixture.distance(), 0.0);
    // Fifteen keys give 15 + 13 terms per word, 84 over three words. z = (0.1 − 30.1) / 1 = −30,
    // so the distance is 10 × √900 / 84 ≈ 3.57.
    fixture.users.cell(1, 5) = 30.1; // one z-score of 30: the squares add up to 900
    EXPECT_NEAR(fixture.distance(), 10 * 30.0 / 84, 1e-9);
    EXPECT_LT(fixture.distance(), 4.0);
    EXPECT_GT(fixture.distance(), 3.5);
}

TEST(SignatureDistance, ShortestWordsGiveSixTerms) {
    SignatureFixture fixture(2);
    fixture.users.cell(1, 5) = 3.1; // z = 3
    // Two keys give 2 terms per word and no ratios, 6 in all, so the distance is 10 × 3 / 6 = 5.
    EXPECT_NEAR(fixture.distance(), 10 * 3.0 / 6, 1e-9);
}

TEST(SignatureDistance, ZeroDeviationAndZeroIntervalBecomeOneThousandthWhereStored) {
    SignatureFixture fixture(3);
    // Cell 6 holds the first key's deviation.
    fixture.users.cell(1, 6) = 0.0;
    fixture.timings[0].at(1, 2) = 0.0;
    fixture.distance();
    // The zeros are replaced in the tables themselves, not only inside the computation.
    EXPECT_EQ(fixture.users.cell(1, 6), Cell(0.001));
    EXPECT_EQ(fixture.timings[0].at(1, 2), Cell(0.001));
}

TEST(SignatureDistance, LoadedRowsOfTextGiveTheSameDistance) {
    SignatureFixture fixture(4);
    fixture.users.cell(1, 5) = 0.35;
    const double fromNumbers = fixture.distance();
    // Turns every filled cell into its text, as a loaded users file gives it.
    for (int cell = 1; cell <= UserTable::cells; ++cell) {
        Cell& value = fixture.users.cell(1, cell);
        if (!value.isEmpty())
            value = value.text();
    }
    EXPECT_EQ(fixture.distance(), fromNumbers);
}

TEST(SignatureReadability, DamagedRowsAreToldApart) {
    EXPECT_TRUE(signatureIsReadable(SignatureFixture(2).users, 1));
    EXPECT_TRUE(signatureIsReadable(SignatureFixture(15).users, 1));

    const std::pair<const char*, void (*)(UserTable&)> damages[] = {
        {"key count 1", [](UserTable& t) { t.cell(1, 4) = std::int16_t{1}; }},
        {"key count 16", [](UserTable& t) { t.cell(1, 4) = "16"; }},
        {"key count not whole", [](UserTable& t) { t.cell(1, 4) = "3.5"; }},
        {"not a number", [](UserTable& t) { t.cell(1, 6) = "x"; }},
        {"truncated", [](UserTable& t) { t.cell(1, 20) = Cell(); }},
        {"marker too early", [](UserTable& t) { t.cell(1, 8) = "999"; }},
        {"no marker", [](UserTable& t) { t.cell(1, 4 + 3 * wordSignatureCells(3)) = 0.5; }},
    };
    // Each damage hits a fresh three-key row, whose marker sits in cell 4 + 3 × 9 = 31.
    for (const auto& [what, damage] : damages) {
        SignatureFixture fixture(3);
        damage(fixture.users);
        EXPECT_FALSE(signatureIsReadable(fixture.users, 1)) << what;
    }
}
