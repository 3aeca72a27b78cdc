// quillet-script killed at every point of a save (a kill shim, KillShim.cpp,
// loaded with LD_PRELOAD), and run on a real disk that is full: the users file
// is always whole, old or new; the settings are all old or all new; a file left
// half-way by a killed save is never read, and the next start removes it; the
// next start is not held up. And two copies in two folders that share one
// settings file, as two copies of the program share the user's own settings
// store: the copy that exits later keeps what the other saved in between, where
// it changed nothing.
#include "support/TinyDisk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const fs::path cases = QUILLET_SCRIPT_CASES;

std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    ASSERT_TRUE(file.flush()) << path;
}

struct ScriptRun {
    bool killed = false;
    int exitStatus = -1;
    std::string transcript;
    double seconds = 0;
};

// Runs quillet-script on script in folder, with the kill shim when killAt > 0.
ScriptRun runScript(const fs::path& folder, const std::string& script, const std::string& watch = {},
                    long killAt = 0) {
    // The script and the transcript live apart from the folder, which may be a full disk.
    const fs::path side = fs::temp_directory_path() / ("quillet-fault-run-" + std::to_string(::getpid()));
    fs::create_directories(side);
    writeFile(side / "script.qs", script);
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.emplace_back(*variable);
    if (killAt > 0) {
        environment.push_back(std::string("LD_PRELOAD=") + QUILLET_KILL_SHIM);
        environment.push_back("QUILLET_KILL_WATCH=" + watch);
        environment.push_back("QUILLET_KILL_AT=" + std::to_string(killAt));
    }
    std::vector<char*> environmentPointers;
    for (std::string& variable : environment)
        environmentPointers.push_back(variable.data());
    environmentPointers.push_back(nullptr);

    const std::string transcriptFile = (side / "transcript.out").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, transcriptFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const std::string program = QUILLET_SCRIPT_PROGRAM;
    const std::string settings = (folder / "settings.ini").string();
    const std::string scriptFile = (side / "script.qs").string();
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--settings"),
                         const_cast<char*>(settings.c_str()), const_cast<char*>(scriptFile.c_str()), nullptr};

    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environmentPointers.data());
    int status = 0;
    if (spawned == 0)
        waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    fs::current_path(previous);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << program;

    ScriptRun run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.transcript = fileText(side / "transcript.out");
    run.seconds = std::chrono::duration<double>(end - start).count();
    return run;
}

// Registers a fourth user (Tries 2) beside the three of the users file and
// leaves through Exit Program, saving the users; the settings are saved too.
const std::string registerAndSave = R"(answer Yes
click Enter
click Register
type Text1 Zed
key Text1 Enter
type Text2 Kay
key Text2 Enter
type Text3 pass11
key Text3 Enter
click AcceptBut
type Text1 Zed
key Text1 Enter
type Text2 Kay
key Text2 Enter
type Text3 pass11
key Text3 Enter
click AcceptBut
type Text1 Zed 0.1
key Text1 Enter
type Text2 Kay 0.1
key Text2 Enter
type Text3 pass11 0.1
key Text3 Enter
click AcceptBut
type Text1 Zed 0.2
key Text1 Enter
type Text2 Kay 0.2
key Text2 Enter
type Text3 pass11 0.2
key Text3 Enter
click AcceptBut
answer Yes
click Exit
)";

// The default administrator entry opens the administration screen; all four
// settings change, and Exit Program saves them (not the users).
const std::string changeTheSettings = R"(answer Yes
click Enter
click Login
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
set Tries 3
set warning 2
set shutdown 5
slide 7
click Command1
answer No
click Exit
)";

const std::string nextStart = "answer Yes\nclick Enter\ndump\n";

const std::string oldSettings =
    "[Form4.tries]\nText=2\n\n[Form4.shutdown]\nText=8\n\n[Form4.warning]\nText=4\n\n"
    "[Form4.Slider1]\nValue=4\n";

// The settings as the next start shows them.
std::string shownSettings(const std::string& transcript) {
    std::string settings;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Form4.", 0) == 0)
            settings += line + " ";
    return settings;
}

