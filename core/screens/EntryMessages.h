#pragma once

#include "core/auth/Enrollment.h"
#include "core/auth/Escalation.h"
#include "core/auth/Verification.h"
#include "core/base/Platform.h"

namespace quillet {

// What the entry screen tells the user of each outcome of registration, log-in
// and escalation; outcomes with nothing to say show nothing.
void tellRegistrationCheck(MessageBox& messageBox, const RegistrationCheck& check);
void tellRegistered(MessageBox& messageBox);
void tellLogInLookup(MessageBox& messageBox, const LogInLookup& lookup);
void tellLogInDecision(MessageBox& messageBox, LogInDecision decision);
void tellEscalation(MessageBox& messageBox, const Escalation& escalation);

} // namespace quillet
