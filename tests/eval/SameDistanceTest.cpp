#include "eval/Detectors.h"
#include "shell/Program.h"
#include "shell/base/KeyCodes.h"
#include "unit/FakePlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace quillet;
using namespace quillet::testing;

namespace {

constexpr int tries = 3;
constexpr std::int64_t sixteenthOfASecond = 10'000'000 / 16;
const std::array<std::string, 3> words{"ann", "lee", "pass99"};

// The gaps between the key-downs of each word of one entry, in sixteenths of a
// second. Such gaps are whole tenths of a millisecond, so the program records
// them unrounded, and exact in binary, so that the word time the program records
// (first to last key-down) and the sum of the intervals are the same number.
using Gaps = std::array<std::vector<int>, 3>;

// The three timed entries of a registration with Tries 3, in the order typed.
// The password's word time is 10 sixteenths in each: a standard deviation of 0,
// which both replace by 0.001.
const Gaps timedEntries[] = {
    {{{2, 3}, {3, 2}, {2, 2, 3, 1, 2}}},
    {{{3, 3}, {2, 2}, {3, 2, 2, 2, 1}}},
    {{{2, 4}, {3, 3}, {2, 3, 2, 1, 2}}},
};
const Gaps logInEntry{{{3, 3}, {2, 3}, {2, 2, 2, 2, 2}}};

class Typist {
public:
    Typist() {
        m_ports.settings.values["Form4.tries/Text"] = std::to_string(tries);
        m_program.start();
        m_ports.answers.queue(Answer::No); // no users file to load
        m_program.click(m_program.form5(), m_program.form5().Enter);
    }

    Program& program() { return m_program; }
    const std::string& lastTitle() const { return m_ports.answers.shown.back().title; }

    void typeEntry(const Gaps& gaps) {
        Form1& form = m_program.form1();
        const std::array<TextBox*, 3> fields{&form.Text1, &form.Text2, &form.Text3};
        for (std::size_t word = 0; word < words.size(); ++word) {
            for (std::size_t key = 0; key < words[word].size(); ++key) {
                if (key > 0)
                    m_ports.counter.now += gaps[word][key - 1] * sixteenthOfASecond;
                const char character = words[word][key];
                m_program.keyDown(form, *fields.at(word), *usKeyboardCode(character),
                                  std::string(1, character));
            }
            m_ports.counter.now += sixteenthOfASecond;
            m_program.keyDown(form, *fields.at(word), key::Enter, "");
            m_ports.counter.now += 10 * sixteenthOfASecond;
        }
        m_program.click(form, form.AcceptBut);
    }

private:
    FakePlatform m_ports;
    Platform m_platform = m_ports.platform();
    Program m_program{m_platform};
};

std::vector<eval::WordTimings> evaluatorEntry(const Gaps& gaps) {
    std::vector<eval::WordTimings> entry;
    for (const std::vector<int>& word : gaps) {
        std::vector<double> intervals;
        for (int gap : word)
            intervals.push_back(gap / 16.0);
        entry.push_back(eval::wordTimings(intervals));
    }
    return entry;
}

} // namespace

// A log-in is accepted only below the security value, so a log-in rejected at
// the evaluator's distance and accepted at the next number above it had
// exactly that distance.
TEST(SameDistance, LogInThroughTheScreensAndTheEvaluator) {
    std::vector<std::vector<eval::WordTimings>> training;
    for (const Gaps& entry : timedEntries)
        training.push_back(evaluatorEntry(entry));
    eval::SignatureDetector detector(training);
    const double distance = detector.distance(evaluatorEntry(logInEntry));
    ASSERT_TRUE(std::isfinite(distance));
    ASSERT_GT(distance, 0);

    Typist typist;
    Program& program = typist.program();
    const Gaps untimed{{{1, 1}, {1, 1}, {1, 1, 1, 1, 1}}};
    typist.typeEntry(untimed);
    typist.typeEntry(untimed);
    for (const Gaps& entry : timedEntries)
        typist.typeEntry(entry);
    ASSERT_TRUE(program.form4().visible()) << "the registration did not complete";
    program.click(program.form4(), program.form4().Command1);

    for (const auto& [security, accepted] :
         {std::pair{distance, false}, std::pair{std::nextafter(distance, HUGE_VAL), true}}) {
        program.form1().setSecurity(security);
        program.click(program.form2(), program.form2().Login);
        typist.typeEntry(logInEntry);
        EXPECT_EQ(typist.lastTitle(), accepted ? "Signature Verification" : "Signature Failed Verification")
            << "security " << security;
        if (accepted)
            program.click(program.form4(), program.form4().Command1);
    }
}
