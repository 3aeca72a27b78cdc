/*
 * Runs the entry screen, with one KeyCapture per text field. It times each keystroke and refuses
 * wrong lengths, arrow keys and editing keys by clearing the field. It hands an accepted entry to
 * registration when m_reg is 1, and to log-in otherwise. It also loads the users file into the
 * user table and saves it back, keeping an unreadable earlier file under a .bak name first. The
 * users menu and the welcome screen set TotalTries, NumTries, reg and k before showing it, and
 * load sets the counter frequency that keyDown and closeWord use.
 */
#include "shell/Form1.h"

#include "admin/SettingValues.h"
#include "auth/Enrollment.h"
#include "auth/Verification.h"
#include "capture/TypingSignature.h"
#include "shell/AboutBox.h"
#include "shell/UsersMenu.h"
#include "shell/WelcomeScreen.h"
#include "store/CellCipher.h"
#include "store/UsersFile.h"

namespace quillet {

namespace {

constexpr const char* lengthRefusalFirstName =
    "Error in entries - maximum number of characters allowed is 15 and minimum is 2. ";
constexpr const char* lengthRefusal = "Error in entries - maximum number of characters allowed is 15. ";

std::string twoLines(const std::string& first, const std::string& second) {
    return first + lineBreak + second;
}

} // namespace

Form1::Form1(Platform& platform, Screens& screens)
    : Form(FormId::Form1, "Form1", "Electronic Signature Registration", platform.screens),
      m_platform(platform), m_screens(screens) {
    for (Control* control : std::initializer_list<Control*>{&Label4, &Instruction, &Label1, &Text1, &Label2,
                                                            &Text2, &Label3, &Text3, &IgnoreLab, &AcceptLab,
                                                            &AcceptBut, &IgnoreBut, &ExitBut, &ProgressBar1})
        add(*control);
}

void Form1::load() {
    m_helpFile = WelcomeScreen::helpFileName;
    for (KeyCapture& capture : m_capture)
        capture.reset();
    m_counterFrequency = m_platform.counter.QueryPerformanceFrequency();
}

// Text1 to Text3 give 1 to 3; any other box gives 0, which onKeyDown passes on to Form.
int Form1::fieldIndex(const TextBox& box) const {
    if (&box == &Text1)
        return 1;
    if (&box == &Text2)
        return 2;
    if (&box == &Text3)
        return 3;
    return 0;
}

// The row is NumTries only while it lies in 1..TotalTries. For example, with TotalTries 5,
// NumTries 7 gives no row and NumTries 3 gives row 3.
std::optional<int> Form1::recordingRow() const {
    // Rows outside the timing table are never written, whatever the counters say.
    if (m_NumTries <= m_TotalTries && m_NumTries >= 1 && m_NumTries <= TimingTable::rows)
        return m_NumTries;
    return std::nullopt;
}

void Form1::refuseLength(int field) {
    m_platform.messageBox.show(field == 1 ? lengthRefusalFirstName : lengthRefusal, Buttons::OK,
                               Icon::Exclamation, "Error Message");
}

// Returns true only for a counted character. Every refusal shows its message and then empties the
// box.
bool Form1::onKeyDown(TextBox& box, int keyCode) {
    const int field = fieldIndex(box);
    if (field == 0)
        return Form::onKeyDown(box, keyCode);
    const std::int64_t now = m_platform.counter.QueryPerformanceCounter();
    // field is 1 to 3 here, so at(field - 1) picks that field's capture.
    KeyCapture& capture = m_capture.at(static_cast<std::size_t>(field - 1));
    switch (capture.keyDown(keyCode, now, recordingRow(), m_counterFrequency)) {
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
    // Only the three refusals break out of the switch to reach this line; every other outcome has
    // returned already.
    setText(box, "");
    return false;
}

// Focus arriving on Text2, Text3 or AcceptBut closes the word of the field before it. For example,
// moving from Text2 into Text3 closes the last-name word. A refused length empties that earlier
// field. Focus on any other control does nothing.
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
    if (capture.closeWord(recordingRow(), m_counterFrequency) == CloseOutcome::RefusedLength) {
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
    m_screens.form5.showHelp();
}

void Form1::menuAbout() {
    m_screens.about.show();
}

// Empties only the boxes; the timing is reset separately by the callers that need it.
void Form1::clearEntry() {
    setText(Text1, "");
    setText(Text2, "");
    setText(Text3, "");
}

void Form1::returnToUsersMenu() {
    setFocus(Text1);
    hide();
    m_screens.form2.show();
    clearEntry();
}

// The captures are reset too, so the discarded entry leaves no timing behind.
void Form1::IgnoreBut_Click() {
    clearEntry();
    for (KeyCapture& capture : m_capture)
        capture.reset();
    setFocus(Text1);
}

// m_k of 1 means no user is in the table, so the exit goes back to the welcome screen rather than
// the users menu.
void Form1::ExitBut_Click() {
    clearEntry();
    for (KeyCapture& capture : m_capture)
        capture.reset();
    ProgressBar1.setValue(0);
    ProgressBar1.setVisible(false);
    hide();
    if (m_k == 1)
        m_screens.form5.show();
    else
        m_screens.form2.show();
}

// m_reg 1 registers; any other value, 0 included, goes to log-in.
void Form1::AcceptBut_Click() {
    const Entry typed = entry();
    if (m_reg == 1)
        acceptRegistrationEntry(*this, typed);
    else
        acceptLogInEntry(*this, typed);
}

// A free row is checked before the tries setting. With 30 users m_k is 31, so registration is
// refused.
bool Form1::canStartRegistration() {
    if (m_k > UserTable::rows) {
        m_platform.messageBox.show(
            twoLines("All 30 places for users are in use.", "No further user can be registered."),
            Buttons::OK, Icon::Exclamation, "Registration");
        return false;
    }
    if (m_TotalTries < triesSetting.minimum || m_TotalTries > triesSetting.maximum) {
        m_platform.messageBox.show(twoLines(triesSetting.refusal, "The administrator can change it on the "
                                                                  "administration screen."),
                                   Buttons::OK, Icon::Exclamation, "Registration");
        return false;
    }
    return true;
}

void Form1::calcWord(TimingTable& wordArray) {
    quillet::calcWord(wordArray, m_TotalTries, m_userTable, m_k, m_cellCursor);
}

void Form1::validation(const std::int16_t& a) {
    validateSignature(*this, a);
}

void Form1::Encrypt(Cell& secret) {
    quillet::Encrypt(secret);
}

void Form1::Decrypt(Cell& secret) {
    quillet::Decrypt(secret);
}

// Any status other than Ok shows the file error. The unreadable file is marked for keeping only
// when the status is Failed. A file that does not parse is also marked. An empty file leaves the
// table and m_k as they were.
void Form1::updateUsers() {
    const auto fileError = [this] {
        m_platform.messageBox.show("No previous file of users was available.", Buttons::OK, Icon::None,
                                   "File Error");
    };
    const TextFiles::ReadResult file = m_platform.files.read(usersFileName);
    if (file.status != TextFiles::ReadResult::Status::Ok) {
        m_keepUnreadableUsersFile = file.status == TextFiles::ReadResult::Status::Failed;
        fileError();
        return;
    }
    const auto rows = usersfile::read(file.content);
    if (!rows) {
        m_keepUnreadableUsersFile = true;
        fileError();
        return;
    }
    m_keepUnreadableUsersFile = false;
    if (rows->empty())
        return;
    for (std::size_t row = 0; row < rows->size(); ++row) {
        const std::vector<std::string>& cells = (*rows)[row];
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            m_userTable.cell(static_cast<int>(row + 1), static_cast<int>(cell + 1)) = cells[cell];
    }
    // m_k becomes one past the loaded rows; for example, 4 rows give 5.
    m_k = static_cast<std::int16_t>(rows->size() + 1);
}

// When start-up marked the file unreadable, its current contents are first copied to a free backup
// name. If that copy fails, the users file is not written at all. The notice about the kept copy
// appears only after the new file was written. The table is saved with m_k - 1 rows.
void Form1::updateFile() {
    const auto saveFailed = [this](const std::string& file, const std::string& reason) {
        m_platform.messageBox.show("The users file \"" + file + "\" could not be saved: " + reason +
                                       lineBreak + "The users file as it was before has been left unchanged.",
                                   Buttons::OK, Icon::Stop, "File Error");
    };
    std::string backupName;
    if (m_keepUnreadableUsersFile) {
        const TextFiles::ReadResult unreadable = m_platform.files.read(usersFileName);
        if (unreadable.status == TextFiles::ReadResult::Status::Ok) {
            backupName = std::string(usersFileName) + ".bak";
            // The first free name wins. For example, with .bak and .bak2 present, the copy goes to
            // .bak3.
            for (int n = 2; m_platform.files.exists(backupName); ++n)
                backupName = std::string(usersFileName) + ".bak" + std::to_string(n);
            const TextFiles::WriteResult backup = m_platform.files.replace(backupName, unreadable.content);
            if (!backup.ok) {
                saveFailed(usersFileName, "its earlier contents could not be kept as \"" + backupName +
                                              "\": " + backup.error);
                return;
            }
        }
    }
    const TextFiles::WriteResult written =
        m_platform.files.replace(usersFileName, usersfile::write(m_userTable, m_k - 1));
    if (!written.ok) {
        saveFailed(usersFileName, written.error);
        return;
    }
    if (!backupName.empty()) {
        m_platform.messageBox.show("The users file that could not be read at start-up has been kept as \"" +
                                       backupName + "\".",
                                   Buttons::OK, Icon::None, "Saving Users Information");
    }
}

} // namespace quillet
