/*
 * Checks countsOfSeconds. It turns a plain decimal text of seconds into whole counts at ten
 * million a second, exactly, even for times such as 0.3. Digits past the seventh place are
 * rounded. Signs, exponents, a point with no digits on one side, blanks and numbers past the
 * largest accepted are refused.
 */
#include "script/Seconds.h"

#include <gtest/gtest.h>

#include <utility>

using namespace quillet::script;

TEST(Seconds, CountsDecimalTimesExactly) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"0", 0},
        {"0.1", 1'000'000},
        {"0.12", 1'200'000},
        // Times whose product with the rate misses the whole number in binary floating point.
        {"0.3", 3'000'000},
        {"4.35", 43'500'000},
        {"0.0000001", 1},
        {"3", 30'000'000},
        {"007.50", 75'000'000},
        {"922337203684", 9'223'372'036'840'000'000},
    };
    for (const auto& [text, counts] : cases)
        EXPECT_EQ(countsOfSeconds(text), counts) << text;
}

// A half rounds up: 0.12345675 gives 1234568, and 0.00000005 gives 1, not 0. 0.123456749999 is
// below the half and stays at 1234567.
TEST(Seconds, RoundsPlacesBeyondTheSeventhToTheNearestCount) {
    EXPECT_EQ(countsOfSeconds("0.12345674"), 1'234'567);
    EXPECT_EQ(countsOfSeconds("0.12345675"), 1'234'568);
    EXPECT_EQ(countsOfSeconds("0.123456749999"), 1'234'567);
    EXPECT_EQ(countsOfSeconds("0.00000005"), 1);
}

// 922337203685 is the whole number just past 922337203684, the largest one accepted.
TEST(Seconds, RefusesWhatIsNotAPlainDecimalNumber) {
    for (const char* text : {"", "-1", "-0.5", "+1", ".5", "5.", "1e3", "0,5", "1.2.3", " 1", "1 ", "abc",
                             "0x10", "922337203685"})
        EXPECT_EQ(countsOfSeconds(text), std::nullopt) << text;
}
