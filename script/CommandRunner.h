#pragma once

#include "core/screens/Program.h"
#include "script/KeyStrokes.h"
#include "script/ScriptPorts.h"
#include "script/ScriptReader.h"
#include "script/Transcript.h"

#include <string>
#include <vector>

namespace quillet::script {

// Carries out the commands of a script on a running program. Each command checks
// its words and the names it refers to before it does anything, and throws
// ScriptError for a line that cannot be carried out.
class CommandRunner {
public:
    CommandRunner(Program& program, Transcript& transcript, ScriptMessageBox& messageBox,
                  ManualCounter& counter)
        : m_program(program), m_transcript(transcript), m_messageBox(messageBox), m_counter(counter) {}

    void run(const ScriptLine& line);

private:
    using Arguments = std::vector<std::string>;

    void click(const Arguments& arguments);
    void menu(const Arguments& arguments);
    void key(const Arguments& arguments);
    void type(const Arguments& arguments);
    void wait(const Arguments& arguments);
    void focus(const Arguments& arguments);
    void set(const Arguments& arguments);
    void slide(const Arguments& arguments);
    void answer(const Arguments& arguments);
    void close(const Arguments& arguments);
    void dump(const Arguments& arguments);

    struct Located {
        Form& form;
        Control& control;
    };
    // A control named NAME or FORM.NAME among those the user can reach now.
    Located locate(const std::string& name);
    Located locateTextBox(const std::string& name);
    Form& visibleScreen();
    void pressKey(const std::string& fieldName, const KeyStroke& stroke);

    Program& m_program;
    Transcript& m_transcript;
    ScriptMessageBox& m_messageBox;
    ManualCounter& m_counter;
};

} // namespace quillet::script
