// Who can read the users file, on real files: the file, the new file a save
// writes and every kept copy are private to their owner from the first byte,
// whatever the umask, as another local account finds when it tries to open them
// (setpriv to the unprivileged account 65534, when the tests run as root). And
// what is not a regular file is neither read as one nor replaced.
#include "platform/FileReplacement.h"
#include "platform/QtTextFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace quillet;
namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text, fs::perms permissions) {
    std::ofstream(path, std::ios::binary) << text;
    fs::permissions(path, permissions);
}

unsigned modeOf(const fs::path& path) {
    struct stat found {};
    EXPECT_EQ(::lstat(path.c_str(), &found), 0) << path;
    return found.st_mode & 07777;
}

// Whether the unprivileged account can open the file for reading.
bool anotherUserCanRead(const fs::path& path) {
    const std::string command =
        "setpriv --reuid=65534 --regid=65534 --clear-groups -- sh -c 'exec 3< \"$0\"' '" + path.string() +
        "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// A folder that everyone may enter, so that only each file's own permissions
// stand between it and another user; the umask lets every bit through.
class FilesOfTheFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousUmask = ::umask(0);
        folder =
            fs::temp_directory_path() / ("quillet-private-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all);
        m_previous = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(m_previous);
        fs::remove_all(folder);
        ::umask(m_previousUmask);
    }
    static bool asRootWithSetpriv(std::string& whyNot) {
        if (::geteuid() != 0)
            whyNot = "another account's view needs root, to switch to it with setpriv";
        else if (std::system("command -v setpriv >/dev/null") != 0)
            whyNot = "setpriv (util-linux) is not installed";
        return whyNot.empty();
    }

    fs::path folder;

private:
    fs::path m_previous;
    mode_t m_previousUmask = 022;
};

// The system's calls, which look at the new file as the first block goes in:
// its permissions then, and whether another user can open it.
class WatchedCalls : public PosixFileSystemCalls {
public:
    int createNew(const std::string& path, int& handle) override {
        m_saving = path;
        return PosixFileSystemCalls::createNew(path, handle);
    }
    int write(int handle, const char* data, std::size_t size, std::size_t& written) override {
        if (!watched) {
            watched = true;
            modeAtFirstWrite = modeOf(m_saving);
            readableByAnotherUser = anotherUserCanRead(m_saving);
        }
        return PosixFileSystemCalls::write(handle, data, size, written);
    }
    bool watched = false;
    unsigned modeAtFirstWrite = 0;
    bool readableByAnotherUser = true;

private:
    std::string m_saving;
};

const std::string users = "\"Kmp\"\r\n\"Vjg\"\r\n\"r{tu\"\r\n";

} // namespace

TEST_F(FilesOfTheFolder, ANewUsersFileIsItsOwnersOnlyFromTheFirstByte) {
    std::string whyNot;
    if (!asRootWithSetpriv(whyNot))
        GTEST_SKIP() << whyNot;
    WatchedCalls calls;
    ASSERT_TRUE(replaceFile(calls, "Users.quillet", users));
    ASSERT_TRUE(calls.watched);
    EXPECT_EQ(calls.modeAtFirstWrite, 0600u);
    EXPECT_FALSE(calls.readableByAnotherUser) << "the new file, while it was written";
    EXPECT_EQ(modeOf("Users.quillet"), 0600u);
    EXPECT_FALSE(anotherUserCanRead(folder / "Users.quillet"));
    EXPECT_TRUE(anotherUserCanRead(folder)) << "the folder itself is open to everyone";
}

// The permissions of a users file that exists are its owner's choice: a save
// keeps them, wider or narrower, and the new file is private until it is whole.
TEST_F(FilesOfTheFolder, AnExistingUsersFileKeepsItsOwnPermissions) {
    std::string whyNot;
    if (!asRootWithSetpriv(whyNot))
        GTEST_SKIP() << whyNot;
    for (const fs::perms permissions :
         {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read}) {
        writeFile("Users.quillet", "old", permissions);
        WatchedCalls calls;
        ASSERT_TRUE(replaceFile(calls, "Users.quillet", users));
        EXPECT_EQ(calls.modeAtFirstWrite, 0600u);
        EXPECT_FALSE(calls.readableByAnotherUser);
        EXPECT_EQ(modeOf("Users.quillet"), static_cast<unsigned>(permissions));
        EXPECT_EQ(fileText("Users.quillet"), users);
    }
}

