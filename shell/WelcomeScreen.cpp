/*
 * The first screen of a run. load reads the administration settings and sets k to 1, an empty user
 * table. Enter may load the saved users file. It then opens the users menu when users exist, or
 * starts the first registration otherwise. Exit and closing the window end the program without
 * saving anything.
 */
#include "shell/WelcomeScreen.h"

#include "admin/AdministrationScreen.h"
#include "shell/AboutBox.h"
#include "shell/Form1.h"
#include "shell/UsersMenu.h"

namespace quillet {

WelcomeScreen::WelcomeScreen(Platform& platform, Screens& screens)
    : Form(FormId::Form5, "Form5", "Quillet", platform.screens), m_platform(platform), m_screens(screens) {
    for (Control* control :
         std::initializer_list<Control*>{&Label1, &Picture1, &Label4, &Label2, &Enter, &Exit})
        add(*control);
}

void WelcomeScreen::load() {
    m_screens.form4.loadSettings();
    m_helpFile = helpFileName;
    m_helpCommand = helpTopics;
    // k is set here, before Enter can raise it by loading the users file.
    m_screens.form1.setK(1);
}

void WelcomeScreen::showHelp() {
    m_platform.help.showHelp(m_helpFile, m_helpCommand);
}

void WelcomeScreen::click(Button& button) {
    if (&button == &Enter)
        Enter_Click();
    else if (&button == &Exit)
        Exit_Click();
}

void WelcomeScreen::close() {
    Exit_Click();
}

void WelcomeScreen::menuAbout() {
    m_screens.about.show();
}

void WelcomeScreen::Enter_Click() {
    Form1& form1 = m_screens.form1;
    const Answer load =
        m_platform.messageBox.show("Do you wish to use a file of registered signatures you previously saved?",
                                   Buttons::YesNo, Icon::None, "Initialization");
    if (load == Answer::Yes)
        form1.updateUsers();
    m_screens.form4.copyOnEntering();
    // k above 1 means the loaded file gave at least one user.
    if (form1.k() > 1) {
        hide();
        m_screens.form2.show();
        return;
    }
    // The welcome screen stays when the first registration cannot start.
    if (!form1.canStartRegistration())
        return;
    hide();
    form1.Instruction.setCaption(
        "Continue making entries until the program informs you that you are registered");
    // This is the same setup as a registration from the users menu: NumTries and the bar maximum
    // are both TotalTries + 2.
    form1.setNumTries(static_cast<std::int16_t>(form1.TotalTries() + 2));
    form1.setReg(1);
    form1.ProgressBar1.setMaximum(form1.TotalTries() + 2);
    form1.ProgressBar1.setVisible(true);
    form1.show();
    m_platform.messageBox.show("First person to register will have Administrator privileges for Quillet",
                               Buttons::OK, Icon::None, "Administration");
}

void WelcomeScreen::Exit_Click() {
    unload();
    m_platform.programEnd.endProgram();
}

} // namespace quillet
