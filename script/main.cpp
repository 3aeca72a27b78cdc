#include "core/store/UsersFile.h"
#include "platform/FolderLock.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtTextFiles.h"
#include "script/CommandLine.h"
#include "script/ScriptRun.h"
#include "script/SettingsPath.h"
#include "script/Transcript.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <unistd.h>

using namespace quillet;
using namespace quillet::script;

namespace {

constexpr int exitFolderInUse = 1;

std::unique_ptr<QtSettingsStore> settingsStore(const CommandLine& commandLine) {
    if (commandLine.settingsFile)
        return std::make_unique<QtSettingsStore>(*commandLine.settingsFile);
    return std::make_unique<QtSettingsStore>();
}

// Every transcript line was flushed and checked; closing can still report a
// failure of the file system, and then the transcript is not whole.
bool closeTranscript() {
    std::cout.flush();
    return std::cout && std::fflush(stdout) == 0 && ::close(STDOUT_FILENO) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<CommandLine> commandLine = parseCommandLine({argv + 1, argv + argc});
    if (!commandLine) {
        std::cerr << commandLineUsage << '\n';
        return exitWrongCommandLine;
    }
    if (commandLine->action != CommandLine::Action::Run) {
        std::cout << (commandLine->action == CommandLine::Action::ShowHelp ? helpText()
                                                                           : "quillet-script " QUILLET_VERSION
                                                                             "\n");
        if (!closeTranscript()) {
            std::cerr << "quillet-script: standard output could not be written\n";
            return exitLineFailed;
        }
        return exitRanToEnd;
    }
    // Before anything is read or written: a save of the settings would replace it.
    if (commandLine->settingsFile) {
        if (const std::optional<std::string> refusal = settingsPathRefusal(*commandLine->settingsFile)) {
            std::cerr << "quillet-script: " << *refusal << '\n';
            return exitWrongCommandLine;
        }
    }

    std::ifstream scriptFile;
    if (commandLine->script != "-") {
        std::error_code error;
        // A folder opens like a file and then reads as an empty script.
        if (std::filesystem::is_directory(commandLine->script, error)) {
            std::cerr << "quillet-script: the script " << commandLine->script << " is a folder, not a file\n";
            return exitWrongCommandLine;
        }
        scriptFile.open(commandLine->script);
        if (!scriptFile) {
            std::cerr << "quillet-script: cannot read the script " << commandLine->script << '\n';
            return exitWrongCommandLine;
        }
    }
    std::istream& script = commandLine->script == "-" ? std::cin : scriptFile;

    // The desktop program's lock: one copy per folder, whichever program it is.
    FolderLock lock;
    if (const Result<void> taken = lock.take(); !taken) {
        std::cerr << "quillet-script: " << taken.reason() << '\n';
        return exitFolderInUse;
    }
    removeLeftOverSaves(usersFileName);

    const std::unique_ptr<QtSettingsStore> settings = settingsStore(*commandLine);
    QtTextFiles files;
    const int status = runScript(script, std::cout, std::cerr, *settings, files);
    errno = 0;
    if (!closeTranscript() && status == exitRanToEnd) {
        std::cerr << "quillet-script: after the last line: " << transcriptFailure(errno) << '\n';
        return exitLineFailed;
    }
    return status;
}
