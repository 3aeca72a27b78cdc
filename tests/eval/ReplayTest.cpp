#include "evaluation/Evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace quillet;
using namespace quillet::eval;

// Subject A types a word of two keys: training 0.10 0.20 0.30 in session 1, then
// log-ins 0.25 0.30 0.12 in session 2; B's one typing of session 3, 0.45, is the
// impostor attempt (B has no training typings and is skipped). Two terms with
// the same z, so D = 5 sqrt 2 |z| and the learning level is min(11.18, security).
// The impostor attempt takes its place before genuine log-in i when
// (2 x 0 + 1) x 3 < (2i + 1) x 1, i.e. before the third: 0.25 0.30 0.45 0.12.
//
// Registered: m = 0.2, s = 0.1 for both columns.
// At security 10 (learning level 10):
//   0.25: z = -0.5, D = 3.5355, learned: m = 0.21, s^2 = 0.8 (0.01 + 0.2 x 0.0025) = 0.0084
//   0.30: z = -0.09 / 0.0916515 = -0.98198, D = 6.9437, learned:
//         m = 0.21 + 0.2 x 0.09 = 0.228, s^2 = 0.8 (0.0084 + 0.2 x 0.0081) = 0.008016
//   0.45: z = -0.222 / 0.0895321 = -2.47956, D = 17.5331, rejected
//   0.12: z = 0.108 / 0.0895321 = 1.20627, D = 8.5296, learned
// At security 4 (learning level 4):
//   0.25: D = 3.5355, learned as above (m = 0.21, s = 0.0916515)
//   0.30: D = 6.9437, rejected, not learned
//   0.45: z = -0.24 / 0.0916515 = -2.61862, D = 18.5164, rejected
//   0.12: z = 0.09 / 0.0916515 = 0.98198, D = 6.9437, rejected
// Without learning: 3.5355, 7.0711, 17.6777, 5.6569 at any security value.

namespace {

constexpr const char* handMadeStream = "subject,session,rep,dd1\n"
                                       "A,1,1,0.10\nA,1,2,0.20\nA,1,3,0.30\n"
                                       "A,2,1,0.25\nA,2,2,0.30\nA,2,3,0.12\n"
                                       "B,3,1,0.45\n";

Evaluation replayed(const Dataset& dataset, bool learn) {
    Protocol protocol;
    protocol.training = parseSelection("1:1-3").value();
    protocol.genuine = parseSelection("2").value();
    protocol.impostor = parseSelection("3").value();
    Result<Evaluation> evaluation = Evaluator(dataset).replay(protocol, 8, Replay{learn});
    EXPECT_TRUE(evaluation) << evaluation.reason();
    return evaluation.value();
}

const ReplayRun& runAt(const Evaluation& evaluation, double security) {
    const std::vector<ReplayRun>& runs = evaluation.subjects.front().replayRuns;
    return *std::find_if(runs.begin(), runs.end(),
                         [&](const ReplayRun& run) { return run.security == security; });
}

void expectScores(const std::vector<double>& actual, std::vector<double> expected, const char* what) {
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t index = 0; index < actual.size(); ++index)
        EXPECT_NEAR(actual[index], expected[index], 1e-4) << what << " " << index;
}

} // namespace

TEST(Replay, HandMadeStreamLearnsEachAcceptedLogInWithinTheLevel) {
    const Result<Dataset> dataset = parseDataset(handMadeStream, "stream.csv");
    ASSERT_TRUE(dataset) << dataset.reason();
    const Evaluation learning = replayed(dataset.value(), true);
    ASSERT_EQ(learning.subjects.size(), 1u);
    ASSERT_EQ(learning.skipped.size(), 1u);

    const ReplayRun& atTen = runAt(learning, 10.0);
    expectScores(atTen.scores.genuine, {3.5355, 6.9437, 8.5296}, "genuine at 10");
    expectScores(atTen.scores.impostor, {17.5331}, "impostor at 10");
    EXPECT_EQ(atTen.learnedGenuine, 3);
    EXPECT_EQ(atTen.learnedImpostors, 0);

    const ReplayRun& atFour = runAt(learning, 4.0);
    expectScores(atFour.scores.genuine, {3.5355, 6.9437, 6.9437}, "genuine at 4");
    expectScores(atFour.scores.impostor, {18.5164}, "impostor at 4");
    EXPECT_EQ(atFour.learnedGenuine, 1);
    ASSERT_EQ(atFour.sessions.size(), 1u);
    EXPECT_EQ(atFour.sessions[0].session, 2);
    EXPECT_EQ(atFour.sessions[0].genuineRejected, 2);
    EXPECT_EQ(atFour.sessions[0].impostor, 1);

    const Evaluation frozen = replayed(dataset.value(), false);
    for (double security : {4.0, 10.0}) {
        const ReplayRun& run = runAt(frozen, security);
        expectScores(run.scores.genuine, {3.5355, 7.0711, 5.6569}, "frozen");
        EXPECT_EQ(run.learnedGenuine + run.learnedImpostors, 0);
    }
}

// Without learning, a replay of sessions 5 to 8 is the default evaluation: the
// same equal-error rates, subject by subject, and the same rates at every slider position.
TEST(Replay, WithoutLearningReproducesTheDefaultProtocol) {
    const std::string file = std::string(QUILLET_SHARED_DATA) + "/DSL-StrongPasswordData.csv";
    if (!std::filesystem::exists(file))
        GTEST_SKIP() << "The CMU keystroke benchmark is not at " << file;
    const Result<Dataset> dataset = readDataset(file);
    ASSERT_TRUE(dataset) << dataset.reason();
    const Evaluator evaluator(dataset.value());
    const Result<Evaluation> evaluation = evaluator.evaluate(Protocol{}, 8);
    const Result<Evaluation> replay = evaluator.replay(Protocol{}, 8, Replay{false});
    ASSERT_TRUE(evaluation && replay);
    ASSERT_EQ(replay.value().subjects.size(), evaluation.value().subjects.size());
    for (std::size_t subject = 0; subject < replay.value().subjects.size(); ++subject) {
        EXPECT_EQ(replay.value().subjects[subject].equalErrors.front().rate,
                  evaluation.value().subjects[subject].equalErrors.front().rate);
        EXPECT_EQ(replay.value().subjects[subject].equalErrors.front().threshold,
                  evaluation.value().subjects[subject].equalErrors.front().threshold);
    }
    EXPECT_EQ(equalErrorRates(replay.value(), 0).mean, equalErrorRates(evaluation.value(), 0).mean);
    const std::vector<SliderRates> replayed = sliderRates(replay.value());
    const std::vector<SliderRates> evaluated = sliderRates(evaluation.value());
    for (std::size_t row = 0; row < replayed.size(); ++row) {
        EXPECT_EQ(replayed[row].falseAcceptance.mean, evaluated[row].falseAcceptance.mean) << row;
        EXPECT_EQ(replayed[row].falseRejection.mean, evaluated[row].falseRejection.mean) << row;
        EXPECT_EQ(replayed[row].falseRejection.sd, evaluated[row].falseRejection.sd) << row;
    }
}
