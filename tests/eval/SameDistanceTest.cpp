#include "core/base/KeyCodes.h"
#include "core/screens/Program.h"
#include "core/store/UsersFile.h"
#include "evaluation/Detectors.h"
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
    // With the text of a users file, the program loads it at Enter Program.
    explicit Typist(const std::optional<std::string>& usersFile = std::nullopt) {
        m_ports.settings.values["Form4.tries/Text"] = std::to_string(tries);
        if (usersFile)
            m_ports.files.files[usersFileName] = *usersFile;
        m_program.start();
        m_ports.answers.queue(usersFile ? Answer::Yes : Answer::No);
        m_program.click(m_program.form5(), m_program.form5().Enter);
    }

    Program& program() { return m_program; }
    FakePlatform& ports() { return m_ports; }
    const std::string& lastTitle() const { return m_ports.answers.shown.back().title; }

    void typeEntry(const Gaps& gaps) {
        Form1& form = m_program.form1();
        const std::array<TextBox*, 3> fields{&form.Text1, &form.Text2, &form.Text3};
        for (std::size_t word = 0; word < words.size(); ++word) {
            for (std::size_t key = 0; key < words[word].size(); ++key) {
                if (key > 0)
                    m_ports.counter.advance(gaps[word][key - 1] * sixteenthOfASecond);
                const char character = words[word][key];
                m_program.keyDown(form, *fields.at(word), *usKeyboardCode(character),
                                  std::string(1, character));
            }
            m_ports.counter.advance(sixteenthOfASecond);
            m_program.keyDown(form, *fields.at(word), key::Enter, "");
            m_ports.counter.advance(10 * sixteenthOfASecond);
        }
        m_program.click(form, form.AcceptBut);
    }

private:
    FakePlatform m_ports;
    Platform m_platform = m_ports.platform();
    Program m_program{m_platform};
};

void registerUser(Typist& typist) {
    const Gaps untimed{{{1, 1}, {1, 1}, {1, 1, 1, 1, 1}}};
    typist.typeEntry(untimed);
    typist.typeEntry(untimed);
    for (const Gaps& entry : timedEntries)
        typist.typeEntry(entry);
}

// The word signatures that row 1 holds, read as numbers.
std::vector<WordSignature> rowSignature(const UserTable& table) {
    std::vector<WordSignature> signature;
    int cell = UserTable::firstSignatureCell;
    const auto number = [&] { return *table.cell(1, cell++).number(); };
    for (std::size_t word = 0; word < words.size(); ++word) {
        const int keys = static_cast<int>(number());
        WordSignature& next = signature.emplace_back();
        for (int pair = 0; pair < keys; ++pair)
            next.timings.push_back({number(), number()});
        for (int pair = 0; pair + 2 < keys; ++pair)
            next.ratios.push_back({number(), number()});
    }
    return signature;
}

// A log-in is accepted only below the security value, so a log-in of the
// administrator rejected at `distance` and accepted at the next number above it
// had exactly that distance.
void expectDistanceOfLogIn(Typist& typist, double distance) {
    Program& program = typist.program();
    for (const auto& [security, accepted] :
         {std::pair{distance, false}, std::pair{std::nextafter(distance, HUGE_VAL), true}}) {
        program.form4().applySecurity(security);
        program.click(program.form2(), program.form2().Login);
        typist.typeEntry(logInEntry);
        EXPECT_EQ(typist.lastTitle(), accepted ? "Signature Verification" : "Signature Failed Verification")
            << "security " << security;
        if (accepted)
            program.click(program.form4(), program.form4().Command1);
    }
}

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

// The distance the evaluator computes is the one the log-in decides by.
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
    registerUser(typist);
    ASSERT_TRUE(program.form4().visible()) << "the registration did not complete";
    program.click(program.form4(), program.form4().Command1);

    expectDistanceOfLogIn(typist, distance);
}

// With the check box Learn on, an accepted log-in well inside the signature
// moves the row exactly as the evaluator's rule moves its signature. Saved and
// loaded again with learning off, the learned row decides a log-in as a
// registration with those numbers would, and no longer changes.
TEST(SameDistance, LearningThroughTheScreensAndTheEvaluator) {
    std::vector<std::vector<eval::WordTimings>> training;
    for (const Gaps& entry : timedEntries)
        training.push_back(evaluatorEntry(entry));
    eval::SignatureDetector detector(training);
    const Gaps& learnedEntry = timedEntries[1];
    const double security = 4.0;
    const double distance = detector.distance(evaluatorEntry(learnedEntry));
    ASSERT_TRUE(detector.learn(distance, security)) << "distance " << distance;

    Typist typist;
    Program& program = typist.program();
    registerUser(typist);
    ASSERT_TRUE(program.form4().visible()) << "the registration did not complete";
    program.click(program.form4(), program.form4().Learn);
    program.click(program.form4(), program.form4().Command1);
    ASSERT_EQ(program.form1().security(), security);
    program.click(program.form2(), program.form2().Login);
    typist.typeEntry(learnedEntry);
    ASSERT_EQ(typist.lastTitle(), "Signature Verification");

    const std::vector<WordSignature> learned = rowSignature(program.form1().userTable());
    ASSERT_EQ(learned.size(), detector.signature().size());
    for (std::size_t word = 0; word < learned.size(); ++word) {
        for (const auto pairs : {&WordSignature::timings, &WordSignature::ratios}) {
            const std::vector<MeanAndDeviation>& row = learned[word].*pairs;
            const std::vector<MeanAndDeviation>& evaluator = detector.signature()[word].*pairs;
            ASSERT_EQ(row.size(), evaluator.size());
            for (std::size_t pair = 0; pair < row.size(); ++pair) {
                EXPECT_EQ(row[pair].mean, evaluator[pair].mean) << word << " " << pair;
                EXPECT_EQ(row[pair].deviation, evaluator[pair].deviation) << word << " " << pair;
            }
        }
    }

    program.click(program.form4(), program.form4().Command1);
    typist.ports().answers.queue(Answer::Yes); // save the users
    program.click(program.form2(), program.form2().Exit);
    const std::string savedFile = typist.ports().files.files.at(usersFileName);

    Typist later(savedFile);
    Program& next = later.program();
    ASSERT_TRUE(next.form2().visible());
    ASSERT_FALSE(next.form4().Learn.checked());
    std::vector<WordSignature> loaded = rowSignature(next.form1().userTable());
    std::vector<eval::WordTimings> typed = evaluatorEntry(logInEntry);
    std::vector<TypedWord> loadedWords;
    for (std::size_t word = 0; word < loaded.size(); ++word)
        loadedWords.push_back({loaded[word], typed[word]});

    expectDistanceOfLogIn(later, distanceFromSignature(loadedWords));
    const std::vector<WordSignature> after = rowSignature(next.form1().userTable());
    for (std::size_t word = 0; word < after.size(); ++word) {
        for (std::size_t pair = 0; pair < after[word].timings.size(); ++pair)
            EXPECT_EQ(after[word].timings[pair].mean, loaded[word].timings[pair].mean);
    }
}
