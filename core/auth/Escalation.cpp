#include "core/auth/Escalation.h"

#include "core/auth/EntryForm.h"

namespace quillet {

Escalation escalateRejection(EntryForm& form) {
    MessageBox& messageBox = form.messageBox();
    PublicVariables& variables = form.variables();
    ++variables.FailedTries;
    if (variables.FailedTries == variables.warning) {
        messageBox.show(std::string("Suspect an imposter is attempting entry into the system.") + lineBreak +
                            "Security has been notified.",
                        Buttons::OK, Icon::Exclamation, "SECURITY ALERT");
    }
    if (variables.FailedTries >= variables.shutdown) {
        messageBox.show(std::string("Imposter trying to enter the system.") + lineBreak +
                            "This program will now shutdown.",
                        Buttons::OK, Icon::Stop, "SECURITY ALERT");
        return Escalation::ShutDown;
    }
    return Escalation::BackToUsersMenu;
}

} // namespace quillet
