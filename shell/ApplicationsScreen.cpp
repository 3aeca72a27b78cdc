/*
 * The applications screen. Command1 returns to the users menu. Command2 and closing the window
 * both end the program through exitProgram, which first asks whether to save the signatures.
 */
#include "shell/ApplicationsScreen.h"

#include "shell/UsersMenu.h"

namespace quillet {

ApplicationsScreen::ApplicationsScreen(Platform& platform, Screens& screens)
    : Form(FormId::Form3, "Form3", "Applications", platform.screens), m_platform(platform),
      m_screens(screens) {
    for (Control* control : std::initializer_list<Control*>{&Label2, &Label1, &Command1, &Command2})
        add(*control);
}

void ApplicationsScreen::click(Button& button) {
    if (&button == &Command1) {
        hide();
        m_screens.form2.show();
    } else if (&button == &Command2) {
        close();
    }
}

void ApplicationsScreen::close() {
    exitProgram(m_platform, m_screens, *this,
                "Do you wish to save the registered electronic signatures that have been created?");
}

} // namespace quillet
