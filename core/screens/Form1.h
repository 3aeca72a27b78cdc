#pragma once

#include "core/auth/EntryForm.h"
#include "core/base/Form.h"
#include "core/base/PublicVariables.h"
#include "core/base/ScreenFlow.h"
#include "core/base/UserTable.h"
#include "core/capture/KeyCapture.h"
#include "core/store/UsersFileStore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// The entry screen. It owns the state that registration, log-in and the users
// file share: the public variables, the user table, the timing of the three fields.
class Form1 : public Form, public EntryForm {
public:
    Form1(Platform& platform, ScreenFlow& flow);

    // Public variables, for the other screens.
    std::int16_t TotalTries() const { return m_variables.TotalTries; }
    void setTotalTries(std::int16_t value) { m_variables.TotalTries = value; }
    std::int16_t NumTries() const { return m_variables.NumTries; }
    void setNumTries(std::int16_t value) { m_variables.NumTries = value; }
    std::int16_t warning() const { return m_variables.warning; }
    void setWarning(std::int16_t value) { m_variables.warning = value; }
    std::int16_t shutdown() const { return m_variables.shutdown; }
    void setShutdown(std::int16_t value) { m_variables.shutdown = value; }
    std::int16_t reg() const { return m_variables.reg; }
    void setReg(std::int16_t value) { m_variables.reg = value; }
    std::int16_t k() const { return m_variables.k; }
    void setK(std::int16_t value) { m_variables.k = value; }
    double security() const { return m_variables.security; }
    void setSecurity(double value) { m_variables.security = value; }
    std::int16_t FailedTries() const { return m_variables.FailedTries; }
    void setFailedTries(std::int16_t value) { m_variables.FailedTries = value; }

    PublicVariables& variables() override { return m_variables; }
    UserTable& userTable() override { return m_userTable; }
    const UserTable& userTable() const { return m_userTable; }
    std::int16_t& cellCursor() override { return m_cellCursor; }
    Entry& registration() override { return m_registration; }
    TimingTable& timingTable(int field) override {
        return m_capture.at(static_cast<std::size_t>(field - 1)).table();
    }
    const TimingTable& timingTable(int field) const {
        return m_capture.at(static_cast<std::size_t>(field - 1)).table();
    }
    ProgressBar& progress() override { return ProgressBar1; }
    MessageBox& messageBox() override { return m_platform.messageBox; }

    // Methods of the shared state.
    void calcWord(TimingTable& wordArray) override;
    void validation(const std::int16_t& a);
    void updateUsers();
    void updateFile();
    static void Encrypt(Cell& secret);
    static void Decrypt(Cell& secret);

    void AcceptBut_Click();
    void clearEntry();
    Entry entry() const { return {Text1.text(), Text2.text(), Text3.text()}; }

    Label Label4{"Label4", "Enter information below in your normal typing fashion"};
    Label Instruction{"Instruction"};
    Label Label1{"Label1", "First Name"};
    TextBox Text1{"Text1"};
    Label Label2{"Label2", "Last Name"};
    TextBox Text2{"Text2"};
    Label Label3{"Label3", "Password"};
    TextBox Text3{"Text3", "A word 8 - 15 characters is recommended", '*'};
    Label IgnoreLab{"IgnoreLab", "If an error occurred in entry then press 'Ignore Entry'"};
    Label AcceptLab{"AcceptLab", "If entries are acceptable then press 'Accept Entry'."};
    Button AcceptBut{"AcceptBut", "Accept Entry"};
    Button IgnoreBut{"IgnoreBut", "Ignore Entry"};
    Button ExitBut{"ExitBut", "Exit"};
    ProgressBar ProgressBar1{"ProgressBar1"};

    bool hasMenu() const override { return true; }
    void click(Button& button) override;
    void close() override;
    void menuHelp() override;
    void menuAbout() override;
    bool timesKeys(const TextBox& box) const override { return fieldIndex(box) != 0; }

protected:
    void load() override;
    bool onKeyDown(TextBox& box, int keyCode) override;
    void onGotFocus(Control& control) override;

private:
    int fieldIndex(const TextBox& box) const;
    std::optional<int> recordingRow() const;
    void refuseLength(int field);
    // Hides the entry screen and returns to the users menu with empty fields.
    void returnToUsersMenu();
    void IgnoreBut_Click();
    void ExitBut_Click();

    Platform& m_platform;
    ScreenFlow& m_flow;

    PublicVariables m_variables;
    UserTable m_userTable;
    std::int16_t m_cellCursor = 0;
    Entry m_registration;

    std::array<KeyCapture, 3> m_capture;
    std::int64_t m_ticksPerSecond = 0;
    std::string m_helpFile;
    UsersFileStore m_usersFile;
};

} // namespace quillet
