/*
 * Binds the three setting boxes (Tries, shutdown, warning) to their stored settings and to Form1's
 * variables, and moves between this screen and the others. Each Field pairs a box with its setting
 * and the last text it was accepted with. fieldOf maps a control back to its Field, so change and
 * lost-focus events reach the right one. An edit pushes a value into Form1 as soon as
 * changeRuleValue yields one. Leaving a box refills the default when it is empty, or restores the
 * last accepted text when it is refused. Leaving the screen sets Form1's security from the slider.
 */
#include "admin/AdministrationScreen.h"

#include "shell/AboutBox.h"
#include "shell/ApplicationsScreen.h"
#include "shell/Form1.h"
#include "shell/UsersMenu.h"
#include "shell/WelcomeScreen.h"

#include <algorithm>

namespace quillet {

AdministrationScreen::AdministrationScreen(Platform& platform, Screens& screens)
    : Form(FormId::Form4, "Form4", "Quillet Administration", platform.screens), m_platform(platform),
      m_screens(screens), m_fields{Field{Tries, triesSetting, triesSetting.defaultText},
                                   Field{shutdown, shutdownSetting, shutdownSetting.defaultText},
                                   Field{warning, warningSetting, warningSetting.defaultText}} {
    for (Control* control : std::initializer_list<Control*>{
             &Label2, &Label1, &Label3, &Label6, &Label8, &Slider1, &Label4, &Label5, &Label10, &warning,
             &Label11, &shutdown, &Label7, &Tries, &Label9, &Command1, &Command2})
        add(*control);
}

// Matches by address, so only the three boxes held in m_fields give a Field. Any other control
// gives nullptr, and the handlers ignore it.
AdministrationScreen::Field* AdministrationScreen::fieldOf(const Control& control) {
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&](const Field& field) { return &field.box == &control; });
    return found == m_fields.end() ? nullptr : &*found;
}

// Form1's setter is reached through the member-function pointer held in the setting. Text for
// which changeRuleValue gives no value leaves Form1 unchanged.
void AdministrationScreen::applyChangeRule(Field& field) {
    if (const std::optional<std::int16_t> value = changeRuleValue(field.box.text(), field.setting))
        (m_screens.form1.*field.setting.setVariable)(*value);
}

void AdministrationScreen::onChange(TextBox& box) {
    if (Field* field = fieldOf(box))
        applyChangeRule(*field);
}

void AdministrationScreen::onLostFocus(Control& control) {
    Field* field = fieldOf(control);
    if (field == nullptr)
        return;
    // An empty box is not refused: it is refilled with the default, and lastValidText keeps what
    // it held.
    if (field->box.text().empty()) {
        setText(field->box, field->setting.defaultText);
        return;
    }
    // A refused text shows the setting's refusal, then puts back the last accepted text, so focus
    // does not leave the box holding it.
    if (!acceptableText(field->box.text(), field->setting)) {
        m_platform.messageBox.show(field->setting.refusal, Buttons::OK, Icon::Exclamation, "Administration");
        setText(field->box, field->lastValidText);
        return;
    }
    field->lastValidText = field->box.text();
}

void AdministrationScreen::loadSettings() {
    for (Field& field : m_fields) {
        std::string text = m_platform.settings.read(settingsApplication, field.setting.section, textKey,
                                                    field.setting.defaultText);
        // A stored text the field could not be left with loads as the default.
        if (!text.empty() && !acceptableText(text, field.setting))
            text = field.setting.defaultText;
        // A stored empty text stays empty in the box, and lastValidText is left as it was.
        if (!text.empty())
            field.lastValidText = text;
        setText(field.box, text);
    }
    // The default reaches sliderPosition as the text of defaultSliderPosition, the same form as a
    // stored value.
    Slider1.setPosition(sliderPosition(m_platform.settings.read(settingsApplication, sliderSection, sliderKey,
                                                                std::to_string(defaultSliderPosition))));
}

// Pushes the slider's users-menu security level and each box's current value into Form1, as a
// change to each box would.
void AdministrationScreen::copyOnEntering() {
    m_screens.form1.setSecurity(securityLevel(Slider1.position(), SecurityColumn::UsersMenu));
    for (Field& field : m_fields)
        applyChangeRule(field);
}

void AdministrationScreen::saveSettings() {
    // Texts are saved as they stand, so a box still holding an unchecked edit is saved with that
    // edit.
    for (const Field& field : m_fields)
        m_platform.settings.save(settingsApplication, field.setting.section, textKey, field.box.text());
    m_platform.settings.save(settingsApplication, sliderSection, sliderKey,
                             std::to_string(Slider1.position()));
}

void AdministrationScreen::slide(int position) {
    // A position past either end stops at that end: 15 on a slider of 1 to 10 becomes 10.
    Slider1.setPosition(std::clamp(position, Slider1.minimum(), Slider1.maximum()));
}

// Any button other than Command1 and Command2 does nothing.
void AdministrationScreen::click(Button& button) {
    if (&button == &Command1) {
        close();
    } else if (&button == &Command2) {
        // The system-applications column is used on the way to form3, whereas close uses the
        // users-menu column on the way to form2.
        m_screens.form1.setSecurity(securityLevel(Slider1.position(), SecurityColumn::SystemApplications));
        hide();
        m_screens.form3.show();
    }
}

void AdministrationScreen::close() {
    m_screens.form1.setSecurity(securityLevel(Slider1.position(), SecurityColumn::UsersMenu));
    hide();
    m_screens.form2.show();
}

void AdministrationScreen::menuHelp() {
    m_screens.form5.showHelp();
}

void AdministrationScreen::menuAbout() {
    m_screens.about.show();
}

} // namespace quillet
