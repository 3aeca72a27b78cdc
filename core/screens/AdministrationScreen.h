#pragma once

#include "core/base/Form.h"
#include "core/base/PublicVariables.h"
#include "core/base/ScreenFlow.h"
#include "core/settings/SettingValues.h"

#include <array>

namespace quillet {

// Form4: the administrator's settings. Its controls hold them for the whole run.
class AdministrationScreen : public Form {
public:
    // The screen is the one that changes the settings in effect.
    AdministrationScreen(Platform& platform, SettingsInEffect& settings, ScreenFlow& flow);

    Label Label2{"Label2", "ADMINISTRATOR ", LayoutRole::Heading};
    Label Label1{"Label1",
                 "The Administrator will have the ability to set the security level for the system login "
                 "and eventually the security level for the continual monitoring of each application "
                 "within the system"};
    Label Label3{"Label3", "Security Level"};
    Label Label6{"Label6", "1", LayoutRole::ScaleLowEndValue};
    Label Label8{"Label8", "10", LayoutRole::ScaleHighEndValue};
    Slider Slider1{
        "Slider1", Label3, 1, 10, "Original value was 4.", "From 1, more secure, to 10, less secure"};
    Label Label4{"Label4", "More secure", LayoutRole::ScaleLowEndMeaning};
    Label Label5{"Label5", "Less secure", LayoutRole::ScaleHighEndMeaning};
    Label Label10{"Label10", "Number of rejected log in attempts before 'possible imposter' warning:",
                  LayoutRole::FieldLabel};
    TextBox warning{"warning", Label10, "Original value was 4."};
    Label Label11{"Label11",
                  "Number of rejected log in attempts  before program shuts down:", LayoutRole::FieldLabel};
    TextBox shutdown{"shutdown", Label11, "Original value was 8."};
    Label Label7{"Label7", "Number of valid entries for registering a signature:", LayoutRole::FieldLabel};
    TextBox Tries{"Tries", Label7, "Six to ten signatures are recommended"};
    Label Label9{"Label9", "(Note: 2 additional entries are added on this amount)"};
    CheckBox Learn{
        "Learn", "Learn from each accepted log-in",
        "When on, each accepted log-in that lies well inside the user's signature moves the signature "
        "toward it"};
    Button Command1{"Command1", "Users Menu", "Takes the security level and opens the users menu"};
    Button Command2{"Command2", "System Applications",
                    "Takes the security level and opens the applications screen"};

    void loadSettings();
    void copyOnEntering();
    void saveSettings();
    void slide(int position);
    // The security level in effect until an exit of this screen applies the slider's.
    void applySecurity(double level) { m_settings.applySecurity(level); }

    bool hasMenu() const override { return true; }
    void click(Button& button) override;
    void close() override;
    void menuHelp() override;
    void menuAbout() override;

protected:
    void onChange(TextBox& box) override;
    void onLostFocus(Control& control) override;
    void onClick(CheckBox& box) override;

private:
    struct Field {
        TextBox& box;
        const SettingField& setting;
        // The text the field goes back to when a wrong one is left in it.
        std::string lastValidText;
        // The text the load gave the field: a save that finds the same text
        // stores the text that stands in the store by then.
        std::string loadedText;
    };
    Field* fieldOf(const Control& control);
    void applyChangeRule(Field& field);
    void leaveField(Field& field);
    // Every way out of the screen first runs the rule of the field being left.
    void leaveFocusedField();
    // A stored text as the load takes it: one the field could not be left with is the default.
    std::string storedText(const Field& field);
    int storedSliderPosition();
    bool storedLearning();
    void applySliderSecurity(SecurityColumn column);

    Platform& m_platform;
    SettingsInEffect& m_settings;
    ScreenFlow& m_flow;
    std::array<Field, 3> m_fields;
    int m_loadedSliderPosition = defaultSliderPosition;
    bool m_loadedLearning = false;
};

} // namespace quillet
