/*
 * Counts a rejected log-in in Form1's FailedTries and reacts to the new count. The alert shows
 * only when the count equals the warning level, not on later counts. Reaching or passing shutdown
 * ends the program, after offering to save the user rows through updateFile. Below shutdown, the
 * entry is cleared and the users menu is shown again.
 */
#include "auth/Escalation.h"

#include "shell/Form1.h"
#include "shell/UsersMenu.h"

namespace quillet {

void escalateRejection(Form1& form) {
    MessageBox& messageBox = form.platform().messageBox;
    form.setFailedTries(static_cast<std::int16_t>(form.FailedTries() + 1));
    if (form.FailedTries() == form.warning()) {
        messageBox.show(std::string("Suspect an imposter is attempting entry into the system.") + lineBreak +
                            "Security has been notified.",
                        Buttons::OK, Icon::Exclamation, "SECURITY ALERT");
    }
    // With a warning of 3 and a shutdown of 5, the third rejection raises the alert and the fifth
    // ends the program.
    if (form.FailedTries() >= form.shutdown()) {
        messageBox.show(std::string("Imposter trying to enter the system.") + lineBreak +
                            "This program will now shutdown.",
                        Buttons::OK, Icon::Stop, "SECURITY ALERT");
        const Answer save = messageBox.show(
            "Do you wish to save the registered electronic signatures that have been created?",
            Buttons::YesNo, Icon::None, "Saving Users Information");
        if (save == Answer::Yes)
            form.updateFile();
        // The form is unloaded before endProgram is called.
        form.unload();
        form.platform().programEnd.endProgram();
        return;
    }
    form.clearEntry();
    form.hide();
    form.screens().form2.show();
}

} // namespace quillet
