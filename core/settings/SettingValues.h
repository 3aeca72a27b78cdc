#pragma once

#include "core/base/PublicVariables.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

inline constexpr const char* settingsApplication = "Quillet";
inline constexpr const char* textKey = "Text";
inline constexpr const char* sliderSection = "Form4.Slider1";
inline constexpr const char* sliderKey = "Value";
inline constexpr int defaultSliderPosition = 4;
inline constexpr const char* learnSection = "Form4.Learn";
inline constexpr const char* learnKey = "Value";
inline constexpr const char* learnDefault = "0";

// One of the three text settings of the administration screen.
struct SettingField {
    const char* section;
    const char* defaultText;
    std::int16_t defaultValue;
    // The values a field may be left with; a stored text outside them loads as the default.
    std::int16_t minimum;
    std::int16_t maximum;
    std::string refusal;
    // How the administration screen puts the field's value in effect.
    void (SettingsInEffect::*apply)(std::int16_t);
};

extern const SettingField triesSetting;
extern const SettingField shutdownSetting;
extern const SettingField warningSetting;

// The value a field's text gives its variable: the default for an empty text,
// nothing for a text that is not a 16-bit number (the variable keeps its value).
std::optional<std::int16_t> changeRuleValue(const std::string& text, const SettingField& setting);

// Whether a field may be left with this text (an empty text takes the default).
bool acceptableText(const std::string& text, const SettingField& setting);

enum class SecurityColumn { UsersMenu, SystemApplications };

// The security level for a slider position, by the column of the exit taken.
double securityLevel(int position, SecurityColumn column);

// A stored slider text that is not a whole number from 1 to 10 gives the default position.
int sliderPosition(const std::string& storedText);

// Learning is on only for a stored "1"; any other text loads as off.
bool learningOn(const std::string& storedText);
std::string learningText(bool on);

} // namespace quillet
