/*
 * Wires the script services into a Platform, builds the program and runs it from start-up through
 * every script line. The first exception becomes one message on errors and the failure exit
 * status.
 */
#include "script/ScriptRun.h"

#include "core/screens/Program.h"
#include "script/CommandRunner.h"
#include "script/ScriptPorts.h"
#include "script/ScriptReader.h"
#include "script/Transcript.h"

namespace quillet::script {

int runScript(std::istream& script, std::ostream& out, std::ostream& errors, SettingsStore& settings,
              TextFiles& files) {
    Transcript transcript(out);
    ScriptMessageBox messageBox(transcript);
    ManualCounter counter;
    ScriptHelpViewer help(transcript);
    ScriptProgramEnd programEnd(transcript);
    ScriptScreenHost screens(transcript);
    Platform platform{messageBox, counter, settings, files, help, programEnd, screens};

    Program program(platform);
    CommandRunner runner(program, transcript, messageBox, counter);
    ScriptReader reader(script);
    // Uses the reader's last line number, so a failure in program.start(), before any line is
    // read, is reported as at start-up.
    const auto failedAt = [&](const std::string& message) {
        const int lineNumber = reader.lineNumber();
        errors << "quillet-script: "
               << (lineNumber == 0 ? std::string("at start-up") : "line " + std::to_string(lineNumber))
               << ": " << printableMessage(message) << '\n';
        return exitLineFailed;
    };
    // Anything that stops a line, a failure inside the program included, ends the run at that line.
    try {
        program.start();
        while (const std::optional<ScriptLine> line = reader.next())
            runner.run(*line);
    } catch (const ScriptError& error) {
        return failedAt(error.message());
    } catch (const std::exception& error) {
        return failedAt(error.what());
    }
    return exitRanToEnd;
}

} // namespace quillet::script
