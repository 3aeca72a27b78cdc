/*
 * Runs the administrator's settings screen: three numeric text fields, a security slider and a
 * learning check box. Each text change that the change rule accepts is applied to the settings in
 * effect at once, while leaving a field checks the whole text and puts the last accepted one back
 * when it fails. loadSettings fills the controls from the settings store and remembers what it
 * loaded; saveSettings writes one batch in which values left as loaded are read again from the
 * store. Every exit first settles the focused field, then applies the slider's security for the
 * screen it goes to.
 */
#include "core/screens/AdministrationScreen.h"

#include <algorithm>

namespace quillet {

AdministrationScreen::AdministrationScreen(Platform& platform, SettingsInEffect& settings, ScreenFlow& flow)
    : Form(FormId::Form4, "Form4", "Quillet Administration", platform.screens), m_platform(platform),
      m_settings(settings),
      m_flow(flow), m_fields{Field{Tries, triesSetting, triesSetting.defaultText, triesSetting.defaultText},
                             Field{shutdown, shutdownSetting, shutdownSetting.defaultText,
                                   shutdownSetting.defaultText},
                             Field{warning, warningSetting, warningSetting.defaultText,
                                   warningSetting.defaultText}} {
    for (Control* control : std::initializer_list<Control*>{
             &Label2, &Label1, &Label3, &Label6, &Label8, &Slider1, &Label4, &Label5, &Label10, &warning,
             &Label11, &shutdown, &Label7, &Tries, &Label9, &Learn, &Command1, &Command2})
        add(*control);
}

// Only the three text boxes map to a field; any other control gives null, which every caller takes
// as nothing to do.
AdministrationScreen::Field* AdministrationScreen::fieldOf(const Control& control) {
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&](const Field& field) { return &field.box == &control; });
    return found == m_fields.end() ? nullptr : &*found;
}

void AdministrationScreen::applyChangeRule(Field& field) {
    // When the change rule gives no value, the setting in effect stays as it was; otherwise the
    // setting's apply member function is called on the settings in effect.
    if (const std::optional<std::int16_t> value = changeRuleValue(field.box.text(), field.setting))
        (m_settings.*field.setting.apply)(*value);
}

void AdministrationScreen::onChange(TextBox& box) {
    if (Field* field = fieldOf(box))
        applyChangeRule(*field);
}

void AdministrationScreen::onLostFocus(Control& control) {
    if (Field* field = fieldOf(control))
        leaveField(*field);
}

void AdministrationScreen::onClick(CheckBox& box) {
    if (&box == &Learn)
        m_settings.applyLearning(Learn.checked());
}

void AdministrationScreen::leaveField(Field& field) {
    // An empty field takes the default text but does not change the last accepted text.
    if (field.box.text().empty()) {
        setText(field.box, field.setting.defaultText);
        return;
    }
    if (!acceptableText(field.box.text(), field.setting)) {
        // The field is put right and keeps the focus before the message, so that it shows behind it.
        setText(field.box, field.lastValidText);
        keepFocus(field.box);
        m_platform.messageBox.show(field.setting.refusal + lineBreak + "The last accepted value, " +
                                       field.lastValidText + ", has been put back.",
                                   Buttons::OK, Icon::Exclamation, "Administration");
        return;
    }
    field.lastValidText = field.box.text();
}

void AdministrationScreen::leaveFocusedField() {
    if (focused() == nullptr)
        return;
    if (Field* field = fieldOf(*focused()))
        leaveField(*field);
}

std::string AdministrationScreen::storedText(const Field& field) {
    const std::string text = m_platform.settings.read(settingsApplication, field.setting.section, textKey,
                                                      field.setting.defaultText);
    // Only a non-empty text that fails the check falls back to the default; an empty one comes
    // back empty, and the field loads empty.
    return text.empty() || acceptableText(text, field.setting) ? text : field.setting.defaultText;
}

