/*
 * Implements the entry screen, which registers a user over several timed entries and checks a
 * log-in against stored timings. Keys typed in the three fields go to one KeyCapture per field,
 * which times them into the row that recordingRow picks; moving focus past a field closes its
 * word. Accept Entry sends the typed entry either through the registration checks, counted on the
 * progress bar until the session count reaches 0, or through the log-in lookup and signature
 * validation, where rejections escalate. All moves to other screens go through the ScreenFlow.
 */
#include "core/screens/Form1.h"

#include "core/auth/Enrollment.h"
#include "core/auth/Escalation.h"
#include "core/auth/Verification.h"
#include "core/screens/EntryMessages.h"

namespace quillet {

namespace {

constexpr const char* lengthRefusalFirstName =
    "Error in entries - maximum number of characters allowed is 15 and minimum is 2. ";
constexpr const char* lengthRefusal = "Error in entries - maximum number of characters allowed is 15. ";
constexpr const char* registrationInstruction =
    "Continue making entries until the program informs you that you are registered";

std::string twoLines(const std::string& first, const std::string& second) {
    return first + lineBreak + second;
}

} // namespace

Form1::Form1(Platform& platform, ScreenFlow& flow, const SettingsInEffect& settings)
    : Form(FormId::Form1, "Form1", "Electronic Signature Registration", platform.screens),
      m_platform(platform), m_flow(flow), m_settings(settings), m_usersFile(platform.files) {
    for (Control* control : std::initializer_list<Control*>{&Label4, &Instruction, &Label1, &Text1, &Label2,
                                                            &Text2, &Label3, &Text3, &IgnoreLab, &AcceptLab,
                                                            &AcceptBut, &IgnoreBut, &ExitBut, &ProgressBar1})
        add(*control);
}

// Each load starts all three fields with empty timings and reads the counter's rate once; every
// later keyDown and closeWord call is passed this rate.
void Form1::load() {
    for (KeyCapture& capture : m_capture)
        capture.reset();
    m_ticksPerSecond = m_platform.counter.ticksPerSecond();
}

// Maps a text box to field 1, 2 or 3, or to 0 for any other box; 0 means the key is not timed and
// goes to the base form.
int Form1::fieldIndex(const TextBox& box) const {
    if (&box == &Text1)
        return 1;
    if (&box == &Text2)
        return 2;
    if (&box == &Text3)
        return 3;
    return 0;
}

// A row is returned only if the try count is at least 1 and within both TotalTries and the table's
// rows. For example, NumTries 3 with TotalTries 5 records into row 3, while NumTries 0 records
// nothing.
std::optional<int> Form1::recordingRow() const {
    // Rows outside the timing table are never written, whatever the counters say.
    const std::int16_t row = m_session.NumTries();
    if (row <= m_settings.TotalTries() && row >= 1 && row <= TimingTable::rows)
        return row;
    return std::nullopt;
}

void Form1::refuseLength(int field) {
    m_platform.messageBox.show(field == 1 ? lengthRefusalFirstName : lengthRefusal, Buttons::OK,
                               Icon::Exclamation, "Error Message");
}

// Returning true lets the character through. Every refusal falls out of the switch and empties the
// box, so a refused key also discards what was already typed in that field.
bool Form1::onKeyDown(TextBox& box, int keyCode) {
    const int field = fieldIndex(box);
    if (field == 0)
        return Form::onKeyDown(box, keyCode);
    const std::int64_t now = m_platform.counter.ticks();
    KeyCapture& capture = m_capture.at(static_cast<std::size_t>(field - 1));
    switch (capture.keyDown(keyCode, now, recordingRow(), m_ticksPerSecond)) {
    case KeyOutcome::NotCounted:
        return false;
    case KeyOutcome::Character:
        return true;
    case KeyOutcome::Enter:
        focusNext();
        return false;
    case KeyOutcome::RefusedLength:
        refuseLength(field);
        break;
    case KeyOutcome::RefusedArrow:
        m_platform.messageBox.show(twoLines("An invalid key (arrow key) was used.", "Entries ignored."),
                                   Buttons::OK, Icon::Exclamation, "Error");
        break;
    case KeyOutcome::RefusedEditing:
        m_platform.messageBox.show(twoLines("Backspace or delete was used.", "Entries ignored."), Buttons::OK,
                                   Icon::Exclamation, "Error");
        break;
    }
    setText(box, "");
    return false;
}

// When focus arrives on a control, the field before it has been left: Text2 closes field 1, Text3
// field 2 and AcceptBut field 3. Focus on Text1 or any other control closes nothing.
void Form1::onGotFocus(Control& control) {
    int previousField = 0;
    if (&control == &Text2)
        previousField = 1;
    else if (&control == &Text3)
        previousField = 2;
    else if (&control == &AcceptBut)
        previousField = 3;
    if (previousField == 0)
        return;
    KeyCapture& capture = m_capture.at(static_cast<std::size_t>(previousField - 1));
    // A word refused on length is emptied in its own box, not in the box that now has focus.
    if (capture.closeWord(recordingRow(), m_ticksPerSecond) == CloseOutcome::RefusedLength) {
        refuseLength(previousField);
        TextBox* fields[] = {&Text1, &Text2, &Text3};
        setText(*fields[previousField - 1], "");
    }
}

void Form1::click(Button& button) {
    if (&button == &AcceptBut)
        AcceptBut_Click();
    else if (&button == &IgnoreBut)
        IgnoreBut_Click();
    else if (&button == &ExitBut)
        ExitBut_Click();
}

void Form1::close() {
    ExitBut_Click();
}

void Form1::menuHelp() {
    m_flow.showHelp();
}

void Form1::menuAbout() {
    m_flow.showAbout();
}

// The bar's maximum is the number of entries, and countEntry shows entries minus the tries left.
// With 5 entries and 2 tries left, the bar stands at 3.
void Form1::startRegistration() {
    const int entries = m_settings.registrationEntries();
    m_session.beginRegistration(entries);
    ProgressBar1.setMaximum(entries);
    ProgressBar1.setVisible(true);
    Instruction.setCaption(registrationInstruction);
    // A registration after a log-in runs under its own caption again.
    setCaption("Electronic Signature Registration");
}

void Form1::startLogIn() {
    setCaption("Electronic Signature Validation");
    Instruction.setCaption("User information and your electronic signature will be validated.");
    m_session.beginLogIn();
}

void Form1::clearEntry() {
    setText(Text1, "");
    setText(Text2, "");
    setText(Text3, "");
}

// Focus goes to Text1 first; focus on Text1 closes no field, so leaving cannot raise a length
// refusal.
void Form1::returnToUsersMenu() {
    setFocus(Text1);
    m_flow.toUsersMenu(*this);
    clearEntry();
}

// Empties the fields and their timings but leaves the session count alone, so the ignored entry is
// not counted.
void Form1::IgnoreBut_Click() {
    clearEntry();
    for (KeyCapture& capture : m_capture)
        capture.reset();
    setFocus(Text1);
}

void Form1::ExitBut_Click() {
    clearEntry();
    for (KeyCapture& capture : m_capture)
        capture.reset();
    ProgressBar1.setValue(0);
    ProgressBar1.setVisible(false);
    m_flow.leaveEntryScreen();
}

// In register mode the fields are emptied whatever the check said. In log-in mode the lookup
// message comes first; then the default administrator goes on as row 0, an unknown user goes back
// to the users menu, and a found user goes to validation of its row.
void Form1::AcceptBut_Click() {
    const Entry typed = entry();
    if (m_session.mode() == EntryMode::Register) {
        const bool registered = acceptRegistrationEntry(typed);
        clearEntry();
        setFocus(Text1);
        if (registered)
            m_flow.afterRegistration();
        return;
    }
    const LogInLookup lookup = lookUpLogInEntry(*this, typed);
    tellLogInLookup(m_platform.messageBox, lookup);
    switch (lookup.kind) {
    case LogInLookup::Kind::DefaultAdministrator:
        clearEntry();
        m_flow.afterLogIn(0);
        break;
    case LogInLookup::Kind::NotFound:
        returnToUsersMenu();
        break;
    case LogInLookup::Kind::User:
        setFocus(Text1);
        validation(static_cast<std::int16_t>(lookup.row));
        break;
    }
}

// The first entry is kept in m_registration and read back through registration(). Registration
// completes only on an entry that leaves NumTries at 0 and is neither the first entry nor a
// surplus one.
bool Form1::acceptRegistrationEntry(const Entry& typed) {
    const RegistrationCheck check = checkRegistrationEntry(*this, typed);
    if (check.isFirstEntry())
        m_registration = typed;
    if (check.counted())
        countEntry();
    tellRegistrationCheck(m_platform.messageBox, check);
    if (check.isFirstEntry() || check.kind == RegistrationCheck::Kind::Surplus || m_session.NumTries() != 0)
        return false;
    registerUser();
    return true;
}

void Form1::countEntry() {
    m_session.countEntry();
    ProgressBar1.setValue(m_settings.registrationEntries() - m_session.NumTries());
}

// The row comes from nextRow before registerUser counts the user, so the new user is written into
// the row the count pointed to.
void Form1::registerUser() {
    ProgressBar1.setVisible(false);
    ProgressBar1.setValue(0);
    writeUserRow(*this, m_users.nextRow());
    m_users.registerUser();
    tellRegistered(m_platform.messageBox);
}

// A rejection is recorded before escalationAt runs, so the escalation sees the count including
// this attempt; an accepted signature resets the count.
void Form1::validation(const std::int16_t& a) {
    const LogInDecision decision = validateSignature(*this, a);
    if (decision == LogInDecision::Accepted)
        m_rejections.resetFailedTries();
    tellLogInDecision(m_platform.messageBox, decision);
    switch (decision) {
    case LogInDecision::Damaged:
        returnToUsersMenu();
        break;
    case LogInDecision::Accepted:
        clearEntry();
        m_flow.afterLogIn(a);
        break;
    case LogInDecision::Rejected: {
        m_rejections.recordRejection();
        const Escalation escalation = escalationAt(m_rejections.count(), m_settings);
        tellEscalation(m_platform.messageBox, escalation);
        if (escalation.shutDown) {
            m_flow.shutDown(*this);
            break;
        }
        clearEntry();
        m_flow.toUsersMenu(*this);
        break;
    }
    }
}

// A failed load and a missing file show the same message, and an empty file changes nothing. Cells
// are copied one-based, so rows[0][0] lands in cell (1,1), and the user count is set to the number
// of rows read.
void Form1::updateUsers() {
    const Result<std::optional<UsersFileStore::Rows>> loaded = m_usersFile.load();
    if (!loaded || !loaded.value()) {
        m_platform.messageBox.show("No previous file of users was available.", Buttons::OK, Icon::None,
                                   "File Error");
        return;
    }
    const UsersFileStore::Rows& rows = *loaded.value();
    if (rows.empty())
        return;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string>& cells = rows[row];
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            m_userTable.cell(static_cast<int>(row + 1), static_cast<int>(cell + 1)) = cells[cell];
    }
    m_users.load(static_cast<int>(rows.size()));
}

// A failed save shows the store's reason and says the earlier file is unchanged. A successful save
// shows a message only if the store kept an older file under a backup name.
void Form1::updateFile() {
    const Result<UsersFileStore::Saved> saved = m_usersFile.save(m_userTable, m_users.registered());
    if (!saved) {
        m_platform.messageBox.show("The users file \"" + std::string(usersFileName) +
                                       "\" could not be saved: " + saved.reason() + lineBreak +
                                       "The users file as it was before has been left unchanged.",
                                   Buttons::OK, Icon::Stop, "File Error");
        return;
    }
    const UsersFileStore::Saved::Kept kept = saved.value().kept;
    if (kept == UsersFileStore::Saved::Kept::Nothing)
        return;
    const char* which = kept == UsersFileStore::Saved::Kept::Unreadable
                            ? "The users file that could not be read at start-up"
                            : "The users file that was not loaded at start-up";
    m_platform.messageBox.show(std::string(which) + " has been kept as \"" + saved.value().backupName + "\".",
                               Buttons::OK, Icon::None, "Saving Users Information");
}

} // namespace quillet
