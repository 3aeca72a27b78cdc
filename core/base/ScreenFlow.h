#pragma once

#include <string>

namespace quillet {

class Form;

// What comes next after each action that leaves a screen. One implementation
// decides every transition, so that the program's flow reads in one place;
// a screen only names the transition it wants.
class ScreenFlow {
public:
    // "Enter Program": the users file on request, the settings copied, then the
    // users menu, or the first registration when nobody is registered.
    virtual void enterProgram(Form& from) = 0;
    // The entry screen in registration mode; nothing changes (and a message says
    // why) when no registration can start.
    virtual void beginRegistration(Form& from) = 0;
    // The entry screen in log-in mode; nothing changes (and a message says why)
    // when no log-in can start.
    virtual void beginLogIn(Form& from) = 0;
    virtual void toUsersMenu(Form& from) = 0;
    virtual void toApplications(Form& from) = 0;
    // After a new user row was written by the entry screen.
    virtual void afterRegistration() = 0;
    // After an accepted log-in of user row `row` (0 for the default administrator entry).
    virtual void afterLogIn(int row) = 0;
    // "Exit" on the entry screen: the welcome screen while nobody is registered, else the users menu.
    virtual void leaveEntryScreen() = 0;
    // An "Exit Program" button: asks whether to save the users file, saves the settings, ends.
    virtual void exitProgram(Form& from, const std::string& question) = 0;
    // Too many rejected log-ins: offers to save the users file, ends without saving the settings.
    virtual void shutDown(Form& from) = 0;
    // Ends the program without saving anything.
    virtual void exitWithoutSaving(Form& from) = 0;
    virtual void showHelp() = 0;
    virtual void showAbout() = 0;

protected:
    ~ScreenFlow() = default;
};

} // namespace quillet
