/*
 * Decides what each registration entry counts as, and writes the new user's row once a
 * registration is done. Each entry is judged by comparing how many entries are still to come with
 * how many a registration takes. The first entry is checked for length, storability and an
 * existing registration. Later entries are compared with the first. The row is written as the
 * three words, then each field's signature through one shared cursor, then the end marker.
 */
#include "core/auth/Enrollment.h"

#include "core/auth/EntryForm.h"
#include "core/base/Utf8.h"
#include "core/capture/TypingSignature.h"
#include "core/store/CellCipher.h"

#include <optional>
#include <string>
#include <utility>

namespace quillet {

namespace {

// The entry counts as registered when findRow finds a row for its three words among the registered
// rows.
bool isRegistered(const EntryForm& form, const Entry& entry) {
    return form.userTable()
        .findRow(form.users().registered(), entry.firstName, entry.lastName, entry.password)
        .has_value();
}

// Why the first entry's words cannot become a user row, if they cannot.
std::optional<std::string> unstorableReason(const Entry& entry) {
    // The words are checked in order and the first failure is returned, so a later word's problem
    // shows only once the earlier words pass.
    for (const std::string* word : {&entry.firstName, &entry.lastName, &entry.password}) {
        if (*word == "999")
            return "A name or password may not be \"999\".";
        switch (storableInUsersFile(*word)) {
        case StorableText::Yes:
            break;
        case StorableText::TooLong:
            return "A name or password may not be longer than " + std::to_string(keyPhraseLength) +
                   " characters.";
        case StorableText::BadCharacter:
            return "A name or password holds a character that cannot be stored in the users file.";
        }
    }
    return std::nullopt;
}

RegistrationCheck checkFirstEntry(const EntryForm& form, const Entry& entry) {
    using Kind = RegistrationCheck::Kind;
    // The checks run in this order, so a word that is both too short and unstorable reports
    // TooShort.
    const bool tooShort = characterCount(entry.firstName) < 2 || characterCount(entry.lastName) < 2 ||
                          characterCount(entry.password) < 2;
    if (tooShort)
        return {Kind::TooShort};
    if (std::optional<std::string> reason = unstorableReason(entry))
        return {Kind::Unstorable, std::move(*reason)};
    if (isRegistered(form, entry))
        return {Kind::AlreadyRegistered};
    return {Kind::FirstEntry};
}

} // namespace

RegistrationCheck checkRegistrationEntry(const EntryForm& form, const Entry& entry) {
    const int firstEntryCount = form.settingsInEffect().registrationEntries();
    const int entriesToCome = form.session().NumTries();
    // When as many entries are still to come as a registration takes, none has been counted yet,
    // so this is the first entry.
    if (entriesToCome == firstEntryCount)
        return checkFirstEntry(form, entry);
    if (entriesToCome > firstEntryCount)
        return {RegistrationCheck::Kind::Surplus};
    // Later entries must equal the first entry in all three words exactly, through Entry's
    // defaulted equality.
    return {entry == form.registration() ? RegistrationCheck::Kind::Repeated
                                         : RegistrationCheck::Kind::Different};
}

void writeUserRow(EntryForm& form, int row) {
    UserTable& table = form.userTable();
    const Entry& words = form.registration();
    table.cell(row, 1) = words.firstName;
    table.cell(row, 2) = words.lastName;
    table.cell(row, 3) = words.password;
    // Each calcWord call advances the cursor by wordSignatureCells of that word's key count, so
    // the end marker lands right after the third word. Example: a 5-key word takes 1 + 10 + 6 = 17
    // cells.
    std::int16_t cellCursor = UserTable::firstSignatureCell;
    for (int field = 1; field <= 3; ++field)
        calcWord(form.timingTable(field), form.settingsInEffect().TotalTries(), table, row, cellCursor);
    table.cell(row, cellCursor) = UserTable::endMarker;
}

} // namespace quillet
