/*
 * Implements the platform services the program calls during a script run: message boxes answered
 * from a queue, a counter that moves only when told to, and help and screen-show events. Each
 * message box, help request and screen shown writes one transcript line. show takes its answer
 * from AnswerQueue before it writes, so the line records the answer given; a Yes/No box that
 * cannot be answered throws before anything is written.
 */
#include "script/ScriptPorts.h"

#include "core/base/Form.h"
#include "core/base/NumberText.h"
#include "script/Seconds.h"

#include <limits>

namespace quillet::script {

namespace {

// Any value other than OK is written as YesNo.
std::string buttonsText(Buttons buttons) {
    return buttons == Buttons::OK ? "OK" : "YesNo";
}

std::string iconText(Icon icon) {
    switch (icon) {
    case Icon::None:
        return "none";
    case Icon::Exclamation:
        return "exclamation";
    case Icon::Stop:
        return "stop";
    }
    // Reached only for a value outside the listed enumerators.
    return "none";
}

std::string answerText(Answer answer) {
    switch (answer) {
    case Answer::OK:
        return "OK";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    }
    return "OK";
}

} // namespace

Answer ScriptMessageBox::show(const std::string& prompt, Buttons buttons, Icon icon,
                              const std::string& title) {
    const Answer answer = m_answers.take(buttons, prompt, title);
    m_transcript.write("msgbox " + quoted(title) + " " + quoted(prompt) + " " + buttonsText(buttons) + " " +
                       iconText(icon) + " -> " + answerText(answer));
    return answer;
}

Answer AnswerQueue::take(Buttons buttons, const std::string& prompt, const std::string& title) {
    const std::string box = "message box " + quoted(title) + " " + quoted(prompt);
    // An OK box never throws. It returns OK whether or not an answer is queued, and it takes a
    // queued OK only when that OK comes first, leaving a Yes or No for a later Yes/No box.
    if (buttons == Buttons::OK) {
        // A box with OK alone needs no queued answer; a queued OK is meant for it.
        if (!m_answers.empty() && m_answers.front() == Answer::OK)
            m_answers.pop_front();
        return Answer::OK;
    }
    // Thrown as UnansweredMessageBox, a kind of ScriptError, so handlers for ScriptError catch it
    // too.
    if (m_answers.empty())
        throw UnansweredMessageBox("no answer queued for the Yes/No " + box);
    const Answer answer = m_answers.front();
    // The mismatched OK stays at the front of the queue.
    if (answer == Answer::OK)
        throw ScriptError("the queued answer OK does not fit the Yes/No " + box);
    m_answers.pop_front();
    return answer;
}

void ManualCounter::advance(std::int64_t counts) {
    // The overflow test is written as a subtraction so that the test itself cannot overflow.
    if (counts > std::numeric_limits<std::int64_t>::max() - m_count)
        throw ScriptError("the counter cannot advance that far");
    m_count += counts;
}

std::int64_t ManualCounter::ticksPerSecond() {
    return countsPerSecond;
}

void ScriptHelpViewer::showHelp(const std::string& helpFile, int command) {
    // The help command number is written through numberText, converted to a double.
    m_transcript.write("help " + quoted(helpFile) + " " + numberText(static_cast<double>(command)));
}

void ScriptScreenHost::shown(Form& form) {
    m_transcript.write("show " + form.name() + " " + quoted(form.caption()));
}

} // namespace quillet::script
