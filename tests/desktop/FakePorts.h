#pragma once

#include "desktop/DesktopView.h"
#include "desktop/KeyStamp.h"
#include "shell/Program.h"

#include <QCoreApplication>

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillet::testing {

// Message boxes answered from a queue; an OK box needs no queued answer.
class QueuedAnswers : public MessageBox {
public:
    struct Shown {
        std::string prompt;
        Buttons buttons;
        Icon icon;
        std::string title;
    };

    void queue(Answer answer) { m_answers.push_back(answer); }
    Answer show(const std::string& prompt, Buttons buttons, Icon icon, const std::string& title) override {
        shown.push_back({prompt, buttons, icon, title});
        if (!m_answers.empty()) {
            const Answer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        if (buttons == Buttons::YesNo)
            throw std::logic_error("no answer queued for \"" + title + "\"");
        return Answer::OK;
    }

    std::vector<Shown> shown;

private:
    std::deque<Answer> m_answers;
};

// A counter that moves on at every reading, each step longer than the one before,
// so that two readings are never the same distance apart as two others.
class SteppingCounter : public HighResolutionCounter {
public:
    std::int64_t QueryPerformanceCounter() override {
        m_step += 1'001;
        m_now += m_step;
        readings.push_back(m_now);
        return m_now;
    }
    std::int64_t QueryPerformanceFrequency() override { return 10'000'000; }

    std::vector<std::int64_t> readings;

private:
    std::int64_t m_now = 0;
    std::int64_t m_step = 1'234'567;
};

class MemorySettings : public SettingsStore {
public:
    std::string read(const std::string&, const std::string& section, const std::string& key,
                     const std::string& defaultText) override {
        const auto found = values.find(section + "/" + key);
        return found == values.end() ? defaultText : found->second;
    }
    void save(const std::string&, const std::string& section, const std::string& key,
              const std::string& text) override {
        values[section + "/" + key] = text;
    }
    std::map<std::string, std::string> values;
};

class NoFiles : public TextFiles {
public:
    ReadResult read(const std::string&) override { return {}; }
    WriteResult replace(const std::string&, const std::string&) override { return {true, {}}; }
    bool exists(const std::string&) override { return false; }
};

class RecordingHelp : public HelpViewer {
public:
    void showHelp(const std::string& helpFile, int command) override {
        requests.push_back({helpFile, command});
    }
    std::vector<std::pair<std::string, int>> requests;
};

class RecordingEnd : public ProgramEnd {
public:
    void endProgram() override { ended = true; }
    bool ended = false;
};

// The program and its windows over fake ports, with the key stamping of the desktop program.
struct DesktopUnderTest {
    DesktopUnderTest() {
        view.attach(program);
        QCoreApplication::instance()->installEventFilter(&stampFilter);
    }
    ~DesktopUnderTest() { QCoreApplication::instance()->removeEventFilter(&stampFilter); }

    // Enter Program, answering No, up to the first registration with its first entry timed.
    void startFirstRegistrationTimed() {
        program.start();
        answers.queue(Answer::No);
        view.click(program.form5(), program.form5().Enter);
        program.form1().setNumTries(program.form1().TotalTries());
    }

    FormWindow& window(const Form& form) {
        FormWindow* window = view.window(form);
        if (window == nullptr)
            throw std::logic_error("no window for " + form.name());
        return *window;
    }

    QueuedAnswers answers;
    SteppingCounter liveCounter;
    StampedCounter counter{liveCounter};
    KeyStampFilter stampFilter{liveCounter, counter};
    MemorySettings settings;
    NoFiles files;
    RecordingHelp help;
    RecordingEnd end;
    DesktopView view;
    Platform platform{answers, counter, settings, files, help, end, view};
    Program program{platform};
};

} // namespace quillet::testing