int AdministrationScreen::storedSliderPosition() {
    return sliderPosition(m_platform.settings.read(settingsApplication, sliderSection, sliderKey,
                                                   std::to_string(defaultSliderPosition)));
}

bool AdministrationScreen::storedLearning() {
    return learningOn(m_platform.settings.read(settingsApplication, learnSection, learnKey, learnDefault));
}

void AdministrationScreen::loadSettings() {
    for (Field& field : m_fields) {
        field.loadedText = storedText(field);
        // An empty loaded text leaves lastValidText as it was, the default on the first load, so a
        // later refusal still has a text to put back.
        if (!field.loadedText.empty())
            field.lastValidText = field.loadedText;
        setText(field.box, field.loadedText);
    }
    // The loaded slider position and check state are kept so that saveSettings can tell whether
    // this run changed them.
    m_loadedSliderPosition = storedSliderPosition();
    Slider1.setPosition(m_loadedSliderPosition);
    m_loadedLearning = storedLearning();
    setChecked(Learn, m_loadedLearning);
}

void AdministrationScreen::applySliderSecurity(SecurityColumn column) {
    m_settings.applySecurity(securityLevel(Slider1.position(), column));
}

void AdministrationScreen::copyOnEntering() {
    // Entering the screen applies the users-menu column of the slider's level and runs each
    // field's change rule again, so that the settings in effect match the controls as loaded.
    applySliderSecurity(SecurityColumn::UsersMenu);
    for (Field& field : m_fields)
        applyChangeRule(field);
}

void AdministrationScreen::saveSettings() {
    // Settles the field being left before the texts are read, so an empty focused field is saved
    // as its default.
    leaveFocusedField();
    // A text the field could not be left with is never stored: its last valid text is.
    // A setting this run did not change is stored as it stands in the store now,
    // so that a copy in another folder that shares the store and saved a change
    // after this one started keeps it.
    std::vector<SettingsEntry> entries;
    for (const Field& field : m_fields) {
        const std::string& text =
            acceptableText(field.box.text(), field.setting) ? field.box.text() : field.lastValidText;
        entries.push_back(
            {field.setting.section, textKey, text == field.loadedText ? storedText(field) : text});
    }
    const int position =
        Slider1.position() == m_loadedSliderPosition ? storedSliderPosition() : Slider1.position();
    entries.push_back({sliderSection, sliderKey, std::to_string(position)});
    const bool learning = Learn.checked() == m_loadedLearning ? storedLearning() : Learn.checked();
    entries.push_back({learnSection, learnKey, learningText(learning)});
    // The whole batch goes in one save; on failure, the message reports the store's location and
    // the reason the save gave.
    const Result<void> saved = m_platform.settings.save(settingsApplication, entries);
    if (!saved) {
        m_platform.messageBox.show("The settings could not be saved in \"" + m_platform.settings.location() +
                                       "\": " + saved.reason() + lineBreak +
                                       "The settings as they were before have been left unchanged.",
                                   Buttons::OK, Icon::Stop, "Settings Error");
    }
}

void AdministrationScreen::slide(int position) {
    // A position out of range is clamped to the slider's ends, 1 to 10 as declared.
    Slider1.setPosition(std::clamp(position, Slider1.minimum(), Slider1.maximum()));
}

void AdministrationScreen::click(Button& button) {
    if (&button == &Command1) {
        close();
    } else if (&button == &Command2) {
        leaveFocusedField();
        // The applications screen takes the SystemApplications column of the level, and the users
        // menu takes the UsersMenu column.
        applySliderSecurity(SecurityColumn::SystemApplications);
        m_flow.toApplications(*this);
    }
}

void AdministrationScreen::close() {
    // Closing this screen leads back to the users menu, not out of the program.
    leaveFocusedField();
    applySliderSecurity(SecurityColumn::UsersMenu);
    m_flow.toUsersMenu(*this);
}

void AdministrationScreen::menuHelp() {
    m_flow.showHelp();
}

void AdministrationScreen::menuAbout() {
    m_flow.showAbout();
}

} // namespace quillet
