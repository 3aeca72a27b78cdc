#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillet::script {

// quillet-script [--settings FILE] [SCRIPT], or quillet-script --help | --version
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion };
    Action action = Action::Run;
    // The INI file of the settings; nothing for the user's own store.
    std::optional<std::string> settingsFile;
    // The script file, or "-" for standard input.
    std::string script = "-";
};

inline constexpr const char* commandLineUsage = "usage: quillet-script [--settings FILE] [SCRIPT]";

// The text of --help.
std::string helpText();

// Nothing when the arguments do not fit the usage.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments);

} // namespace quillet::script
