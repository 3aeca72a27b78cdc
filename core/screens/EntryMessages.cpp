/*
 * Turns the outcomes of registration checks, log-in lookups, signature decisions and escalations
 * into message boxes, one free function per kind of outcome. Each function only reads its outcome
 * and shows zero, one or two boxes. None of them changes state or decides what happens next; Form1
 * calls them and then acts on the same outcome itself. Outcomes that need no word to the user fall
 * into switch cases that do nothing.
 */
#include "core/screens/EntryMessages.h"

#include <string>

namespace quillet {

void tellRegistrationCheck(MessageBox& messageBox, const RegistrationCheck& check) {
    // FirstEntry, Repeated and Surplus show nothing, so an ordinary registration entry passes
    // without a box.
    switch (check.kind) {
    case RegistrationCheck::Kind::TooShort:
        messageBox.show("You did not put an entry (or an entry longer than 1 letter) in each box",
                        Buttons::OK, Icon::Exclamation, "Error in Entries");
        break;
    case RegistrationCheck::Kind::Unstorable:
        // The check's own reason comes first, so the user sees why the entry cannot be stored
        // before being asked to choose another.
        messageBox.show(check.reason + lineBreak + "Please choose another entry.", Buttons::OK,
                        Icon::Exclamation, "Error in Entries");
        break;
    case RegistrationCheck::Kind::AlreadyRegistered:
        messageBox.show("A user already exists with this name and password.", Buttons::OK, Icon::None,
                        "'User Exists' Error");
        break;
    case RegistrationCheck::Kind::Different:
        messageBox.show("Error in entries ", Buttons::OK, Icon::Exclamation, "Error Message");
        break;
    case RegistrationCheck::Kind::FirstEntry:
    case RegistrationCheck::Kind::Repeated:
    case RegistrationCheck::Kind::Surplus:
        break;
    }
}

void tellRegistered(MessageBox& messageBox) {
    messageBox.show("You are successfully registered", Buttons::OK, Icon::None, "Registration");
}

void tellLogInLookup(MessageBox& messageBox, const LogInLookup& lookup) {
    switch (lookup.kind) {
    case LogInLookup::Kind::DefaultAdministrator:
        messageBox.show(std::string("Default entry for System Administrator entered.") + lineBreak +
                            "This would not be available in an actual system.",
                        Buttons::OK, Icon::None, "Signature Verification");
        break;
    case LogInLookup::Kind::NotFound:
        messageBox.show("This User profile not found", Buttons::OK, Icon::Exclamation, "Verification");
        break;
    // A found user gets no box here; tellLogInDecision speaks for that case once the signature has
    // been checked.
    case LogInLookup::Kind::User:
        break;
    }
}

// Damaged, Accepted and Rejected each show one box, and Form1 calls this before acting on the
// decision, so the verdict appears before the screen changes.
void tellLogInDecision(MessageBox& messageBox, LogInDecision decision) {
    switch (decision) {
    case LogInDecision::Damaged:
        messageBox.show(std::string("The electronic signature stored for this user is damaged and cannot be "
                                    "validated.") +
                            lineBreak + "Please ask the administrator to register this user again.",
                        Buttons::OK, Icon::Exclamation, "Verification");
        break;
    case LogInDecision::Accepted:
        messageBox.show(std::string("User information was correct.") + lineBreak +
                            "Electronic Signature was validated." + lineBreak +
                            "You will be allowed access to the System Applications",
                        Buttons::OK, Icon::None, "Signature Verification");
        break;
    case LogInDecision::Rejected:
        messageBox.show(
            std::string("User information was correct but Electronic Signature failed validation.") +
                lineBreak + "You will not be allowed into the systems applications",
            Buttons::OK, Icon::Stop, "Signature Failed Verification");
        break;
    }
}

void tellEscalation(MessageBox& messageBox, const Escalation& escalation) {
    // The two flags are tested separately, so when both are set the warning box appears before the
    // shutdown box.
    if (escalation.imposterWarning) {
        messageBox.show(std::string("Suspect an imposter is attempting entry into the system.") + lineBreak +
                            "Security has been notified.",
                        Buttons::OK, Icon::Exclamation, "SECURITY ALERT");
    }
    if (escalation.shutDown) {
        messageBox.show(std::string("Imposter trying to enter the system.") + lineBreak +
                            "This program will now shutdown.",
                        Buttons::OK, Icon::Stop, "SECURITY ALERT");
    }
}

} // namespace quillet
