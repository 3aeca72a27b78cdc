/*
 * Implements the users menu, where each button hands off to the screen flow: Register and Log In
 * start an entry, and Exit takes the same save-and-exit path as closing the window.
 */
#include "core/screens/UsersMenu.h"

namespace quillet {

UsersMenu::UsersMenu(Platform& platform, ScreenFlow& flow)
    : Form(FormId::Form2, "Form2", "Quillet", platform.screens), m_flow(flow) {
    for (Control* control :
         std::initializer_list<Control*>{&Picture1, &Label4, &Label1, &Label2, &Register, &Login, &Exit})
        add(*control);
}

void UsersMenu::click(Button& button) {
    if (&button == &Register)
        Register_Click();
    else if (&button == &Login)
        Login_Click();
    else if (&button == &Exit)
        close();
}

void UsersMenu::close() {
    // The question is handed to the flow, which asks it before saving.
    m_flow.exitProgram(*this, "Do you wish to save the electronic signatures of these Users?");
}

void UsersMenu::menuHelp() {
    m_flow.showHelp();
}

void UsersMenu::menuAbout() {
    m_flow.showAbout();
}

void UsersMenu::Register_Click() {
    m_flow.beginRegistration(*this);
}

void UsersMenu::Login_Click() {
    m_flow.beginLogIn(*this);
}

} // namespace quillet
