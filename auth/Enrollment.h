#pragma once

namespace quillet {

class Form1;
struct Entry;

// "Accept Entry" in registration mode: checks and counts the entry, and after
// the last one writes the new user row.
void acceptRegistrationEntry(Form1& form, const Entry& entry);

} // namespace quillet
