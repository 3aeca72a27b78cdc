/*
 * Drives a whole Program run over a FakePlatform, registering a user and leaving through Exit. It
 * checks what the save at exit does to the users file, its kept backups and the settings store.
 * registerAndExit clicks and types through the screens in a fixed order, times each key with the
 * fake counter, and can hand the administration screen to a callback first. Each test seeds the
 * fake's files, failures, settings and queued answers, runs the program, then inspects the
 * messages shown, the files left and whether the run ended.
 */
#include "FakePlatform.h"
#include "core/screens/Program.h"
#include "core/store/CellCipher.h"
#include "core/store/UsersFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

using namespace quillet;
using quillet::testing::FakePlatform;

namespace {

// A run that registers one user with two timed entries and leaves through the
// users menu's Exit Program, answering Yes to saving.
class SaveAtExit : public ::testing::Test {
protected:
    // Every run starts with tries stored as 2, so a save that leaves tries alone writes 2 back.
    void SetUp() override { fake.settings.values["Form4.tries/Text"] = "2"; }

    void startAndRegister() {
        program.start();
        registerAndExit();
    }

    // Registers Ann, leaves the administration screen (after `administer`) and exits.
    void registerAndExit(const std::function<void(AdministrationScreen&)>& administer = {}) {
        program.click(program.form5(), program.form5().Enter);
        Form1& form1 = program.form1();
        for (int entry = 0; entry < 4; ++entry) {
            for (TextBox* box : {&form1.Text1, &form1.Text2, &form1.Text3}) {
                for (char c : std::string("Ann")) {
                    // Each key comes one million counter ticks after the one before, so every
                    // interval in the entries is the same.
                    fake.counter.advance(1'000'000);
                    // The key code is the upper-case letter and the text is the character as
                    // typed.
                    program.keyDown(form1, *box, std::toupper(c), std::string(1, c));
                }
            }
            program.click(form1, form1.AcceptBut);
        }
        // The callback runs while the administration screen is up, before Command1 leaves it.
        if (administer)
            administer(program.form4());
        program.click(program.form4(), program.form4().Command1);
        // This Yes is queued after any answer the test queued before the run.
        fake.answers.queue(Answer::Yes);
        program.click(program.form2(), program.form2().Exit);
    }

    FakePlatform fake;
    Platform platform = fake.platform();
    Program program{platform};
};

} // namespace

TEST_F(SaveAtExit, AFailedSaveSaysWhyAndLeavesThePreviousFileWhole) {
    // The users file exists but is empty, and every write to it fails with the fake's no-space
    // reason.
    fake.files.files[usersFileName] = "";
    fake.files.failingWrites.insert(usersFileName);
    fake.answers.queue(Answer::Yes);
    startAndRegister();

    ASSERT_FALSE(fake.answers.shown.empty());
    EXPECT_EQ(fake.answers.shown.back().title, "File Error");
    EXPECT_NE(fake.answers.shown.back().prompt.find("\"Users.quillet\""), std::string::npos);
    EXPECT_NE(fake.answers.shown.back().prompt.find("No space left on device"), std::string::npos);
    // The empty file is left as it was, and the stored tries value is unchanged.
    EXPECT_EQ(fake.files.files[usersFileName], "");
    EXPECT_EQ(fake.settings.values["Form4.tries/Text"], "2");
    EXPECT_TRUE(fake.end.ended);
}

TEST_F(SaveAtExit, AUsersFileThatCouldNotBeReadIsKeptBesideTheNewOne) {
    const std::string damaged = "not a users file\r\n";
    fake.files.files[usersFileName] = damaged;
    // Since .bak is taken, the damaged file must go to the next free name, .bak2, and the older
    // backup is left alone.
    fake.files.files["Users.quillet.bak"] = "an older backup";
    fake.answers.queue(Answer::Yes);
    startAndRegister();

    // The damaged file is reported once at start, and again at exit where the message names the
    // copy it was kept as.
    EXPECT_EQ(fake.answers.shown.front().title, "Initialization");
    EXPECT_EQ(fake.answers.shown[1].title, "File Error");
    EXPECT_EQ(fake.files.files["Users.quillet.bak"], "an older backup");
    EXPECT_EQ(fake.files.files["Users.quillet.bak2"], damaged);
    EXPECT_NE(fake.answers.shown.back().prompt.find("\"Users.quillet.bak2\""), std::string::npos);
    const auto rows = usersfile::read(fake.files.files[usersFileName]);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0][0], "Ann");
}

TEST_F(SaveAtExit, ABackupThatCannotBeWrittenStopsTheSave) {
    // An unterminated quote makes the file unreadable, so the save must keep it as a backup before
    // replacing it.
    const std::string damaged = "\"x\r\n";
    fake.files.files[usersFileName] = damaged;
    // The backup write fails, so the users file is not replaced.
    fake.files.failingWrites.insert("Users.quillet.bak");
    fake.answers.queue(Answer::Yes);
    startAndRegister();

    EXPECT_EQ(fake.files.files[usersFileName], damaged);
    EXPECT_EQ(fake.answers.shown.back().title, "File Error");
    EXPECT_TRUE(fake.end.ended);
}