class KilledSave : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("quillet-killed-save-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void seed() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(cases / "three-users.users", folder / "Users.quillet");
        writeFile(folder / "settings.ini", oldSettings);
    }

    // What killing a save at each of its calls in turn left.
    struct Kills {
        long points = 0;
        int oldSeen = 0;
        int newSeen = 0;
        double slowestNextStart = 0;
    };

    // Runs the script killed at the first call after the watched file's creation,
    // then at the second, and so on until a run is not killed. After each kill,
    // check(killAt, kills) looks at what was left and tells whether it was the old state.
    template <typename Check>
    Kills killAtEveryPoint(const std::string& script, const std::string& watch, Check check) {
        Kills kills;
        for (long killAt = 1; killAt <= mostPoints; ++killAt) {
            seed();
            const ScriptRun killed = runScript(folder, script, watch, killAt);
            if (!killed.killed) {
                EXPECT_EQ(killed.exitStatus, 0);
                break;
            }
            kills.points = killAt;
            bool leftOld = false;
            check(killAt, leftOld, kills.slowestNextStart);
            if (HasFatalFailure())
                return kills;
            (leftOld ? kills.oldSeen : kills.newSeen)++;
        }
        EXPECT_GE(kills.points, 5) << "the kill shim saw too few calls: is it loaded?";
        EXPECT_LT(kills.points, mostPoints);
        EXPECT_GT(kills.oldSeen, 0);
        EXPECT_GT(kills.newSeen, 0);
        return kills;
    }

    static constexpr long mostPoints = 200;
    fs::path folder;
};

// A copy of the driver in its folder, reading its script from a pipe.
class RunningCopy {
public:
    RunningCopy(const fs::path& folder, const fs::path& settings) : m_transcript(folder / "transcript.out") {
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_transcript.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        const std::string program = QUILLET_SCRIPT_PROGRAM;
        const std::string settingsFile = settings.string();
        char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--settings"),
                             const_cast<char*>(settingsFile.c_str()), nullptr};
        EXPECT_EQ(posix_spawn(&m_child, program.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[0]);
        m_script = pipeEnds[1];
    }

