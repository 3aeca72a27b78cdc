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
// file share: the entry session, the user count, the rejected log-ins, the user
// table and the timing of the three fields. The settings in effect it only reads.
class Form1 : public Form, public EntryForm {
public:
    Form1(Platform& platform, ScreenFlow& flow, const SettingsInEffect& settings);

    // Public variables, for the other screens and the scripted driver.
    std::int16_t TotalTries() const { return m_settings.TotalTries(); }
    std::int16_t NumTries() const { return m_session.NumTries(); }
    std::int16_t warning() const { return m_settings.warning(); }
    std::int16_t shutdown() const { return m_settings.shutdown(); }
    double security() const { return m_settings.security(); }
    std::int16_t FailedTries() const { return m_rejections.count(); }
    EntryMode entryMode() const { return m_session.mode(); }

    const SettingsInEffect& settingsInEffect() const override { return m_settings; }
    const EntrySession& session() const override { return m_session; }
    const UserCount& users() const override { return m_users; }
    UserTable& userTable() override { return m_userTable; }
    const UserTable& userTable() const override { return m_userTable; }
    const Entry& registration() const override { return m_registration; }
    TimingTable& timingTable(int field) override {
        return m_capture.at(static_cast<std::size_t>(field - 1)).table();
    }
    const TimingTable& timingTable(int field) const {
        return m_capture.at(static_cast<std::size_t>(field - 1)).table();
    }

    // Sets the screen up for a registration: its entries counted on the progress bar.
    void startRegistration();
    // Sets the screen up for a log-in: one entry.
    void startLogIn();

    // Methods of the shared state.
    void validation(const std::int16_t& a);
    void updateUsers();
    void updateFile();

    void AcceptBut_Click();
    void clearEntry();
    Entry entry() const { return {Text1.text(), Text2.text(), Text3.text()}; }

    Label Label4{"Label4", "Enter information below in your normal typing fashion", LayoutRole::Heading};
    Label Instruction{"Instruction"};
    Label Label1{"Label1", "First Name", LayoutRole::FieldLabel};
    TextBox Text1{"Text1", Label1};
    Label Label2{"Label2", "Last Name", LayoutRole::FieldLabel};
    TextBox Text2{"Text2", Label2};
    Label Label3{"Label3", "Password", LayoutRole::FieldLabel};
    TextBox Text3{"Text3", Label3, "A word 8 - 15 characters is recommended", '*'};
    Label IgnoreLab{"IgnoreLab", "If an error occurred in entry then press 'Ignore Entry'"};
    Label AcceptLab{"AcceptLab", "If entries are acceptable then press 'Accept Entry'."};
    Button AcceptBut{"AcceptBut", "Accept Entry", "Takes the three words typed as one entry"};
    Button IgnoreBut{"IgnoreBut", "Ignore Entry", "Empties the three fields; the entry does not count"};
    Button ExitBut{"ExitBut", "Exit", "Leaves the entry screen"};
    ProgressBar ProgressBar1{"ProgressBar1", "Entries made"};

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
    // Returns whether the entry completed the registration.
    bool acceptRegistrationEntry(const Entry& typed);
    void countEntry();
    // Writes the new user row and counts the user.
    void registerUser();
    std::optional<int> recordingRow() const;
    void refuseLength(int field);
    // Hides the entry screen and returns to the users menu with empty fields.
    void returnToUsersMenu();
    void IgnoreBut_Click();
    void ExitBut_Click();

    Platform& m_platform;
    ScreenFlow& m_flow;

    const SettingsInEffect& m_settings;
    EntrySession m_session;
    UserCount m_users;
    RejectedLogIns m_rejections;
    UserTable m_userTable;
    Entry m_registration;

    std::array<KeyCapture, 3> m_capture;
    std::int64_t m_ticksPerSecond = 0;
    UsersFileStore m_usersFile;
};

} // namespace quillet
