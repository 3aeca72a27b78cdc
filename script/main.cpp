#include "platform/FolderLock.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtTextFiles.h"
#include "script/CommandLine.h"
#include "script/CommandRunner.h"
#include "script/ScriptPorts.h"
#include "script/ScriptReader.h"
#include "script/Transcript.h"
#include "shell/Program.h"

#include <fstream>
#include <iostream>
#include <memory>

using namespace quillet;
using namespace quillet::script;

namespace {

constexpr int exitRanToEnd = 0;
constexpr int exitLineFailed = 1;
constexpr int exitWrongCommandLine = 2;
constexpr int exitFolderInUse = 1;

std::unique_ptr<QtSettingsStore> settingsStore(const CommandLine& commandLine) {
    if (commandLine.settingsFile)
        return std::make_unique<QtSettingsStore>(*commandLine.settingsFile);
    return std::make_unique<QtSettingsStore>();
}

// Runs the program from start-up through the script; returns the exit status.
int runScript(std::istream& script, SettingsStore& settings) {
    Transcript transcript(std::cout);
    ScriptMessageBox messageBox(transcript);
    ManualCounter counter;
    QtTextFiles files;
    ScriptHelpViewer help(transcript);
    ScriptProgramEnd programEnd(transcript);
    ScriptScreenHost screens(transcript);
    Platform platform{messageBox, counter, settings, files, help, programEnd, screens};

    Program program(platform);
    CommandRunner runner(program, transcript, messageBox, counter);
    ScriptReader reader(script);
    try {
        program.start();
        while (const std::optional<ScriptLine> line = reader.next())
            runner.run(*line);
    } catch (const std::exception& error) {
        // Anything that stops a line, a failure inside the program included, ends the run at that line.
        const int lineNumber = reader.lineNumber();
        std::cerr << "quillet-script: "
                  << (lineNumber == 0 ? std::string("at start-up") : "line " + std::to_string(lineNumber))
                  << ": " << error.what() << '\n';
        return exitLineFailed;
    }
    return exitRanToEnd;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<CommandLine> commandLine = parseCommandLine({argv + 1, argv + argc});
    if (!commandLine) {
        std::cerr << commandLineUsage << '\n';
        return exitWrongCommandLine;
    }

    std::ifstream scriptFile;
    if (commandLine->script != "-") {
        scriptFile.open(commandLine->script);
        if (!scriptFile) {
            std::cerr << "quillet-script: cannot read the script " << commandLine->script << '\n';
            return exitWrongCommandLine;
        }
    }
    std::istream& script = commandLine->script == "-" ? std::cin : scriptFile;

    // The desktop program's lock: one copy per folder, whichever program it is.
    FolderLock lock;
    if (const std::optional<std::string> refusal = lock.take()) {
        std::cerr << "quillet-script: " << *refusal << '\n';
        return exitFolderInUse;
    }

    const std::unique_ptr<QtSettingsStore> settings = settingsStore(*commandLine);
    return runScript(script, *settings);
}
