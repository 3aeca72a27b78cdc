/*
 * Checks the setting values: the security level for each slider position in two columns, the
 * change-rule fields, slider positions read back from stored text, and the learning switch.
 */
#include "core/settings/SettingValues.h"

#include <gtest/gtest.h>

using namespace quillet;

TEST(SecurityLevel, EachExitHasItsColumn) {
    const std::tuple<int, double, double> cases[] = {
        {1, 2.5, 2.3}, {2, 3.0, 2.7}, {3, 3.5, 3.0}, {4, 4.0, 4.0}, {7, 7.0, 7.0}, {10, 10.0, 10.0},
    };
    // In these cases the two columns differ only below position 4; from 4 on, each gives the
    // position itself.
    for (const auto& [position, usersMenu, applications] : cases) {
        EXPECT_EQ(securityLevel(position, SecurityColumn::UsersMenu), usersMenu) << position;
        EXPECT_EQ(securityLevel(position, SecurityColumn::SystemApplications), applications) << position;
    }
}

TEST(SettingValues, ChangeRuleAndTheTextsAFieldMayBeLeftWith) {
    // An empty field takes the setting's default: 8 for tries, 4 for the warning.
    EXPECT_EQ(changeRuleValue("", triesSetting), 8);
    EXPECT_EQ(changeRuleValue("", warningSetting), 4);
    EXPECT_EQ(changeRuleValue("1", triesSetting), 1);
    EXPECT_EQ(changeRuleValue("abc", shutdownSetting), std::nullopt);
    EXPECT_EQ(changeRuleValue("-3", shutdownSetting), -3);

    EXPECT_TRUE(acceptableText("2", triesSetting));
    EXPECT_TRUE(acceptableText("15", triesSetting));
    // A leading zero is accepted; tries must lie from 2 to 15.
    EXPECT_TRUE(acceptableText("08", triesSetting));
    EXPECT_FALSE(acceptableText("1", triesSetting));
    EXPECT_FALSE(acceptableText("16", triesSetting));
    EXPECT_TRUE(acceptableText("0", warningSetting));
    EXPECT_FALSE(acceptableText("40000", warningSetting));
}

TEST(SettingValues, StoredSliderTextsOutsideOneToTenLoadAsFour) {
    const std::pair<const char*, int> cases[] = {
        {"1", 1},          {"10", 10},   {"7", 7},     {"7.0", 7},    {"1e1", 10},       {" 3 ", 3},
        {"0", 4},          {"11", 4},    {"2.5", 4},   {"0.999", 4},  {"10.5", 4},       {"-1", 4},
        {"x", 4},          {"", 4},      {"1e300", 4}, {"-1e300", 4}, {"2147483648", 4}, {"-3e9", 4},
        {"4294967297", 4}, {"1e999", 4}, {"nan", 4},   {"inf", 4},
    };
    // A text is read as a number, with spaces and an exponent allowed, and kept only if it is a
    // whole number from 1 to 10; anything else, huge or not finite, loads as 4.
    for (const auto& [text, position] : cases)
        EXPECT_EQ(sliderPosition(text), position) << text;
}

TEST(SettingValues, OnlyAStoredOneTurnsLearningOn) {
    EXPECT_TRUE(learningOn("1"));
    // Only the exact text 1 counts; even 1.0 or a leading space does not.
    for (const char* text : {"0", "", "yes", "true", "2", "1.0", " 1", "-1"})
        EXPECT_FALSE(learningOn(text)) << text;
    EXPECT_EQ(learningText(true), "1");
    EXPECT_EQ(learningText(false), "0");
}
