/*
 * Fills the about box's caption and title label from applicationTitle on load, and unloads the box
 * when OK is clicked.
 */
#include "core/screens/AboutBox.h"

namespace quillet {

AboutBox::AboutBox(ScreenHost& host) : Form(FormId::About, "frmAbout", {}, host) {
    for (Control* control :
         std::initializer_list<Control*>{&lblTitle, &lblDescription, &Label1, &Label2, &Line1, &cmdOK})
        add(*control);
}

void AboutBox::load() {
    setCaption(std::string("About ") + applicationTitle);
    lblTitle.setCaption(applicationTitle);
}

void AboutBox::click(Button& button) {
    if (&button == &cmdOK)
        unload();
}

} // namespace quillet