// A kept copy, by a second name of the same file or, across file systems, by a
// copy: never readable by anyone who cannot read the file it keeps.
TEST_F(FilesOfTheFolder, AKeptCopyIsNoWiderThanTheFileItKeeps) {
    std::string whyNot;
    if (!asRootWithSetpriv(whyNot))
        GTEST_SKIP() << whyNot;
    const fs::path elsewhere = fs::path("/dev/shm") / folder.filename();
    fs::create_directories(elsewhere);
    writeFile(elsewhere / "Users.quillet", users, fs::perms::owner_read | fs::perms::owner_write);
    writeFile("Users.quillet", users, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(elsewhere / "Users.quillet", "Linked.quillet");

    QtTextFiles files;
    for (const char* kept : {"Users.quillet", "Linked.quillet"}) {
        const std::string copy = std::string(kept) + ".bak";
        const Result<TextFiles::Keeping> keeping = files.keep(kept, copy);
        ASSERT_TRUE(keeping && keeping.value() == TextFiles::Keeping::Kept)
            << kept << ": " << keeping.reason();
        EXPECT_EQ(fileText(copy), users) << kept;
        EXPECT_EQ(modeOf(copy), 0600u) << kept;
        EXPECT_FALSE(anotherUserCanRead(folder / copy)) << kept;
        EXPECT_FALSE(files.keep(kept, copy)) << "a name that is taken";
    }
    fs::remove_all(elsewhere);
}

// A pipe, a device or a folder is not read as a users file, and reading one
// never waits; a file larger than asked for is not read at all.
TEST_F(FilesOfTheFolder, OnlyARegularFileOfBoundedSizeIsRead) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    fs::create_symlink("/dev/zero", "zeros");
    fs::create_directory("folder");
    writeFile("large", std::string(1001, 'x'), fs::perms::owner_read | fs::perms::owner_write);
    writeFile("whole", std::string(1000, 'x'), fs::perms::owner_read | fs::perms::owner_write);

    QtTextFiles files;
    const std::pair<const char*, const char*> refused[] = {
        {"pipe", "it is a pipe, not a regular file"},
        {"zeros", "it is a device, not a regular file"},
        {"folder", "it is a folder, not a regular file"},
        {"large", "it is larger than 1000 bytes"},
    };
    for (const auto& [name, reason] : refused) {
        const Result<TextFiles::Content> read = files.read(name, 1000);
        EXPECT_FALSE(read) << name;
        EXPECT_EQ(read.reason(), reason);
    }
    const Result<TextFiles::Content> whole = files.read("whole", 1000);
    ASSERT_TRUE(whole && whole.value()) << whole.reason();
    EXPECT_EQ(whole.value()->size(), 1000u);
    const Result<TextFiles::Content> missing = files.read("missing", 1000);
    ASSERT_TRUE(missing) << missing.reason();
    EXPECT_EQ(missing.value(), std::nullopt);
}

// Outputs never replace a device, a pipe or a link to one: not a device node
// of the folder (made as root), not a link to /dev/null, not a link to a pipe
// as /proc/self/fd/1 often is; and a link to an open file that was removed
// makes no file of the name the system gives it.
TEST_F(FilesOfTheFolder, DevicesPipesAndLinksToThemAreNeverReplaced) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    fs::create_symlink("/dev/null", "null-link");
    fs::create_symlink("/proc/self/fd/" + std::to_string(pipeEnds[1]), "output-link");
    const bool deviceMade = ::mknod("null-device", S_IFCHR | 0666, makedev(1, 3)) == 0;
    // The system names an open file that was removed "NAME (deleted)", a name no file has.
    const int removed = ::open("removed", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(removed, 0);
    ::unlink("removed");
    fs::create_symlink("/proc/self/fd/" + std::to_string(removed), "removed-link");

    QtTextFiles files;
    for (const char* path : {"null-link", "output-link", "null-device", "removed-link"}) {
        if (std::string(path) == "null-device" && !deviceMade)
            continue;
        const Result<void> result = files.replace(path, "data");
        EXPECT_FALSE(result) << path;
        EXPECT_EQ(result.reason().rfind("it is a", 0), 0u) << path << ": " << result.reason();
    }
    EXPECT_TRUE(fs::is_symlink("null-link"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink("output-link"));
    if (deviceMade) {
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status("null-device")));
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    ::close(removed);
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_TRUE(entry.path().filename().string().find("-link") != std::string::npos ||
                    entry.path().filename() == "null-device")
            << "made by a replacement: " << entry.path();
}

// A users file that is a link is written through: the file at its end is
// replaced in its own folder, and the link stays.
TEST_F(FilesOfTheFolder, ALinkedUsersFileIsWrittenAtItsEnd) {
    fs::create_directory("data");
    writeFile("data/Users.quillet", "old", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("data/Users.quillet", "Users.quillet");
    const Result<void> result = QtTextFiles().replace("Users.quillet", users);
    ASSERT_TRUE(result) << result.reason();
    EXPECT_TRUE(fs::is_symlink("Users.quillet"));
    EXPECT_EQ(fileText("data/Users.quillet"), users);
    EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 1);
}

TEST_F(FilesOfTheFolder, OnlyLeftOverSavesOfThisFolderAreRemoved) {
    writeFile("Users.quillet.saving-0a1b2c3d", "half", fs::perms::owner_read | fs::perms::owner_write);
    writeFile("Users.quillet.saving-other", "mine", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory("Users.quillet.saving-z9y8x7w6");
    EXPECT_EQ(removeLeftOverSaves("Users.quillet"), 1);
    EXPECT_FALSE(fs::exists("Users.quillet.saving-0a1b2c3d"));
    EXPECT_TRUE(fs::exists("Users.quillet.saving-other"));
    EXPECT_TRUE(fs::is_directory("Users.quillet.saving-z9y8x7w6"));
}
