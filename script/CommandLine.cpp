#include "script/CommandLine.h"

namespace quillet::script {

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    bool scriptGiven = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--settings") {
            if (commandLine.settingsFile || ++argument == arguments.end())
                return std::nullopt;
            commandLine.settingsFile = *argument;
        } else if (argument->size() > 1 && argument->front() == '-') {
            return std::nullopt;
        } else {
            if (scriptGiven)
                return std::nullopt;
            commandLine.script = *argument;
            scriptGiven = true;
        }
    }
    return commandLine;
}

} // namespace quillet::script
