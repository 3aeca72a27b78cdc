/*
 * The users menu between the welcome screen and the entry screen. Register and Login set the
 * counters, captions and mode of Form1 and then swap the screens. exitProgram is the way out
 * shared by this menu and the applications screen.
 */
#include "shell/UsersMenu.h"

#include "admin/AdministrationScreen.h"
#include "shell/AboutBox.h"
#include "shell/Form1.h"
#include "shell/WelcomeScreen.h"

namespace quillet {

namespace {
constexpr const char* registrationInstruction =
    "Continue making entries until the program informs you that you are registered";
}

UsersMenu::UsersMenu(Platform& platform, Screens& screens)
    : Form(FormId::Form2, "Form2", "Quillet", platform.screens), m_platform(platform), m_screens(screens) {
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
    exitProgram(m_platform, m_screens, *this,
                "Do you wish to save the electronic signatures of these Users?");
}

void UsersMenu::menuHelp() {
    m_screens.form5.showHelp();
}

void UsersMenu::menuAbout() {
    m_screens.about.show();
}

// Nothing changes when canStartRegistration refuses. Otherwise NumTries and the progress bar
// maximum are both set to TotalTries + 2; for example, 5 tries give 7.
void UsersMenu::Register_Click() {
    Form1& form1 = m_screens.form1;
    if (!form1.canStartRegistration())
        return;
    form1.setNumTries(static_cast<std::int16_t>(form1.TotalTries() + 2));
    form1.setReg(1);
    form1.ProgressBar1.setVisible(true);
    form1.ProgressBar1.setMaximum(form1.TotalTries() + 2);
    hide();
    // A registration after a log-in runs under its own caption again.
    form1.setCaption("Electronic Signature Registration");
    form1.show();
    // Focus and the instruction are set after show, on the screen now visible.
    form1.setFocus(form1.Text1);
    form1.Instruction.setCaption(registrationInstruction);
}

// Log-in always starts with NumTries 1 and reg 2. Only the first-name box is cleared here.
void UsersMenu::Login_Click() {
    Form1& form1 = m_screens.form1;
    form1.setCaption("Electronic Signature Validation");
    form1.Instruction.setCaption("User information and your electronic signature will be validated.");
    form1.setNumTries(1);
    form1.setReg(2);
    hide();
    form1.setText(form1.Text1, "");
    form1.show();
}

// The users file is saved only on Yes, but the settings are saved in every case. Then the exiting
// form unloads and the program ends.
void exitProgram(Platform& platform, Screens& screens, Form& exitingForm, const std::string& question) {
    const Answer save =
        platform.messageBox.show(question, Buttons::YesNo, Icon::None, "Saving Users Information");
    if (save == Answer::Yes)
        screens.form1.updateFile();
    screens.form4.saveSettings();
    exitingForm.unload();
    platform.programEnd.endProgram();
}

} // namespace quillet
