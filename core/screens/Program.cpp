/*
 * Builds one run of the program: the screens, the shared settings and the Screens flow that links
 * them, all members wired by reference in the constructor. It hands out screens by id and forwards
 * view events to them, dropping every event once endProgram has set m_ended.
 */
#include "core/screens/Program.h"

namespace quillet {

// m_platform copies the outer platform's services but puts this object in as the program end, so a
// screen that ends the program reaches endProgram here first. m_screens receives references to
// forms not yet constructed, which it only stores.
Program::Program(Platform& platform)
    : m_outer(platform), m_platform{platform.messageBox, platform.counter, platform.settings,
                                    platform.files,      platform.help,    *this,
                                    platform.screens},
      m_screens(m_platform, m_form1, m_form2, m_form3, m_form4, m_form5, m_about),
      m_form1(m_platform, m_screens, m_settingsInEffect), m_form2(m_platform, m_screens),
      m_form3(m_platform, m_screens), m_form4(m_platform, m_settingsInEffect, m_screens),
      m_form5(m_platform, m_screens, m_form4), m_about(platform.screens) {}

void Program::start() {
    m_form1.loadIfNeeded();
    m_form4.loadIfNeeded();
    m_form5.show();
}

void Program::endProgram() {
    m_ended = true;
    m_outer.programEnd.endProgram();
}

// About, and any id not listed, falls through to the about box.
Form& Program::form(FormId id) {
    switch (id) {
    case FormId::Form1:
        return m_form1;
    case FormId::Form2:
        return m_form2;
    case FormId::Form3:
        return m_form3;
    case FormId::Form4:
        return m_form4;
    case FormId::Form5:
        return m_form5;
    case FormId::About:
        break;
    }
    return m_about;
}

Form* Program::visibleScreen() {
    for (Form* screen : std::initializer_list<Form*>{&m_form1, &m_form2, &m_form3, &m_form4, &m_form5}) {
        if (screen->visible())
            return screen;
    }
    return nullptr;
}

void Program::click(Form& form, Button& button) {
    if (!m_ended)
        form.clickWithFocus(button);
}

void Program::click(Form& form, CheckBox& box) {
    if (!m_ended)
        form.clickWithFocus(box);
}

void Program::keyDown(Form& form, TextBox& box, int keyCode, const std::string& character) {
    if (!m_ended)
        form.keyDown(box, keyCode, character);
}

void Program::focus(Form& form, Control& control) {
    if (!m_ended)
        form.setFocus(control);
}

void Program::setText(Form& form, TextBox& box, const std::string& text) {
    if (!m_ended)
        form.setText(box, text);
}

void Program::slide(int position) {
    if (!m_ended)
        m_form4.slide(position);
}

void Program::menuHelp(Form& form) {
    if (!m_ended)
        form.menuHelp();
}

void Program::menuAbout(Form& form) {
    if (!m_ended)
        form.menuAbout();
}

void Program::close(Form& form) {
    if (!m_ended)
        form.close();
}

} // namespace quillet
