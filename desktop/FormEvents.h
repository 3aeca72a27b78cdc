#pragma once

#include "core/base/Form.h"

#include <string>

namespace quillet {

// What a window passes on from the person at it. The window decides nothing:
// whoever receives these runs the program's handlers.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    virtual void click(Form& form, Button& button) = 0;
    virtual void click(Form& form, CheckBox& box) = 0;
    virtual void keyDown(Form& form, TextBox& box, int keyCode, const std::string& character) = 0;
    // A field that is edited freely now holds this text.
    virtual void edit(Form& form, TextBox& box, const std::string& text) = 0;
    virtual void focus(Form& form, Control& control) = 0;
    virtual void slide(int position) = 0;
    virtual void menuHelp(Form& form) = 0;
    virtual void menuAbout(Form& form) = 0;
    virtual void close(Form& form) = 0;
};

} // namespace quillet
