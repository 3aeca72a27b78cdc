#pragma once

#include "core/base/Platform.h"
#include "core/screens/AboutBox.h"
#include "core/screens/AdministrationScreen.h"
#include "core/screens/ApplicationsScreen.h"
#include "core/screens/Form1.h"
#include "core/screens/Screens.h"
#include "core/screens/UsersMenu.h"
#include "core/screens/WelcomeScreen.h"

namespace quillet {

// One run of Quillet: every screen, and the events that a view or the scripted
// driver forwards to them. Once the program has ended, events are ignored.
class Program : private ProgramEnd {
public:
    explicit Program(Platform& platform);

    // The welcome screen's load, then the welcome screen is shown.
    void start();
    bool ended() const { return m_ended; }

    Form1& form1() { return m_form1; }
    UsersMenu& form2() { return m_form2; }
    ApplicationsScreen& form3() { return m_form3; }
    AdministrationScreen& form4() { return m_form4; }
    WelcomeScreen& form5() { return m_form5; }
    AboutBox& about() { return m_about; }
    Form& form(FormId id);
    // The visible screen (the about box aside), if any.
    Form* visibleScreen();

    void click(Form& form, Button& button);
    void click(Form& form, CheckBox& box);
    void keyDown(Form& form, TextBox& box, int keyCode, const std::string& character);
    void focus(Form& form, Control& control);
    void setText(Form& form, TextBox& box, const std::string& text);
    void slide(int position);
    void menuHelp(Form& form);
    void menuAbout(Form& form);
    void close(Form& form);

private:
    void endProgram() override;

    Platform& m_outer;
    Platform m_platform;
    Screens m_screens;
    // Changed by the administration screen alone; the entry screen reads them.
    SettingsInEffect m_settingsInEffect;
    Form1 m_form1;
    UsersMenu m_form2;
    ApplicationsScreen m_form3;
    AdministrationScreen m_form4;
    WelcomeScreen m_form5;
    AboutBox m_about;
    bool m_ended = false;
};

} // namespace quillet
