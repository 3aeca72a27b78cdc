#pragma once

#include "core/base/Result.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace quillet {

// quillet [--folder DIR] [Qt's options], or quillet --help | --version.
// Read before Qt is started, so that help and version need no display.
struct DesktopCommandLine {
    enum class Action { Run, ShowHelp, ShowVersion };
    Action action = Action::Run;
    // The folder of the users file as given; nothing for the current folder.
    std::optional<std::string> folder;
};

// Why the arguments do not fit the usage, naming the argument.
struct CommandLineError {
    std::string message;
};

// Qt's own options (-platform NAME, -style=NAME, -reverse...) are left to Qt.
std::variant<DesktopCommandLine, CommandLineError>
parseDesktopCommandLine(std::span<const std::string> arguments);

// The two lines of the usage, for a wrong command line, and the whole help text.
std::string desktopSynopsis();
std::string desktopUsage();

// The folder of --folder as a path: a leading ~ is the home folder, as a shell
// would expand it; a desktop entry's Exec line has no shell to do it.
// Nothing when ~ is used and HOME is not set.
std::optional<std::string> expandedFolder(const std::string& folder, const char* home);

// Makes the folder the current one, creating it (private to its owner) when it
// is missing; fails with why it cannot be used.
Result<void> enterFolder(const std::string& folder);

} // namespace quillet
