#pragma once

namespace quillet {

class Form1;

// Counts a rejected log-in: the imposter alert at the warning count, the end of
// the program at the shutdown count, otherwise back to the users menu.
void escalateRejection(Form1& form);

} // namespace quillet
