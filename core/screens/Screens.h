#pragma once

#include "core/base/Platform.h"
#include "core/base/ScreenFlow.h"

namespace quillet {

class Form1;
class UsersMenu;
class ApplicationsScreen;
class AdministrationScreen;
class WelcomeScreen;
class AboutBox;

// The screens of one run and every transition between them: what the program
// shows after each action that leaves a screen is decided here and nowhere else.
class Screens final : public ScreenFlow {
public:
    Screens(Platform& platform, Form1& form1, UsersMenu& form2, ApplicationsScreen& form3,
            AdministrationScreen& form4, WelcomeScreen& form5, AboutBox& about)
        : m_platform(platform), m_form1(form1), m_form2(form2), m_form3(form3), m_form4(form4),
          m_form5(form5), m_about(about) {}

    void enterProgram(Form& from) override;
    void beginRegistration(Form& from) override;
    void beginLogIn(Form& from) override;
    void toUsersMenu(Form& from) override;
    void toApplications(Form& from) override;
    void afterRegistration() override;
    void afterLogIn(int row) override;
    void leaveEntryScreen() override;
    void exitProgram(Form& from, const std::string& question) override;
    void shutDown(Form& from) override;
    void exitWithoutSaving(Form& from) override;
    void showHelp() override;
    void showAbout() override;

private:
    bool startRegistration(Form& from);
    // Says why the entry screen cannot serve a registration or a log-in, if it cannot.
    bool triesRefused(const char* title);
    void endProgram(Form& from);

    Platform& m_platform;
    Form1& m_form1;
    UsersMenu& m_form2;
    ApplicationsScreen& m_form3;
    AdministrationScreen& m_form4;
    WelcomeScreen& m_form5;
    AboutBox& m_about;
};

} // namespace quillet
