#pragma once

#include "core/base/Platform.h"
#include "script/ScriptError.h"
#include "script/Transcript.h"

#include <cstdint>
#include <deque>

namespace quillet::script {

// A Yes/No message box came up with no answer queued for it.
class UnansweredMessageBox : public ScriptError {
public:
    using ScriptError::ScriptError;
};

// Answers queued ahead for the message boxes to come. A box with OK alone needs
// none, and takes a queued OK; a Yes/No box takes the first, which must be Yes or No.
class AnswerQueue {
public:
    void queue(Answer answer) { m_answers.push_back(answer); }
    Answer take(Buttons buttons, const std::string& prompt, const std::string& title);

private:
    std::deque<Answer> m_answers;
};

// Message boxes answered from the queue that the script's `answer` lines fill.
class ScriptMessageBox : public MessageBox {
public:
    explicit ScriptMessageBox(Transcript& transcript) : m_transcript(transcript) {}

    void queue(Answer answer) { m_answers.queue(answer); }
    Answer show(const std::string& prompt, Buttons buttons, Icon icon, const std::string& title) override;

private:
    Transcript& m_transcript;
    AnswerQueue m_answers;
};

// A counter that moves only when the script says that time passes; it starts at 0.
class ManualCounter : public TickCounter {
public:
    void advance(std::int64_t counts);
    std::int64_t ticks() override { return m_count; }
    std::int64_t ticksPerSecond() override;

private:
    std::int64_t m_count = 0;
};

class ScriptHelpViewer : public HelpViewer {
public:
    explicit ScriptHelpViewer(Transcript& transcript) : m_transcript(transcript) {}
    void showHelp(const std::string& helpFile, int command) override;

private:
    Transcript& m_transcript;
};

class ScriptProgramEnd : public ProgramEnd {
public:
    explicit ScriptProgramEnd(Transcript& transcript) : m_transcript(transcript) {}
    void endProgram() override { m_transcript.write("end"); }

private:
    Transcript& m_transcript;
};

// Writes a line whenever a screen or the about box is shown; hiding and unloading leave no trace.
class ScriptScreenHost : public ScreenHost {
public:
    explicit ScriptScreenHost(Transcript& transcript) : m_transcript(transcript) {}
    void shown(Form& form) override;
    void hidden(Form&) override {}
    void unloaded(Form&) override {}

private:
    Transcript& m_transcript;
};

} // namespace quillet::script