TEST_F(SaveAtExit, AMissingUsersFileNeedsNoBackup) {
    fake.answers.queue(Answer::Yes);
    startAndRegister();
    // With no earlier file, the save asks its question and writes without keeping anything.
    EXPECT_EQ(fake.files.files.count("Users.quillet.bak"), 0u);
    EXPECT_EQ(fake.answers.shown.back().prompt,
              "Do you wish to save the electronic signatures of these Users?");
    ASSERT_TRUE(usersfile::read(fake.files.files[usersFileName]));
}

TEST_F(SaveAtExit, AUsersFileThatStillCannotBeReadIsNotSavedOver) {
    fake.files.files[usersFileName] = "three users";
    // The file can be read neither at start nor at exit, so it can be neither loaded nor kept, and
    // the save leaves it in place.
    fake.files.unreadable.insert(usersFileName);
    fake.answers.queue(Answer::Yes);
    startAndRegister();

    EXPECT_EQ(fake.files.files[usersFileName], "three users");
    EXPECT_EQ(fake.files.files.count("Users.quillet.bak"), 0u);
    EXPECT_EQ(fake.answers.shown.back().title, "File Error");
    EXPECT_NE(fake.answers.shown.back().prompt.find("Permission denied"), std::string::npos);
}

TEST_F(SaveAtExit, TheFiveSettingsAreSavedInOneGo) {
    // Answering No skips the users save, yet all five settings are written in a single store save.
    fake.answers.queue(Answer::No);
    startAndRegister();
    EXPECT_EQ(fake.settings.saves, 1);
    const std::map<std::string, std::string> saved{{"Form4.tries/Text", "2"},
                                                   {"Form4.shutdown/Text", "8"},
                                                   {"Form4.warning/Text", "4"},
                                                   {"Form4.Slider1/Value", "4"},
                                                   {"Form4.Learn/Value", "0"}};
    EXPECT_EQ(fake.settings.values, saved);
}

TEST_F(SaveAtExit, SettingsThatCouldNotBeSavedAreReportedAndTheProgramStillEnds) {
    // The fake settings store fails every save with this reason.
    fake.settings.failure = "Is a directory";
    fake.answers.queue(Answer::No);
    startAndRegister();

    const auto& last = fake.answers.shown.back();
    EXPECT_EQ(last.title, "Settings Error");
    EXPECT_EQ(last.prompt, "The settings could not be saved in \"settings.ini\": Is a directory\r\n"
                           "The settings as they were before have been left unchanged.");
    EXPECT_EQ(last.icon, Icon::Stop);
    // Only the entry that SetUp put there remains, because nothing was written.
    EXPECT_EQ(fake.settings.values.size(), 1u);
    EXPECT_TRUE(fake.end.ended);
}

// A copy in another folder shares the settings store and saved after this run
// started: a setting this run did not change is stored as it stands in the
// store at the exit; one it changed is stored as this run left it.
TEST_F(SaveAtExit, AnotherCopysLaterSettingsSurviveWhereThisRunChangedNothing) {
    fake.answers.queue(Answer::No);
    program.start();
    // These values play a later save by another copy, made after this run loaded its settings.
    fake.settings.values["Form4.warning/Text"] = "6";
    fake.settings.values["Form4.Slider1/Value"] = "9";
    fake.settings.values["Form4.shutdown/Text"] = "12";
    fake.settings.values["Form4.tries/Text"] = "many"; // loads as the default, as at a start
    fake.settings.values["Form4.Learn/Value"] = "1";
    registerAndExit([&](AdministrationScreen& form4) {
        // Of the settings, only shutdown differs at exit from what this run loaded, so only
        // shutdown overrides the store. Warning is back at its loaded 4.
        program.setText(form4, form4.shutdown, "7");
        program.setText(form4, form4.warning, "5");
        program.setText(form4, form4.warning, "4"); // changed and put back: not a change
    });
    // This run left tries unchanged, and the store's "many" loads as the default, so tries is
    // written as 8.
    const std::map<std::string, std::string> saved{{"Form4.tries/Text", "8"},
                                                   {"Form4.shutdown/Text", "7"},
                                                   {"Form4.warning/Text", "6"},
                                                   {"Form4.Slider1/Value", "9"},
                                                   {"Form4.Learn/Value", "1"}};
    EXPECT_EQ(fake.settings.values, saved);
}

TEST_F(SaveAtExit, TheSliderThisRunMovedWinsOverAnotherCopysLaterPosition) {
    fake.answers.queue(Answer::No);
    program.start();
    fake.settings.values["Form4.Slider1/Value"] = "9";
    fake.settings.values["Form4.warning/Text"] = "6";
    // Moving the slider to 2 is a change by this run, so it is saved over the store's 9.
    registerAndExit([&](AdministrationScreen&) { program.slide(2); });
    EXPECT_EQ(fake.settings.values["Form4.Slider1/Value"], "2");
    EXPECT_EQ(fake.settings.values["Form4.warning/Text"], "6");
    // Tries is saved as SetUp stored it, since neither this run nor the store changed it.
    EXPECT_EQ(fake.settings.values["Form4.tries/Text"], "2");
}
