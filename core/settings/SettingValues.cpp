/*
 * Defines the three numeric settings of the administration screen and the conversions from stored
 * or typed text to values. Each SettingField pairs a stored section and default with an allowed
 * range, a refusal text and the member that applies it; acceptableText checks a text against that
 * range.
 */
#include "core/settings/SettingValues.h"

#include "core/base/NumberText.h"

#include <cmath>
#include <limits>

namespace quillet {

namespace {
constexpr std::int16_t lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t highest = std::numeric_limits<std::int16_t>::max();
constexpr std::int16_t fewestTries = 2;
constexpr std::int16_t mostTries = 15;
} // namespace

// The refusal text is built from the same bounds, so changing them keeps the message in step.
const SettingField triesSetting{
    "Form4.tries",
    "8",
    8,
    fewestTries,
    mostTries,
    "The number of valid entries for registering a signature must be a whole number from " +
        std::to_string(fewestTries) + " to " + std::to_string(mostTries) + ".",
    &SettingsInEffect::applyTotalTries};

const SettingField shutdownSetting{
    "Form4.shutdown",
    "8",
    8,
    lowest,
    highest,
    "The number of rejected log in attempts before the program shuts down must be a whole number, such as 8 "
    "(at most 32767; 1 or less shuts the program down at the first rejected log in).",
    &SettingsInEffect::applyShutdown};

const SettingField warningSetting{
    "Form4.warning",
    "4",
    4,
    lowest,
    highest,
    "The number of rejected log in attempts before the imposter warning must be a whole number, such as 4 "
    "(at most 32767; 0 or less means no warning).",
    &SettingsInEffect::applyWarning};

std::optional<std::int16_t> changeRuleValue(const std::string& text, const SettingField& setting) {
    if (text.empty())
        return setting.defaultValue;
    return parseInt16(text);
}

bool acceptableText(const std::string& text, const SettingField& setting) {
    const std::optional<std::int16_t> value = changeRuleValue(text, setting);
    // For tries, "16" parses but is above 15 and is refused, while an empty text takes the default
    // 8 and passes.
    return value && *value >= setting.minimum && *value <= setting.maximum;
}

// Only positions 1 to 3 get levels that depend on the column, e.g. 2 gives 3.0 for the users menu
// and 2.7 otherwise; any other position is its own level, so 5 gives 5.0.
double securityLevel(int position, SecurityColumn column) {
    const bool usersMenu = column == SecurityColumn::UsersMenu;
    switch (position) {
    case 1:
        return usersMenu ? 2.5 : 2.3;
    case 2:
        return usersMenu ? 3.0 : 2.7;
    case 3:
        return usersMenu ? 3.5 : 3.0;
    default:
        return position;
    }
}

int sliderPosition(const std::string& storedText) {
    const std::optional<double> number = parseNumber(storedText);
    // The range is checked on the number itself: 1e300 has no int to convert to.
    if (!number || *number < 1 || *number > 10 || *number != std::floor(*number))
        return defaultSliderPosition;
    return static_cast<int>(*number);
}

bool learningOn(const std::string& storedText) {
    return storedText == "1";
}

std::string learningText(bool on) {
    return on ? "1" : "0";
}

} // namespace quillet
