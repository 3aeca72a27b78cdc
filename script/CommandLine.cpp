/*
 * Turns the program's arguments into a CommandLine and holds the --help text. parseCommandLine
 * walks the arguments once, left to right. It returns nothing for a second --settings, a
 * --settings without a value, any other word that starts with '-', or a second script. Otherwise
 * it returns the collected result, with "-" as the script when none was given.
 */
#include "script/CommandLine.h"

namespace quillet::script {

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    bool scriptGiven = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--settings") {
            // A second --settings is refused before the iterator moves. Otherwise the following
            // word is taken as the file even when it starts with '-': "--settings --help" names a
            // file "--help".
            if (commandLine.settingsFile || ++argument == arguments.end())
                return std::nullopt;
            commandLine.settingsFile = *argument;
        } else if (*argument == "--help" || *argument == "-h") {
            commandLine.action = CommandLine::Action::ShowHelp;
        } else if (*argument == "--version") {
            // --help always wins: "--help --version" and "--version --help" both give ShowHelp.
            if (commandLine.action == CommandLine::Action::Run)
                commandLine.action = CommandLine::Action::ShowVersion;
        } else if (argument->size() > 1 && argument->front() == '-') {
            // Reached only by words longer than one character. A lone "-" falls through and
            // becomes the script, meaning standard input.
            return std::nullopt;
        } else {
            // A flag rather than a comparison with the default "-", so that an explicit "-" given
            // twice is refused too.
            if (scriptGiven)
                return std::nullopt;
            commandLine.script = *argument;
            scriptGiven = true;
        }
    }
    return commandLine;
}

std::string helpText() {
    return "Usage: quillet-script [--settings FILE] [SCRIPT]\n"
           "       quillet-script --help | --version\n"
           "Runs Quillet's screens without windows: the user actions of SCRIPT, or of standard input\n"
           "when SCRIPT is absent or -, go in; a transcript of every screen and message box shown comes\n"
           "out on standard output. quillet-script(1) describes both.\n"
           "\n"
           "  --settings FILE  keep the four administration settings in the INI file FILE instead of\n"
           "                   your own store, $XDG_CONFIG_HOME/Quillet/Quillet.ini (by default\n"
           "                   ~/.config/Quillet/Quillet.ini), which the desktop program uses too\n"
           "  --help           show this text\n"
           "  --version        show the version\n"
           "\n"
           "The users file Users.quillet is read and written in the current folder, under the lock\n"
           "Users.quillet.lock that the desktop program takes too: one copy per folder.\n"
           "\n"
           "Exit status: 0 the script ran to its end; 1 a line could not be carried out, another copy\n"
           "holds the folder, or the transcript could not be written; 2 a wrong command line.\n";
}

} // namespace quillet::script
