/*
 * Google Test cases for the desktop command line. They check which argument lists
 * parseDesktopCommandLine accepts and with what action and folder, and the message it gives for
 * each refusal. They also check how expandedFolder treats a tilde against a given HOME, and how
 * enterFolder makes and enters the folder. The last test works in its own folder under the
 * temporary directory and returns to the starting folder, because enterFolder changes the current
 * one.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillet;
using Arguments = std::vector<std::string>;
using Action = DesktopCommandLine::Action;

namespace {

// Gives "(accepted)" when parsing succeeds, so an argument list that should fail shows up as a
// message mismatch.
std::string errorOf(const Arguments& arguments) {
    const auto parsed = parseDesktopCommandLine(arguments);
    const auto* error = std::get_if<CommandLineError>(&parsed);
    return error != nullptr ? error->message : "(accepted)";
}

} // namespace

TEST(DesktopCommandLine, TakesAFolderHelpVersionAndQtsOwnOptions) {
    struct Case {
        Arguments arguments;
        Action action;
        std::optional<std::string> folder;
    };
    // Qt's own options pass through. -platform and -qwindowgeometry take the next argument as
    // their value, while -reverse and -widgetcount take none, and -platform and --platform both
    // work. --help after --version still shows help.
    const Case cases[] = {
        {{}, Action::Run, std::nullopt},
        {{"--folder", "~/Quillet"}, Action::Run, "~/Quillet"},
        {{"--folder=/tmp/q"}, Action::Run, "/tmp/q"},
        {{"--help"}, Action::ShowHelp, std::nullopt},
        {{"-h"}, Action::ShowHelp, std::nullopt},
        {{"--version"}, Action::ShowVersion, std::nullopt},
        {{"--version", "--help"}, Action::ShowHelp, std::nullopt},
        {{"-platform", "offscreen", "--folder", "q"}, Action::Run, "q"},
        {{"--platform", "xcb", "-style=fusion", "-reverse", "-stylesheet", "a.qss"},
         Action::Run,
         std::nullopt},
        {{"-qwindowgeometry", "640x480+0+0", "-widgetcount", "--help"}, Action::ShowHelp, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = parseDesktopCommandLine(c.arguments);
        const auto* commandLine = std::get_if<DesktopCommandLine>(&parsed);
        // The ASSERT stops at the first refused case and prints its arguments and message.
        ASSERT_NE(commandLine, nullptr)
            << testing::PrintToString(c.arguments) << ": " << errorOf(c.arguments);
        EXPECT_EQ(commandLine->action, c.action) << testing::PrintToString(c.arguments);
        EXPECT_EQ(commandLine->folder, c.folder) << testing::PrintToString(c.arguments);
    }
}

TEST(DesktopCommandLine, RefusesAnythingElseNamingTheArgument) {
    // Each message starts with the argument at fault. An empty --folder= counts as missing, and a
    // second --folder names the first value given.
    const std::pair<Arguments, std::string> cases[] = {
        {{"--frobnicate"}, "--frobnicate: unknown option"},
        {{"--help", "-x"}, "-x: unknown option"},
        {{"-"}, "-: unknown option"},
        {{"--versions"}, "--versions: unknown option"},
        {{"Users.quillet"}, "Users.quillet: quillet takes no file or other argument"},
        {{"--folder"}, "--folder: the folder is missing"},
        {{"--folder="}, "--folder: the folder is missing"},
        {{"--folder", "a", "--folder", "b"}, "--folder: one folder only (a was given first)"},
        {{"-platform"}, "-platform: a value is missing"},
    };
    for (const auto& [arguments, message] : cases)
        EXPECT_EQ(errorOf(arguments), message) << testing::PrintToString(arguments);
}

TEST(DesktopCommandLine, ATildeIsTheHomeFolderAsAShellWouldExpandIt) {
    // Only a leading ~ alone or followed by / is expanded, so ~ann and a tilde inside the path
    // stay as written. A path needing HOME gives nothing when HOME is unset or empty, while one
    // without a tilde needs no HOME.
    const std::tuple<std::string, const char*, std::optional<std::string>> cases[] = {
        {"~/Quillet", "/home/ann", "/home/ann/Quillet"},
        {"~", "/home/ann", "/home/ann"},
        {"/srv/Quillet", "/home/ann", "/srv/Quillet"},
        {"Quillet", nullptr, "Quillet"},
        {"a/~/b", "/home/ann", "a/~/b"},
        {"~ann/Quillet", "/home/ann", "~ann/Quillet"},
        {"~/Quillet", nullptr, std::nullopt},
        {"~/Quillet", "", std::nullopt},
    };
    for (const auto& [folder, home, expanded] : cases)
        EXPECT_EQ(expandedFolder(folder, home), expanded)
            << folder << " with HOME " << (home ? home : "unset");
}

TEST(DesktopCommandLine, TheFolderIsMadePrivateWhenMissingAndBecomesTheCurrentOne) {
    namespace fs = std::filesystem;
    const fs::path start = fs::current_path();
    const fs::path base = fs::temp_directory_path() / ("quillet-folder-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    std::ofstream(base / "a-file") << "x";

    EXPECT_TRUE(enterFolder((base / "Quillet").string()));
    EXPECT_EQ(fs::current_path(), base / "Quillet");
    struct stat made {};
    ASSERT_EQ(::stat((base / "Quillet").c_str(), &made), 0);
    // Only the owner may read, write or enter a folder that enterFolder makes.
    EXPECT_EQ(made.st_mode & 0777, 0700u);

    // An existing folder is used as it is.
    fs::permissions(base / "Quillet", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // Each call starts from the original folder, so the final check shows that the failing calls
    // leave the current folder alone.
    fs::current_path(start);
    EXPECT_TRUE(enterFolder((base / "Quillet").string()));
    EXPECT_EQ(fs::status(base / "Quillet").permissions() & fs::perms::group_read, fs::perms::group_read);

    fs::current_path(start);
    EXPECT_EQ(enterFolder((base / "a-file").string()).reason(),
              "the folder " + (base / "a-file").string() + " cannot be used: Not a directory");
    // A missing parent is not made, so the folder itself cannot be created.
    EXPECT_EQ(enterFolder((base / "missing" / "Quillet").string()).reason(),
              "the folder " + (base / "missing" / "Quillet").string() +
                  " cannot be made: No such file or directory");
    EXPECT_EQ(fs::current_path(), start);
    fs::remove_all(base);
}
