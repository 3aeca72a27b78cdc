/*
 * Checks how numbers become text and how texts become numbers: numberText, the 16-bit and ranged
 * whole-number parsers, and Cell's text and number for each kind it holds.
 */
#include "core/base/NumberText.h"
#include "core/base/Cell.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace quillet;

TEST(NumberText, WritesFifteenSignificantDigitsLikePercentG) {
    const std::pair<double, const char*> cases[] = {
        {0.11, "0.11"},
        {2.5, "2.5"},
        {999, "999"},
        {1e-5, "1E-05"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {4.0, "4"},
        {std::sqrt(0.0002), "0.014142135623731"},
        {-3.5, "-3.5"},
    };
    // 1234567890123456 has 16 digits, so the 15th is rounded up to give 1.23456789012346E+15;
    // sqrt(0.0002) rounds to ...7310 and drops its trailing zero.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text) << value;
    // A 16-bit integer is written plainly.
    EXPECT_EQ(numberText(std::int16_t{999}), "999");
}

TEST(NumberText, ConvertsTextsToSixteenBitIntegersRoundingHalfToEven) {
    const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
        {"12", 12},
        {"08", 8},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {" 7 ", 7},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"-32768", -32768},
        {"-32769", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1e1", 10},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"32767.5", std::nullopt},
    };
    // 32767.5 is a tie that goes to the even 32768, one past the range, so it gives nullopt.
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseInt16(text), value) << text;
}

TEST(NumberText, ReadsWholeNumbersWithinTheirRange) {
    struct Case {
        const char* text;
        int lowest;
        int highest;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"12", INT_MIN, INT_MAX, 12},
        {"007", INT_MIN, INT_MAX, 7},
        {"-3", INT_MIN, INT_MAX, -3},
        {"2147483647", INT_MIN, INT_MAX, INT_MAX},
        {"2147483648", INT_MIN, INT_MAX, std::nullopt},
        {"+3", INT_MIN, INT_MAX, std::nullopt},
        {" 3", INT_MIN, INT_MAX, std::nullopt},
        {"3 ", INT_MIN, INT_MAX, std::nullopt},
        {"", INT_MIN, INT_MAX, std::nullopt},
        {"3.0", INT_MIN, INT_MAX, std::nullopt},
        {"1e1", INT_MIN, INT_MAX, std::nullopt},
        {"0x10", INT_MIN, INT_MAX, std::nullopt},
        {"1", 1, INT_MAX, 1},
        {"0", 1, INT_MAX, std::nullopt},
        {"-0", 1, INT_MAX, std::nullopt},
        {"15", 2, 15, 15},
        {"16", 2, 15, std::nullopt},
    };
    // Only plain digits with an optional minus are read; the range is inclusive, and -0 reads as
    // 0, which is below a lowest of 1.
    for (const Case& c : cases)
        EXPECT_EQ(parseWholeNumber(c.text, c.lowest, c.highest), c.value) << c.text;
}

TEST(Cell, TextAndNumberOfEachKind) {
    EXPECT_EQ(Cell().text(), "");
    // An empty cell reads as the number 0, while a text that is not a number gives nullopt.
    EXPECT_EQ(Cell().number(), 0.0);
    EXPECT_EQ(Cell(std::int16_t{999}).text(), "999");
    EXPECT_EQ(Cell(0.0141421356237309).text(), "0.0141421356237309");
    EXPECT_EQ(Cell("0.25").number(), 0.25);
    EXPECT_EQ(Cell("Ann").number(), std::nullopt);
}
