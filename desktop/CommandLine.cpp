/*
 * Reads the desktop command line before Qt starts, checks Qt's own options only for their shape,
 * and provides the usage texts, the expansion of ~ in the folder and the change into that folder.
 * The parser walks the arguments once, consuming the value of --folder or of a Qt option that
 * takes one, and stops at the first error.
 */
#include "desktop/CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

// The options that QApplication takes from the command line itself, with one
// dash or two. Some take a value, as the next argument or after "=".
constexpr std::array qtOptionsWithValue{"platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "qwindowicon",
                                        "qwindowtitle",
                                        "session",
                                        "display",
                                        "geometry",
                                        "title",
                                        "icon",
                                        "name",
                                        "style",
                                        "stylesheet",
                                        "qmljsdebugger"};
// Qt options that stand alone, without a value.
constexpr std::array qtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// Compares by content, since each const char* is compared with a string_view; an empty name
// matches no entry.
template <std::size_t size> bool listed(const std::array<const char*, size>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The name of a Qt option without its dashes and value, or an empty text.
std::string_view qtOptionName(std::string_view argument) {
    // A plain argument or a lone dash gives an empty name, which matches neither list and so ends
    // in one of the two errors below.
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    // E.g. "--style=fusion" and "-style" both give "style".
    return argument.substr(0, argument.find('='));
}

} // namespace

std::variant<DesktopCommandLine, CommandLineError>
parseDesktopCommandLine(std::span<const std::string> arguments) {
    DesktopCommandLine commandLine;
    const auto error = [](const std::string& message) { return CommandLineError{message}; };
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--help" || argument == "-h") {
            commandLine.action = DesktopCommandLine::Action::ShowHelp;
        } else if (argument == "--version") {
            // --version only replaces Run, so --help wins whichever of the two comes first.
            if (commandLine.action == DesktopCommandLine::Action::Run)
                commandLine.action = DesktopCommandLine::Action::ShowVersion;
        } else if (argument == "--folder" || argument.starts_with("--folder=")) {
            // A second --folder is refused even when it names the same folder.
            if (commandLine.folder)
                return error("--folder: one folder only (" + *commandLine.folder + " was given first)");
            if (argument != "--folder")
                commandLine.folder = argument.substr(std::strlen("--folder="));
            else if (++index < arguments.size())
                commandLine.folder = arguments[index];
            else
                return error("--folder: the folder is missing");
            // Catches both "--folder=" and an empty next argument.
            if (commandLine.folder->empty())
                return error("--folder: the folder is missing");
        } else if (const std::string_view name = qtOptionName(argument); listed(qtOptionsWithValue, name)) {
            // Without "=", the next argument is taken as the value whatever it is, so "-style
            // fusion" skips "fusion"; a value-taking option as the last argument is an error.
            if (argument.find('=') == std::string::npos && ++index == arguments.size())
                return error(argument + ": a value is missing");
        } else if (!listed(qtFlags, name)) {
            // name is still in scope from the condition above; e.g. "-x" is an unknown option and
            // "notes.txt" is refused as a file argument.
            return error(argument.starts_with("-") ? argument + ": unknown option"
                                                   : argument + ": quillet takes no file or other argument");
        }
    }
    // Qt's options are only checked here; nothing of them is recorded.
    return commandLine;
}

std::string desktopSynopsis() {
    return "Usage: quillet [--folder DIR]\n"
           "       quillet --help | --version\n";
}

std::string desktopUsage() {
    // Begins with the synopsis, so the short usage and the help agree.
    return desktopSynopsis() +
           "Quillet is a demonstration log-in program that knows a registered user by the rhythm of\n"
           "their typing as well as by name and password. It opens its windows on the desktop.\n"
           "\n"
           "  --folder DIR  keep the users file in DIR, created if missing; a leading ~ is your home\n"
           "                folder (the menu entry starts Quillet with --folder ~/Quillet)\n"
           "  --help        show this text\n"
           "  --version     show the version\n"
           "Qt's own options, such as -platform NAME or -style NAME, are passed on to Qt.\n"
           "\n"
           "Files:\n"
           "  Users.quillet       the registered users, enciphered, in the current folder or in DIR\n"
           "  Users.quillet.lock  held beside it while Quillet runs: one copy per folder\n"
           "  Users.quillet.bak   a users file that could not be read, kept before it is replaced\n"
           "  $XDG_CONFIG_HOME/Quillet/Quillet.ini (by default ~/.config/Quillet/Quillet.ini)\n"
           "                      the four administration settings\n"
           "\n"
           "Environment:\n"
           "  DISPLAY, WAYLAND_DISPLAY  the display to open the windows on\n"
           "  QT_QPA_PLATFORM          the Qt platform to use instead (for example offscreen)\n"
           "  QT_SCALE_FACTOR          a scale for every window (for example 1.5)\n"
           "  XDG_CONFIG_HOME          the folder of the settings (by default ~/.config)\n"
           "  HOME                     the home folder, for ~ in --folder\n"
           "\n"
           "Exit status: 0 the program was left; 1 no display, or the folder is in use by another copy\n"
           "or cannot be used; 2 a wrong command line.\n";
}

std::optional<std::string> expandedFolder(const std::string& folder, const char* home) {
    // Only a leading "~" on its own or followed by "/" is expanded; "~user/x" and all other paths
    // are returned unchanged.
    if (folder != "~" && !folder.starts_with("~/"))
        return folder;
    if (home == nullptr || *home == '\0')
        return std::nullopt;
    // Drops the "~" and keeps the rest: with HOME "/h", "~/Quillet" becomes "/h/Quillet" and "~"
    // becomes "/h".
    return std::string(home) + folder.substr(1);
}

Result<void> enterFolder(const std::string& folder) {
    // The folder holds the users file and its backups: nobody else needs to look in.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return Result<void>::failure("the folder " + folder + " cannot be made: " + std::strerror(errno));
    // An existing folder is accepted as it is, with its own permissions, and a file of that name
    // passes mkdir but fails here; changing into the folder makes relative names such as the users
    // file resolve there.
    if (::chdir(folder.c_str()) != 0)
        return Result<void>::failure("the folder " + folder + " cannot be used: " + std::strerror(errno));
    return {};
}

} // namespace quillet
