/*
 * Declares the applications screen, which Screens::afterLogIn shows for any row above 1; it holds
 * two labels and two buttons, and its click and close overrides act through the screen flow it is
 * given.
 */
#pragma once

#include "core/base/Form.h"
#include "core/base/ScreenFlow.h"

namespace quillet {

// Form3, standing for the protected applications behind a log-in.
class ApplicationsScreen : public Form {
public:
    ApplicationsScreen(Platform& platform, ScreenFlow& flow);

    Label Label2{"Label2", "SYSTEMS APPLICATIONS", LayoutRole::Heading};
    Label Label1{
        "Label1",
        "The user would now have access to the systems programs. In future developments the users "
        "electronic signature will be continually monitored to ensure no breach of security has occured "
        "eg an unauthorized  user using a workstation where a valid user had signed on and left "
        "workstation unattended."};
    Button Command1{"Command1", "Return to login screen", "Returns to the users menu"};
    Button Command2{"Command2", "Exit Program",
                    "Asks whether to save the users, saves the settings and ends Quillet"};

    void click(Button& button) override;
    void close() override;

private:
    // Held by reference, so the screen flow passed to the constructor must outlive this screen.
    ScreenFlow& m_flow;
};

} // namespace quillet
