#include "core/auth/Enrollment.h"

#include "core/auth/EntryForm.h"
#include "core/base/Utf8.h"
#include "core/store/CellCipher.h"

namespace quillet {

namespace {

bool isRegistered(EntryForm& form, const Entry& entry) {
    return form.userTable()
        .findRow(form.variables().k - 1, entry.firstName, entry.lastName, entry.password)
        .has_value();
}

void countEntry(EntryForm& form) {
    PublicVariables& variables = form.variables();
    --variables.NumTries;
    form.progress().setValue(variables.TotalTries + 2 - variables.NumTries);
}

// Why the first entry's words cannot become a user row, if they cannot.
const char* unstorableReason(const Entry& entry) {
    for (const std::string* word : {&entry.firstName, &entry.lastName, &entry.password}) {
        if (*word == "999")
            return "A name or password may not be \"999\".";
        switch (storableInUsersFile(*word)) {
        case StorableText::Yes:
            break;
        case StorableText::TooLong:
            return "A name or password may not be longer than 27 characters.";
        case StorableText::BadCharacter:
            return "A name or password holds a character that cannot be stored in the users file.";
        }
    }
    return nullptr;
}

void firstEntry(EntryForm& form, const Entry& entry) {
    MessageBox& messageBox = form.messageBox();
    form.registration() = entry;
    const bool tooShort = characterCount(entry.firstName) < 2 || characterCount(entry.lastName) < 2 ||
                          characterCount(entry.password) < 2;
    if (tooShort) {
        messageBox.show("You did not put an entry (or an entry longer than 1 letter) in each box",
                        Buttons::OK, Icon::Exclamation, "Error in Entries");
        return;
    }
    if (const char* reason = unstorableReason(entry)) {
        messageBox.show(std::string(reason) + lineBreak + "Please choose another entry.", Buttons::OK,
                        Icon::Exclamation, "Error in Entries");
        return;
    }
    if (isRegistered(form, entry)) {
        messageBox.show("A user already exists with this name and password.", Buttons::OK, Icon::None,
                        "'User Exists' Error");
        return;
    }
    countEntry(form);
}

void writeUserRow(EntryForm& form) {
    PublicVariables& variables = form.variables();
    form.progress().setVisible(false);
    form.progress().setValue(0);
    const int row = variables.k;
    UserTable& table = form.userTable();
    table.cell(row, 1) = form.registration().firstName;
    table.cell(row, 2) = form.registration().lastName;
    table.cell(row, 3) = form.registration().password;
    form.cellCursor() = UserTable::firstSignatureCell;
    for (int field = 1; field <= 3; ++field)
        form.calcWord(form.timingTable(field));
    table.cell(row, form.cellCursor()) = UserTable::endMarker;
    ++variables.k;
    form.messageBox().show("You are successfully registered", Buttons::OK, Icon::None, "Registration");
}

} // namespace

RegistrationStep acceptRegistrationEntry(EntryForm& form, const Entry& entry) {
    PublicVariables& variables = form.variables();
    const int firstEntryCount = variables.TotalTries + 2;
    if (variables.NumTries == firstEntryCount) {
        firstEntry(form, entry);
        return RegistrationStep::NextEntry;
    }
    if (variables.NumTries > firstEntryCount)
        return RegistrationStep::NextEntry;
    if (entry == form.registration())
        countEntry(form);
    else
        form.messageBox().show("Error in entries ", Buttons::OK, Icon::Exclamation, "Error Message");
    if (variables.NumTries != 0)
        return RegistrationStep::NextEntry;
    writeUserRow(form);
    return RegistrationStep::Registered;
}

} // namespace quillet
