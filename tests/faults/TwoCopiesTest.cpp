// Two copies of quillet-script in two folders that share one settings file, as
// two copies of the program share the user's own settings store: the copy that
// exits later keeps what the other saved in between, where it changed nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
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
              "[Form4.Slider1]\nValue=9\n");
    fs::remove_all(root);
}
