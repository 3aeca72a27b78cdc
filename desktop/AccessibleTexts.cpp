/*
 * Looks up a screen reader description by the pair of screen name and control name in a fixed
 * table.
 */
#include "desktop/AccessibleTexts.h"

#include <map>
#include <utility>

namespace quillet {

QString accessibleDescription(const std::string& formName, const std::string& controlName) {
    // Built once, on the first call; the keys are the names the screens give themselves and their
    // controls, so a control renamed on one side only no longer finds its text.
    static const std::map<std::pair<std::string, std::string>, const char*> descriptions{
        {{"Form5", "Enter"},
         "Asks whether to load the saved users, then opens the users menu or the first registration"},
        {{"Form5", "Exit"}, "Ends Quillet without saving anything"},
        {{"Form2", "Register"}, "Opens the entry screen to register a new user"},
        {{"Form2", "Login"}, "Opens the entry screen to log in"},
        {{"Form2", "Exit"}, "Asks whether to save the users, saves the settings and ends Quillet"},
        {{"Form1", "AcceptBut"}, "Takes the three words typed as one entry"},
        {{"Form1", "IgnoreBut"}, "Empties the three fields; the entry does not count"},
        {{"Form1", "ExitBut"}, "Leaves the entry screen"},
        {{"Form4", "Slider1"}, "From 1, more secure, to 10, less secure"},
        {{"Form4", "Learn"},
         "When on, each accepted log-in that lies well inside the user's signature moves the signature "
         "toward it"},
        {{"Form4", "Command1"}, "Takes the security level and opens the users menu"},
        {{"Form4", "Command2"}, "Takes the security level and opens the applications screen"},
        {{"Form3", "Command1"}, "Returns to the users menu"},
        {{"Form3", "Command2"}, "Asks whether to save the users, saves the settings and ends Quillet"},
        {{"frmAbout", "cmdOK"}, "Closes the about box"},
    };
    const auto found = descriptions.find({formName, controlName});
    // An unlisted pair, including a known control name on another screen, gives an empty QString.
    return found == descriptions.end() ? QString() : QString::fromUtf8(found->second);
}

} // namespace quillet
