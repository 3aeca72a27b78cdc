/*
 * Registers a new user from repeated entries of the same first name, last name and password.
 * Form1's NumTries counts down from TotalTries + 2. At that starting value an entry is the first
 * one: it is checked for length, storability and duplicates, and kept as the registration. Each
 * later entry must match the registration to be counted. When NumTries reaches 0, complete writes
 * the words and the typing signature into row k of the user table, advances k, and shows form4
 * after the first user or form2 otherwise.
 */
#include "auth/Enrollment.h"

#include "admin/AdministrationScreen.h"
#include "shell/Form1.h"
#include "shell/UsersMenu.h"
#include "shell/Utf8.h"
#include "store/CellCipher.h"

namespace quillet {

namespace {

bool sameEntry(const Entry& a, const Entry& b) {
    return a.firstName == b.firstName && a.lastName == b.lastName && a.password == b.password;
}

bool isRegistered(const Form1& form, const Entry& entry) {
    const UserTable& table = form.userTable();
    // Rows 1 to k-1 hold registered users; row k is the one complete writes next.
    for (int row = 1; row <= form.k() - 1; ++row) {
        if (sameEntry(entry,
                      {table.cell(row, 1).text(), table.cell(row, 2).text(), table.cell(row, 3).text()}))
            return true;
    }
    return false;
}

void startOver(Form1& form) {
    form.clearEntry();
    form.setFocus(form.Text1);
}

void countEntry(Form1& form) {
    form.setNumTries(static_cast<std::int16_t>(form.NumTries() - 1));
    // The bar shows the entries taken: with TotalTries 8, the first entry takes NumTries from 10
    // to 9 and the bar to 8 + 2 - 9 = 1.
    form.ProgressBar1.setValue(form.TotalTries() + 2 - form.NumTries());
}

// Why the first entry's words cannot become a user row, if they cannot.
const char* unstorableReason(const Entry& entry) {
    // Words are checked in the order first name, last name, password, and the first failure found
    // is the reason returned.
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

void firstEntry(Form1& form, const Entry& entry) {
    MessageBox& messageBox = form.platform().messageBox;
    // Stored before the checks, so a refused first entry still replaces the registration. NumTries
    // is unchanged, though, so the next entry is again a first one.
    form.registration() = entry;
    const bool tooShort = characterCount(entry.firstName) < 2 || characterCount(entry.lastName) < 2 ||
                          characterCount(entry.password) < 2;
    if (tooShort) {
        messageBox.show("You did not put an entry (or an entry longer than 1 letter) in each box",
                        Buttons::OK, Icon::Exclamation, "Error in Entries");
        startOver(form);
        return;
    }
    if (const char* reason = unstorableReason(entry)) {
        messageBox.show(std::string(reason) + lineBreak + "Please choose another entry.", Buttons::OK,
                        Icon::Exclamation, "Error in Entries");
        startOver(form);
        return;
    }
    if (isRegistered(form, entry)) {
        messageBox.show("A user already exists with this name and password.", Buttons::OK, Icon::None,
                        "'User Exists' Error");
        startOver(form);
        return;
    }
    // Only a first entry that passes all three checks is counted.
    countEntry(form);
    startOver(form);
}

void complete(Form1& form) {
    Screens& screens = form.screens();
    form.ProgressBar1.setVisible(false);
    form.ProgressBar1.setValue(0);
    screens.form2.hide();
    const int row = form.k();
    UserTable& table = form.userTable();
    table.cell(row, 1) = form.registration().firstName;
    table.cell(row, 2) = form.registration().lastName;
    table.cell(row, 3) = form.registration().password;
    form.cellCursor() = UserTable::firstSignatureCell;
    // calcWord runs on the three timing tables in word order, and the end marker goes wherever
    // cellCursor stands after them.
    for (int field = 1; field <= 3; ++field)
        form.calcWord(form.timingTable(field));
    table.cell(row, form.cellCursor()) = UserTable::endMarker;
    form.setK(static_cast<std::int16_t>(form.k() + 1));
    form.platform().messageBox.show("You are successfully registered", Buttons::OK, Icon::None,
                                    "Registration");
    form.setFocus(form.Text1);
    form.hide();
    form.clearEntry();
    // k is 2 only right after row 1 has been written, so only the first user's registration leads
    // to form4.
    if (form.k() == 2)
        screens.form4.show();
    else
        screens.form2.show();
}

} // namespace

void acceptRegistrationEntry(Form1& form, const Entry& entry) {
    const int firstEntryCount = form.TotalTries() + 2;
    if (form.NumTries() == firstEntryCount) {
        firstEntry(form, entry);
        return;
    }
    // An entry taken while NumTries is above its starting value is discarded without a message.
    if (form.NumTries() > firstEntryCount) {
        startOver(form);
        return;
    }
    // A mismatch is not counted, so NumTries stays where it was and the same entry must be made
    // again.
    if (sameEntry(entry, form.registration()))
        countEntry(form);
    else
        form.platform().messageBox.show("Error in entries ", Buttons::OK, Icon::Exclamation, "Error Message");
    if (form.NumTries() != 0) {
        startOver(form);
        return;
    }
    complete(form);
}

} // namespace quillet
