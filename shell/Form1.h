#pragma once

#include "capture/KeyCapture.h"
#include "shell/Form.h"
#include "shell/Screens.h"
#include "shell/UserTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// The three words of one entry, as typed.
struct Entry {
    std::string firstName;
    std::string lastName;
    std::string password;
};

// The entry screen. It owns the state that registration, log-in and the users
// file share: the public variables, the user table, the timing of the three fields.
class Form1 : public Form {
public:
    Form1(Platform& platform, Screens& screens);

    // Public variables, for the other screens.
    std::int16_t TotalTries() const { return m_TotalTries; }
    void setTotalTries(std::int16_t value) { m_TotalTries = value; }
    std::int16_t NumTries() const { return m_NumTries; }
    void setNumTries(std::int16_t value) { m_NumTries = value; }
    std::int16_t warning() const { return m_warning; }
    void setWarning(std::int16_t value) { m_warning = value; }
    std::int16_t shutdown() const { return m_shutdown; }
    void setShutdown(std::int16_t value) { m_shutdown = value; }
    std::int16_t reg() const { return m_reg; }
    void setReg(std::int16_t value) { m_reg = value; }
    std::int16_t k() const { return m_k; }
    void setK(std::int16_t value) { m_k = value; }
    double security() const { return m_security; }
    void setSecurity(double value) { m_security = value; }

    std::int16_t FailedTries() const { return m_FailedTries; }
    void setFailedTries(std::int16_t value) { m_FailedTries = value; }
    UserTable& userTable() { return m_userTable; }
    const UserTable& userTable() const { return m_userTable; }
    std::int16_t& cellCursor() { return m_cellCursor; }
    Entry& registration() { return m_registration; }
    TimingTable& timingTable(int field) { return m_capture.at(static_cast<std::size_t>(field - 1)).table(); }
    const TimingTable& timingTable(int field) const {
        return m_capture.at(static_cast<std::size_t>(field - 1)).table();
    }

    // Methods of the shared state.
    void calcWord(TimingTable& wordArray);
    void validation(const std::int16_t& a);
    void updateUsers();
    void updateFile();
    static void Encrypt(Cell& secret);
    static void Decrypt(Cell& secret);

    // Starts a registration when the table has a row for it and the number of
    // timed entries can be served; otherwise says why and returns false.
    bool canStartRegistration();

    void AcceptBut_Click();
    void clearEntry();
    // Hides the entry screen and returns to the users menu with empty fields.
    void returnToUsersMenu();
    Entry entry() const { return {Text1.text(), Text2.text(), Text3.text()}; }

    Platform& platform() { return m_platform; }
    Screens& screens() { return m_screens; }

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

protected:
    void load() override;
    bool onKeyDown(TextBox& box, int keyCode) override;
    void onGotFocus(Control& control) override;

private:
    int fieldIndex(const TextBox& box) const;
    std::optional<int> recordingRow() const;
    void refuseLength(int field);
    void IgnoreBut_Click();
    void ExitBut_Click();

    Platform& m_platform;
    Screens& m_screens;

    std::int16_t m_TotalTries = 0;
    std::int16_t m_NumTries = 0;
    std::int16_t m_warning = 0;
    std::int16_t m_shutdown = 0;
    std::int16_t m_reg = 0;
    std::int16_t m_k = 0;
    double m_security = 0;
    std::int16_t m_FailedTries = 0;

    UserTable m_userTable;
    std::int16_t m_cellCursor = 0;
    Entry m_registration;

    std::array<KeyCapture, 3> m_capture;
    std::int64_t m_counterFrequency = 0;
    std::string m_helpFile;
    // A users file that existed but could not be read is kept before it is replaced.
    bool m_keepUnreadableUsersFile = false;
};

} // namespace quillet
