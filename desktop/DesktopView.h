#pragma once

#include "core/screens/Program.h"
#include "desktop/FormEvents.h"
#include "desktop/FormWindow.h"

#include <map>
#include <memory>

namespace quillet {

// The screens of a run as windows: shows and hides them when the program does,
// passes every event on to the program and then renders the windows on screen again.
class DesktopView : public ScreenHost, public FormEvents {
public:
    // The program is created with this view as its screen host, so it is attached afterwards.
    void attach(Program& program) { m_program = &program; }

    void shown(Form& form) override;
    void hidden(Form& form) override;
    void unloaded(Form& form) override;

    void click(Form& form, Button& button) override;
    void click(Form& form, CheckBox& box) override;
    void keyDown(Form& form, TextBox& box, int keyCode, const std::string& character) override;
    void edit(Form& form, TextBox& box, const std::string& text) override;
    void focus(Form& form, Control& control) override;
    void slide(int position) override;
    void menuHelp(Form& form) override;
    void menuAbout(Form& form) override;
    void close(Form& form) override;

    // Only the windows on screen: a hidden one shows nothing, and is rendered as it is shown again.
    // Each key typed is rendered, so the windows nobody sees are left out of that work.
    void renderShown();
    // Brings the windows on screen up to date before a message box and returns the window
    // of the screen that causes it, over which the box appears.
    QWidget* prepareMessageBox();
    // The visible screen's window, or the last one shown while none is.
    FormWindow* screenWindow() const;
    FormWindow* window(const Form& form) const;

private:
    template <typename Handler> void forward(Handler&& handler);
    FormWindow& windowFor(Form& form);
    // Where the last screen was: the next one opens centred on it.
    QRect lastScreenFrame() const;

    Program* m_program = nullptr;
    std::map<const Form*, std::unique_ptr<FormWindow>> m_windows;
    const Form* m_lastScreen = nullptr;
    bool m_handling = false;
};

} // namespace quillet
