/*
 * Turns each parsed script line into one call on the program. run looks up the first word in a
 * fixed table of command names and calls the matching member with the remaining words. Each
 * handler checks its argument count and resolves control names through locate, which finds only
 * controls on the visible screen or the shown about box. Time passes only through the shared
 * ManualCounter, in wait and between the keys of type, while answer lines only fill the message
 * box's queue for boxes still to come. Every problem throws ScriptError; type alone can fail
 * partway, after some keys are pressed.
 */
#include "script/CommandRunner.h"

#include "core/base/NumberText.h"
#include "script/ScriptError.h"
#include "script/Seconds.h"
#include "script/StateDump.h"

#include <array>

namespace quillet::script {

namespace {

// One tenth of a second, the gap between keys for a type line that gives no times: with
// countsPerSecond at 10,000,000 that is 1,000,000 counts.
constexpr std::int64_t defaultTypingGap = countsPerSecond / 10;

// The count must match exactly, and the usage text goes into the message so the script shows the
// expected form of the line.
void expectArguments(const std::vector<std::string>& arguments, std::size_t count, const char* usage) {
    if (arguments.size() != count)
        throw ScriptError(std::string("expected: ") + usage);
}

// Throws instead of returning nothing, so handlers can use the count directly; for example "0.12"
// gives 1,200,000 counts.
std::int64_t seconds(const std::string& word) {
    const std::optional<std::int64_t> counts = countsOfSeconds(word);
    if (!counts)
        throw ScriptError("\"" + word + "\" is not a time in seconds (a decimal number such as 0.12)");
    return *counts;
}

// Matching is case-sensitive: only the exact words Yes, No and OK are accepted, so "yes" throws.
Answer answerOf(const std::string& word) {
    if (word == "Yes")
        return Answer::Yes;
    if (word == "No")
        return Answer::No;
    if (word == "OK")
        return Answer::OK;
    throw ScriptError("\"" + word + "\" is not an answer (Yes, No or OK)");
}

// The forms a FORM.NAME prefix can name, searched in this order for a matching name.
constexpr std::array allForms{FormId::Form1, FormId::Form2, FormId::Form3,
                              FormId::Form4, FormId::Form5, FormId::About};

} // namespace

void CommandRunner::run(const ScriptLine& line) {
    // Checked before the command is looked up, so after the end every line fails, an unknown word
    // or a dump included.
    if (m_program.ended())
        throw ScriptError("the program has ended; no command can follow");
    // at(0) throws std::out_of_range for a line with no words instead of reading past the end.
    const std::string& command = line.words.at(0);
    const Arguments arguments(line.words.begin() + 1, line.words.end());

    using Handler = void (CommandRunner::*)(const Arguments&);
    struct Command {
        const char* name;
        Handler handler;
    };
    // Names match exactly, and the first matching entry wins in a linear scan over the eleven
    // commands.
    static constexpr std::array commands{
        Command{"click", &CommandRunner::click},   Command{"menu", &CommandRunner::menu},
        Command{"key", &CommandRunner::key},       Command{"type", &CommandRunner::type},
        Command{"wait", &CommandRunner::wait},     Command{"focus", &CommandRunner::focus},
        Command{"set", &CommandRunner::set},       Command{"slide", &CommandRunner::slide},
        Command{"answer", &CommandRunner::answer}, Command{"close", &CommandRunner::close},
        Command{"dump", &CommandRunner::dump},
    };
    for (const Command& entry : commands) {
        if (command == entry.name) {
            (this->*entry.handler)(arguments);
            return;
        }
    }
    throw ScriptError("unknown command \"" + command + "\"");
}

Form& CommandRunner::visibleScreen() {
    Form* screen = m_program.visibleScreen();
    if (screen == nullptr)
        throw ScriptError("no screen is visible");
    return *screen;
}

// A plain NAME is looked up in the about box first, while it is shown, and then in the visible
// screen, so a name present on both goes to the about box.
CommandRunner::Located CommandRunner::locate(const std::string& name) {
    if (const std::size_t dot = name.find('.'); dot != std::string::npos) {
        const std::string formName = name.substr(0, dot);
        // The form name is everything before the first dot and the control name everything after
        // it, so "Form1.a.b" looks for a control named "a.b" on Form1.
        const std::string controlName = name.substr(dot + 1);
        for (const FormId id : allForms) {
            Form& form = m_program.form(id);
            if (form.name() != formName)
                continue;
            // The about box is reachable whenever it is shown, even with a screen visible behind
            // it; any other form is reachable only when it is the visible screen.
            const bool reachable =
                id == FormId::About ? m_program.about().visible() : &form == m_program.visibleScreen();
            if (!reachable)
                throw ScriptError(formName + " is not visible");
            if (Control* control = form.find(controlName))
                return {form, *control};
            throw ScriptError(formName + " has no control \"" + controlName + "\"");
        }
        // No form in allForms has that name, for example a misspelt prefix.
        throw ScriptError("there is no screen \"" + formName + "\"");
    }

    AboutBox& about = m_program.about();
    if (about.visible())
        if (Control* control = about.find(name))
            return {about, *control};
    Form& screen = visibleScreen();
    if (Control* control = screen.find(name))
        return {screen, *control};
    throw ScriptError("the visible screen " + screen.name() + " has no control \"" + name + "\"");
}

// locate runs before the kind check, so a name that cannot be reached is reported as such rather
// than as not a text field.
CommandRunner::Located CommandRunner::locateTextBox(const std::string& name) {
    const Located located = locate(name);
    if (located.control.kind() != ControlKind::TextBox)
        throw ScriptError("\"" + name + "\" is not a text field");
    return located;
}

void CommandRunner::click(const Arguments& arguments) {
    expectArguments(arguments, 1, "click NAME");
    const Located located = locate(arguments[0]);
    // Check boxes and buttons go to separate overloads of Program::click; each static_cast relies
    // on kind() naming the control's real type.
    if (located.control.kind() == ControlKind::CheckBox) {
        m_program.click(located.form, static_cast<CheckBox&>(located.control));
        return;
    }
    if (located.control.kind() != ControlKind::Button)
        throw ScriptError("\"" + arguments[0] + "\" is not a button or a check box");
    m_program.click(located.form, static_cast<Button&>(located.control));
}

void CommandRunner::menu(const Arguments& arguments) {
    expectArguments(arguments, 1, "menu Help|About");
    const std::string& entry = arguments[0];
    // The entry word is checked before the screen, so a wrong word fails even when no screen is
    // visible.
    if (entry != "Help" && entry != "About")
        throw ScriptError("\"" + entry + "\" is not a menu entry (Help or About)");
    Form& screen = visibleScreen();
    if (!screen.hasMenu())
        throw ScriptError("the visible screen " + screen.name() + " has no menu");
    if (entry == "Help")
        m_program.menuHelp(screen);
    else
        m_program.menuAbout(screen);
}

// The field is looked up anew for every key, so if a key takes the program to another screen, the
// next key fails when the field is no longer reachable.
void CommandRunner::pressKey(const std::string& fieldName, const KeyStroke& stroke) {
    const Located located = locateTextBox(fieldName);
    m_program.keyDown(located.form, static_cast<TextBox&>(located.control), stroke.keyCode, stroke.character);
}

void CommandRunner::key(const Arguments& arguments) {
    expectArguments(arguments, 2, "key FIELD KEY");
    // A key name such as Enter or a single non-blank character; a word of several characters is
    // refused here and belongs on a type line.
    const std::optional<KeyStroke> stroke = keyStrokeOfWord(arguments[1]);
    if (!stroke)
        throw ScriptError("\"" + arguments[1] + "\" is neither a key name nor one character");
    pressKey(arguments[0], *stroke);
}

// The words after the text are gap times: one time applies to every gap, otherwise there must be
// exactly one per gap. For "abc" there are 2 gaps, so "type F abc 0.1 0.2" waits 0.1 s before b
// and 0.2 s before c, and "type F abc" waits the default tenth before each.
void CommandRunner::type(const Arguments& arguments) {
    if (arguments.size() < 2)
        throw ScriptError("expected: type FIELD TEXT [DT ...]");
    const std::string& fieldName = arguments[0];
    const std::optional<std::vector<KeyStroke>> strokes = keyStrokesOfText(arguments[1]);
    if (!strokes)
        throw ScriptError("the text to type holds a character that no key makes");

    std::vector<std::int64_t> gaps;
    for (auto word = arguments.begin() + 2; word != arguments.end(); ++word)
        gaps.push_back(seconds(*word));
    // A text of n characters has n - 1 gaps; an empty text has none and presses no key.
    const std::size_t gapCount = strokes->empty() ? 0 : strokes->size() - 1;
    if (gaps.empty())
        gaps.push_back(defaultTypingGap);
    // A single time always passes, the default included, so an empty or one-character text accepts
    // one time but refuses two.
    if (gaps.size() != 1 && gaps.size() != gapCount)
        throw ScriptError("expected one time for every gap or one per gap (" + std::to_string(gapCount) +
                          ")");
    // Looks the field up before the first key so that a wrong name fails before anything is typed;
    // the result is dropped because pressKey looks it up again.
    locateTextBox(fieldName);

    for (std::size_t i = 0; i < strokes->size(); ++i) {
        // Each key is a key line of its own: it ends the typing when the program has ended.
        if (i > 0) {
            // Checked before the counter moves, so no time passes for a key that can no longer be
            // pressed.
            if (m_program.ended())
                throw ScriptError("the program ended before the whole text was typed");
            // Gap i - 1 comes before key i; the first key is pressed at once.
            m_counter.advance(gaps.size() == 1 ? gaps[0] : gaps[i - 1]);
        }
        pressKey(fieldName, (*strokes)[i]);
    }
}

void CommandRunner::wait(const Arguments& arguments) {
    expectArguments(arguments, 1, "wait DT");
    // Moves only the shared counter; the program sees the time when it next reads ticks.
    m_counter.advance(seconds(arguments[0]));
}

void CommandRunner::focus(const Arguments& arguments) {
    expectArguments(arguments, 1, "focus NAME");
    const Located located = locate(arguments[0]);
    // The control must report that it takes focus; a control it cannot focus is refused before
    // Program::focus is called.
    if (!located.control.takesFocus())
        throw ScriptError("\"" + arguments[0] + "\" cannot take the input focus");
    m_program.focus(located.form, located.control);
}

void CommandRunner::set(const Arguments& arguments) {
    expectArguments(arguments, 2, "set FIELD TEXT");
    const Located located = locateTextBox(arguments[0]);
    // The whole text goes in one setText call, rather than one keyDown per character as in type.
    m_program.setText(located.form, static_cast<TextBox&>(located.control), arguments[1]);
}

void CommandRunner::slide(const Arguments& arguments) {
    expectArguments(arguments, 1, "slide N");
    AdministrationScreen& form4 = m_program.form4();
    // The slider is Form4's Slider1, so the line fails unless Form4 is the visible screen.
    if (m_program.visibleScreen() != &form4)
        throw ScriptError("the slider's screen Form4 is not visible");
    const Slider& slider = form4.Slider1;
    // The position is checked against the slider's own minimum and maximum, which also appear in
    // the error message.
    const std::optional<int> position = parseWholeNumber(arguments[0], slider.minimum(), slider.maximum());
    if (!position)
        throw ScriptError("\"" + arguments[0] + "\" is not a position of the slider (" +
                          std::to_string(slider.minimum()) + " to " + std::to_string(slider.maximum()) + ")");
    m_program.slide(*position);
}

void CommandRunner::answer(const Arguments& arguments) {
    if (arguments.empty())
        throw ScriptError("expected: answer A [A ...]");
    // Every word is converted before any is queued, so one bad word leaves the queue unchanged.
    std::vector<Answer> answers;
    for (const std::string& word : arguments)
        answers.push_back(answerOf(word));
    for (const Answer answer : answers)
        m_messageBox.queue(answer);
}

void CommandRunner::close(const Arguments& arguments) {
    expectArguments(arguments, 0, "close");
    // Takes no words and closes whichever screen is visible, failing when none is.
    m_program.close(visibleScreen());
}

void CommandRunner::dump(const Arguments& arguments) {
    // With no words the whole program state goes to the transcript; "dump timing" writes only
    // Form1's timing; any other words fail.
    if (arguments.empty()) {
        dumpState(m_program, m_transcript);
        return;
    }
    if (arguments.size() == 1 && arguments[0] == "timing") {
        dumpTiming(m_program.form1(), m_transcript);
        return;
    }
    throw ScriptError("expected: dump, or dump timing");
}

} // namespace quillet::script
