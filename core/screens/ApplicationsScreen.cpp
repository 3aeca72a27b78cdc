/*
 * Runs the applications screen, whose two buttons lead back to the users menu or out of the
 * program.
 */
#include "core/screens/ApplicationsScreen.h"

namespace quillet {

ApplicationsScreen::ApplicationsScreen(Platform& platform, ScreenFlow& flow)
    : Form(FormId::Form3, "Form3", "Applications", platform.screens), m_flow(flow) {
    for (Control* control : std::initializer_list<Control*>{&Label2, &Label1, &Command1, &Command2})
        add(*control);
}

void ApplicationsScreen::click(Button& button) {
    if (&button == &Command1) {
        m_flow.toUsersMenu(*this);
    } else if (&button == &Command2) {
        close();
    }
}

void ApplicationsScreen::close() {
    // Leaving goes through exitProgram with the question of whether to save the registered
    // signatures.
    m_flow.exitProgram(*this,
                       "Do you wish to save the registered electronic signatures that have been created?");
}

} // namespace quillet
