/*
 * Decides the screen changes: the methods that leave a screen hide it and show the next one,
 * choosing by the user count and the tries setting that Form1 holds. Entering the program may
 * first load the users file, then goes to registration when no one is registered and to the users
 * menu otherwise. Ending the program asks whether to save users, saves settings only on a normal
 * exit, and unloads the screen being left before signalling the end.
 */
#include "core/screens/Screens.h"

#include "core/screens/AboutBox.h"
#include "core/screens/AdministrationScreen.h"
#include "core/screens/ApplicationsScreen.h"
#include "core/screens/Form1.h"
#include "core/screens/UsersMenu.h"
#include "core/screens/WelcomeScreen.h"

namespace quillet {

void Screens::enterProgram(Form& from) {
    const Answer load =
        m_platform.messageBox.show("Do you wish to use a file of registered signatures you previously saved?",
                                   Buttons::YesNo, Icon::None, "Initialization");
    if (load == Answer::Yes)
        m_form1.updateUsers();
    m_form4.copyOnEntering();
    if (!m_form1.users().none()) {
        toUsersMenu(from);
        return;
    }
    // The welcome screen stays when the first registration cannot start.
    if (!startRegistration(from))
        return;
    m_platform.messageBox.show("First person to register will have Administrator privileges for Quillet",
                               Buttons::OK, Icon::None, "Administration");
}

void Screens::beginRegistration(Form& from) {
    startRegistration(from);
}

bool Screens::triesRefused(const char* title) {
    // The range check is inclusive at both ends, and the refusal text comes from triesSetting.
    if (m_form1.TotalTries() >= triesSetting.minimum && m_form1.TotalTries() <= triesSetting.maximum)
        return false;
    m_platform.messageBox.show(triesSetting.refusal + lineBreak +
                                   "The administrator can change it on the administration screen.",
                               Buttons::OK, Icon::Exclamation, title);
    return true;
}

bool Screens::startRegistration(Form& from) {
    // A full user table is checked before the tries setting, so at most one refusal is shown.
    if (m_form1.users().full()) {
        m_platform.messageBox.show("All " + std::to_string(UserTable::rows) +
                                       " places for users are in use." + lineBreak +
                                       "No further user can be registered.",
                                   Buttons::OK, Icon::Exclamation, "Registration");
        return false;
    }
    if (triesRefused("Registration"))
        return false;
    m_form1.startRegistration();
    from.hide();
    m_form1.show();
    m_form1.setFocus(m_form1.Text1);
    return true;
}

void Screens::beginLogIn(Form& from) {
    // Without timed entries a log-in would be compared with stale timings.
    if (triesRefused("Verification"))
        return;
    m_form1.startLogIn();
    from.hide();
    m_form1.setText(m_form1.Text1, "");
    m_form1.show();
    // Whatever was pressed last on the entry screen, the typing starts in First Name.
    m_form1.setFocus(m_form1.Text1);
}

void Screens::toUsersMenu(Form& from) {
    from.hide();
    m_form2.show();
}

void Screens::toApplications(Form& from) {
    from.hide();
    m_form3.show();
}

void Screens::afterRegistration() {
    m_form1.hide();
    // The first user registered is the administrator.
    if (m_form1.users().onlyAdministrator())
        m_form4.show();
    else
        m_form2.show();
}

// Rows 0 and 1 open the administration screen and higher rows the applications screen; Form1
// passes 0 for the default administrator.
void Screens::afterLogIn(int row) {
    m_form1.hide();
    if (row <= 1)
        m_form4.show();
    else
        m_form3.show();
}

// With no user registered, leaving returns to the welcome screen rather than the users menu.
void Screens::leaveEntryScreen() {
    m_form1.hide();
    if (m_form1.users().none())
        m_form5.show();
    else
        m_form2.show();
}

// Unlike shutDown, a normal exit also saves the settings.
void Screens::exitProgram(Form& from, const std::string& question) {
    const Answer save =
        m_platform.messageBox.show(question, Buttons::YesNo, Icon::None, "Saving Users Information");
    if (save == Answer::Yes)
        m_form1.updateFile();
    m_form4.saveSettings();
    endProgram(from);
}

void Screens::shutDown(Form& from) {
    const Answer save = m_platform.messageBox.show(
        "Do you wish to save the registered electronic signatures that have been created?", Buttons::YesNo,
        Icon::None, "Saving Users Information");
    if (save == Answer::Yes)
        m_form1.updateFile();
    endProgram(from);
}

void Screens::exitWithoutSaving(Form& from) {
    endProgram(from);
}

// The screen being left is unloaded before the program end is signalled.
void Screens::endProgram(Form& from) {
    from.unload();
    m_platform.programEnd.endProgram();
}

void Screens::showHelp() {
    m_form5.showHelp();
}

void Screens::showAbout() {
    m_about.show();
}

} // namespace quillet
