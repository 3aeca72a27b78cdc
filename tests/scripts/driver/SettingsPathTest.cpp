/*
 * Checks settingsPathRefusal. It turns down a --settings path that reaches, by any route, this
 * folder's users file, its lock, a kept copy or a save in progress, and says which one along with
 * the path as given. Other paths give no refusal. The fixture makes a fresh folder under /tmp,
 * enters its "here" folder holding those files, uses "elsewhere" for links, and restores the
 * previous current folder before removing everything.
 */
#include "script/SettingsPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using quillet::script::settingsPathRefusal;

namespace {

namespace fs = std::filesystem;

// A folder with a users file, its lock and kept copies, entered as the driver's current folder.
class SettingsPath : public ::testing::Test {
protected:
    // mkdtemp makes a folder that no other run shares. Each file gets its own name as its text.
    void SetUp() override {
        char name[] = "/tmp/quillet-settings-path-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        m_folder = name;
        m_previous = fs::current_path();
        fs::create_directory(m_folder / "here");
        fs::create_directory(m_folder / "elsewhere");
        fs::current_path(m_folder / "here");
        for (const char* file : {"Users.quillet", "Users.quillet.lock", "Users.quillet.bak", "settings.ini"})
            std::ofstream(file) << file;
    }
    void TearDown() override {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    fs::path m_folder;
    fs::path m_previous;
};

// Refusal is found through a hard link, a link into this folder, a dangling link whose target's
// name marks a kept copy, a linked folder and a path through "..". Only the bare name is said to
// be in this folder.
TEST_F(SettingsPath, TheUsersFileItsLockAndItsCopiesAreRefusedByAnyName) {
    fs::create_hard_link("Users.quillet", m_folder / "elsewhere" / "hard-link.ini");
    fs::create_symlink(m_folder / "here" / "Users.quillet.bak", m_folder / "elsewhere" / "link.ini");
    // Nothing exists at the target, so only its name makes it a kept copy.
    fs::create_symlink("Users.quillet.bak7", "dangling.ini");
    fs::create_directory_symlink(m_folder / "here", m_folder / "elsewhere" / "this-folder");
    const struct {
        std::string path;
        const char* named;
    } refused[] = {
        {"Users.quillet", "is Users.quillet, the users file in this folder"},
        {"./Users.quillet", "is Users.quillet, the users file"},
        {(m_folder / "here" / ".." / "here" / "Users.quillet").string(), "is Users.quillet, the users file"},
        {"Users.quillet.lock", "is Users.quillet.lock, the lock file of the users file"},
        {"Users.quillet.bak", "is Users.quillet.bak, a kept copy of the users file"},
        {"Users.quillet.bak3", "is Users.quillet.bak3, a kept copy"},
        {"Users.quillet.saving-abcdefgh", "is Users.quillet.saving-abcdefgh, a users file being saved"},
        {(m_folder / "elsewhere" / "hard-link.ini").string(), "is Users.quillet, the users file"},
        {(m_folder / "elsewhere" / "link.ini").string(), "is Users.quillet.bak, a kept copy"},
        {"dangling.ini", "is Users.quillet.bak7, a kept copy"},
        {(m_folder / "elsewhere" / "this-folder" / "Users.quillet.bak2").string(),
         "is Users.quillet.bak2, a kept copy"},
    };
    for (const auto& path : refused) {
        const std::optional<std::string> refusal = settingsPathRefusal(path.path);
        ASSERT_TRUE(refusal.has_value()) << path.path;
        // The message must begin with the option and the path exactly as given, followed by a
        // space.
        EXPECT_EQ(refusal->find("--settings " + path.path + " "), 0u) << *refusal;
        EXPECT_NE(refusal->find(path.named), std::string::npos) << *refusal;
        EXPECT_NE(refusal->find("the settings would overwrite it"), std::string::npos) << *refusal;
    }
}

// Allowed: another folder's users file, a kept-copy name reached in another folder, a name that
// only begins like the users file, and a path beneath a missing folder.
TEST_F(SettingsPath, OtherFilesAreTheSettingsFile) {
    std::ofstream(m_folder / "elsewhere" / "Users.quillet") << "another folder's users file";
    for (const std::string& path :
         {std::string("settings.ini"), std::string("new.ini"), std::string("Users.quillet.ini"),
          (m_folder / "elsewhere" / "Users.quillet").string(), std::string("../elsewhere/Users.quillet.bak"),
          std::string("missing-folder/Users.quillet")})
        EXPECT_EQ(settingsPathRefusal(path), std::nullopt) << path;
}

} // namespace
