#pragma once

#include "core/base/Form.h"
#include "core/base/ScreenFlow.h"

namespace quillet {

// Form2, the hub once users are registered.
class UsersMenu : public Form {
public:
    UsersMenu(Platform& platform, ScreenFlow& flow);

    Picture Picture1{"Picture1"};
    Label Label4{"Label4", "ELECTRONIC SIGNATURE VALIDATION"};
    Label Label1{"Label1", "If you are a new user please click on 'Register'. "};
    Label Label2{"Label2",
                 "If you are registered and wish to log on to the system  please click on 'Log in'."};
    Button Register{"Register", "Register"};
    Button Login{"Login", "Log In"};
    Button Exit{"Exit", "Exit Program"};

    bool hasMenu() const override { return true; }
    void click(Button& button) override;
    void close() override;
    void menuHelp() override;
    void menuAbout() override;

private:
    void Register_Click();
    void Login_Click();

    ScreenFlow& m_flow;
};

} // namespace quillet
