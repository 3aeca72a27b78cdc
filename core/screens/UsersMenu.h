/*
 * Declares the users menu screen, whose controls are fixed members and whose handlers work only
 * through the screen flow it holds.
 */
#pragma once

#include "core/base/Form.h"
#include "core/base/ScreenFlow.h"

namespace quillet {

// Form2, the hub once users are registered.
class UsersMenu : public Form {
public:
    UsersMenu(Platform& platform, ScreenFlow& flow);

    Picture Picture1{"Picture1", "Quillet logo"};
    Label Label4{"Label4", "ELECTRONIC SIGNATURE VALIDATION", LayoutRole::Heading};
    Label Label1{"Label1", "If you are a new user please click on 'Register'. ", LayoutRole::Centred};
    Label Label2{"Label2",
                 "If you are registered and wish to log on to the system  please click on 'Log in'.",
                 LayoutRole::Centred};
    Button Register{"Register", "Register", "Opens the entry screen to register a new user"};
    Button Login{"Login", "Log In", "Opens the entry screen to log in"};
    Button Exit{"Exit", "Exit Program",
                "Asks whether to save the users, saves the settings and ends Quillet"};

    bool hasMenu() const override { return true; }
    void click(Button& button) override;
    void close() override;
    void menuHelp() override;
    void menuAbout() override;

private:
    void Register_Click();
    void Login_Click();

    // Held by reference, so the flow must outlive the menu; every transition out of this screen
    // goes through it.
    ScreenFlow& m_flow;
};

} // namespace quillet
