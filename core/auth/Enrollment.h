#pragma once

#include <string>

namespace quillet {

class EntryForm;
struct Entry;

// What "Accept Entry" in registration mode found. The first entry of a
// registration becomes the words that the others repeat, whether it is taken or not.
struct RegistrationCheck {
    enum class Kind {
        TooShort,          // a first entry with a word shorter than 2 characters
        Unstorable,        // a first entry the users file cannot hold: `reason` says why
        AlreadyRegistered, // a first entry with the names and password of a registered user
        FirstEntry,        // a first entry that is taken: counted
        Repeated,          // the first entry again: counted
        Different,         // not the first entry again: not counted
        Surplus,           // more entries to come than a registration takes: nothing happens
    };
    Kind kind;
    std::string reason = {};

    bool isFirstEntry() const {
        return kind == Kind::TooShort || kind == Kind::Unstorable || kind == Kind::AlreadyRegistered ||
               kind == Kind::FirstEntry;
    }
    bool counted() const { return kind == Kind::FirstEntry || kind == Kind::Repeated; }
};

// Checks one registration entry against the entries counted so far.
RegistrationCheck checkRegistrationEntry(const EntryForm& form, const Entry& entry);

// Writes the new user row: the words of the first entry, the typing signature of
// each field's timed entries, the end marker.
void writeUserRow(EntryForm& form, int row);

} // namespace quillet
