/*
 * The opening screen: its constructor registers the six controls with the base form, loading it
 * has the administration screen read its stored settings, and each button, close and menu action
 * is handed to the screen flow or the help service.
 */
#include "core/screens/WelcomeScreen.h"

#include "core/screens/AdministrationScreen.h"

namespace quillet {

WelcomeScreen::WelcomeScreen(Platform& platform, ScreenFlow& flow, AdministrationScreen& form4)
    : Form(FormId::Form5, "Form5", "Quillet", platform.screens), m_platform(platform), m_flow(flow),
      m_form4(form4) {
    for (Control* control :
         std::initializer_list<Control*>{&Label1, &Picture1, &Label4, &Label2, &Enter, &Exit})
        add(*control);
}

void WelcomeScreen::load() {
    m_form4.loadSettings();
}

void WelcomeScreen::showHelp() {
    m_platform.help.showHelp(helpFileName, helpTopics);
}

void WelcomeScreen::click(Button& button) {
    if (&button == &Enter)
        Enter_Click();
    else if (&button == &Exit)
        Exit_Click();
}

// Closing the window leaves the program the same way the Exit button does.
void WelcomeScreen::close() {
    Exit_Click();
}

void WelcomeScreen::menuAbout() {
    m_flow.showAbout();
}

void WelcomeScreen::Enter_Click() {
    m_flow.enterProgram(*this);
}

void WelcomeScreen::Exit_Click() {
    m_flow.exitWithoutSaving(*this);
}

} // namespace quillet
