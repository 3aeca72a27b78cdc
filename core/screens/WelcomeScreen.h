#pragma once

#include "core/base/Form.h"
#include "core/base/ScreenFlow.h"

namespace quillet {

class AdministrationScreen;

// Form5, the first screen of every run. It also keeps the help settings that
// every screen's Help uses.
class WelcomeScreen : public Form {
public:
    WelcomeScreen(Platform& platform, ScreenFlow& flow, AdministrationScreen& form4);

    static constexpr const char* helpFileName = "Quillet.hlp";
    static constexpr int helpTopics = 11;

    Label Label1{"Label1", "Welcome To", LayoutRole::Heading};
    Picture Picture1{"Picture1", "Quillet logo"};
    Label Label4{"Label4", "ELECTRONIC SIGNATURE VALIDATION", LayoutRole::Heading};
    Label Label2{"Label2", "Click on one of the buttons below", LayoutRole::Centred};
    Button Enter{"Enter", "Enter Program",
                 "Asks whether to load the saved users, then opens the users menu or the first registration"};
    Button Exit{"Exit", "Exit", "Ends Quillet without saving anything"};

    // Shows the help file through the help settings of CommonDialog1.
    void showHelp();

    bool hasMenu() const override { return true; }
    void click(Button& button) override;
    void close() override;
    void menuHelp() override { showHelp(); }
    void menuAbout() override;

protected:
    void load() override;

private:
    void Enter_Click();
    void Exit_Click();

    Platform& m_platform;
    ScreenFlow& m_flow;
    AdministrationScreen& m_form4;
};

} // namespace quillet