    // Waits until the copy has started: its first transcript line shows the welcome screen.
    bool started() const {
        for (int wait = 0; wait < 1000; ++wait) {
            if (fileText(m_transcript).find("show Form5") != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Gives the rest of the script and waits for the copy's end; its exit status.
    int finish(const std::string& script) {
        EXPECT_EQ(::write(m_script, script.data(), script.size()), static_cast<ssize_t>(script.size()));
        ::close(m_script);
        int status = 0;
        EXPECT_EQ(::waitpid(m_child, &status, 0), m_child);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string transcript() const { return fileText(m_transcript); }

private:
    fs::path m_transcript;
    pid_t m_child = 0;
    int m_script = -1;
};

// Into the administration screen through the default administrator entry, the
// settings changed as given, back to the users menu and Exit Program, not saving the users.
std::string administerAndExit(const std::string& changes) {
    return "answer Yes\nclick Enter\nclick Login\nset Text1 tamberlinex\nset Text2 tamberlinex\n"
           "set Text3 tamberlinex\nclick AcceptBut\n" +
           changes + "click Command1\nanswer No\nclick Exit\n";
}

} // namespace

TEST_F(KilledSave, TheUsersFileIsAlwaysWholeOldOrNew) {
    seed();
    const std::string before = fileText(folder / "Users.quillet");
    const ScriptRun saved = runScript(folder, registerAndSave);
    ASSERT_EQ(saved.exitStatus, 0) << saved.transcript;
    const std::string after = fileText(folder / "Users.quillet");
    ASSERT_NE(before, after);

    const Kills kills = killAtEveryPoint(
        registerAndSave, "Users.quillet.saving-", [&](long killAt, bool& leftOld, double& slowestNextStart) {
            const std::string left = fileText(folder / "Users.quillet");
            ASSERT_TRUE(left == before || left == after)
                << "killed at call " << killAt << ": " << left.size() << " bytes";
            leftOld = left == before;

            // The next start reads the real file only and removes what the killed save
            // left, and a save after it works.
            const ScriptRun next = runScript(folder, nextStart);
            slowestNextStart = std::max(slowestNextStart, next.seconds);
            EXPECT_EQ(next.exitStatus, 0);
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                EXPECT_EQ(entry.path().filename().string().rfind("Users.quillet.saving-", 0),
                          std::string::npos)
                    << "killed at call " << killAt << ", left after the next start: " << entry.path();
            EXPECT_NE(next.transcript.find(left == before ? "k=4" : "k=5"), std::string::npos) << killAt;
            if (left == before) {
                EXPECT_EQ(runScript(folder, registerAndSave).exitStatus, 0);
                EXPECT_EQ(fileText(folder / "Users.quillet"), after) << killAt;
            }
        });
    std::printf("users file: killed at %ld points, old file left %d times, new file %d times; "
                "slowest next start %.3f s\n",
                kills.points, kills.oldSeen, kills.newSeen, kills.slowestNextStart);
}

TEST_F(KilledSave, TheSettingsAreAlwaysAllOldOrAllNew) {
    seed();
    const std::string oldShown = shownSettings(runScript(folder, nextStart).transcript);
    ASSERT_EQ(runScript(folder, changeTheSettings).exitStatus, 0);
    const std::string newShown = shownSettings(runScript(folder, nextStart).transcript);
    ASSERT_EQ(newShown, "Form4.Tries=3 Form4.warning=2 Form4.shutdown=5 Form4.Slider1=7 Form4.Learn=0 ");
    ASSERT_NE(oldShown, newShown);

    const Kills kills = killAtEveryPoint(
        changeTheSettings, "settings.ini.saving-", [&](long killAt, bool& leftOld, double& slowestNextStart) {
            const ScriptRun next = runScript(folder, nextStart);
            slowestNextStart = std::max(slowestNextStart, next.seconds);
            EXPECT_EQ(next.exitStatus, 0);
            const std::string shown = shownSettings(next.transcript);
            ASSERT_TRUE(shown == oldShown || shown == newShown)
                << "killed at call " << killAt << ": " << shown;
            leftOld = shown == oldShown;
            // A save after the killed one is not held up by anything it left.
            const ScriptRun again = runScript(folder, changeTheSettings);
            slowestNextStart = std::max(slowestNextStart, again.seconds);
            EXPECT_EQ(shownSettings(runScript(folder, nextStart).transcript), newShown) << killAt;
        });
    std::printf("settings: killed at %ld points, all old %d times, all new %d times; "
                "slowest next start or save %.3f s\n",
                kills.points, kills.oldSeen, kills.newSeen, kills.slowestNextStart);
}

// A disk with no room left: the save of the users file and of the settings fail,
// say so with the file and the reason, and leave both files as they were.
TEST(FullDisk, TheUsersFileAndTheSettingsStayAsTheyWereAndTheUserIsTold) {
    quillet::testing::TinyDisk disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot;
    const fs::path folder = disk.path;
    fs::copy_file(cases / "three-users.users", folder / "Users.quillet");
    writeFile(folder / "settings.ini", oldSettings);
    // Not one page is left: the folder's lock needs none, so the run goes on to the saves.
    disk.fillLeaving(0);

    const ScriptRun run = runScript(folder, registerAndSave);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.transcript.find(
                  "msgbox \"File Error\" \"The users file \\\"Users.quillet\\\" could not be saved: "
                  "No space left on device\\r\\nThe users file as it was before has been left "
                  "unchanged.\" OK stop -> OK"),
              std::string::npos)
        << run.transcript;
    EXPECT_NE(run.transcript.find("msgbox \"Settings Error\" \"The settings could not be saved in \\\"" +
                                  (folder / "settings.ini").string() + "\\\": No space left on device"),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(fileText(folder / "Users.quillet"), fileText(cases / "three-users.users"));
    EXPECT_EQ(fileText(folder / "settings.ini"), oldSettings);
}

TEST(TwoCopies, TheCopyThatExitsLaterKeepsTheSettingsTheOtherSavedWhereItChangedNothing) {
    const fs::path root = fs::temp_directory_path() / ("quillet-two-copies-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* folder : {"a", "b"}) {
        fs::create_directories(root / folder);
        fs::copy_file(cases / "three-users.users", root / folder / "Users.quillet");
    }
    const fs::path settings = root / "settings.ini";
    std::ofstream(settings) << "[Form4.warning]\nText=4\n\n[Form4.Slider1]\nValue=4\n";

    // The first copy starts (and reads the settings), then the second runs whole.
    RunningCopy first(root / "a", settings);
    ASSERT_TRUE(first.started()) << first.transcript();
    RunningCopy second(root / "b", settings);
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.finish(administerAndExit("set warning 6\nslide 9\n")), 0) << second.transcript();
    EXPECT_EQ(first.finish(administerAndExit("set shutdown 7\n")), 0) << first.transcript();

    EXPECT_EQ(fileText(settings),
              "[Form4.tries]\nText=8\n\n[Form4.shutdown]\nText=7\n\n[Form4.warning]\nText=6\n\n"
              "[Form4.Slider1]\nValue=9\n\n[Form4.Learn]\nValue=0\n");
    fs::remove_all(root);
}
