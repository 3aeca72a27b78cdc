// A subject's scores are summed up and let go, subjects are evaluated on several
// threads at once, and the scores are sorted in linear time: none of it changes a
// figure.
#include "evaluation/Evaluation.h"
#include "evaluation/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace quillet;
using namespace quillet::eval;

namespace {

// Built from QUILLET_SHARED_DATA, a path fixed when the tests are compiled; when the file is
// absent the test is skipped rather than failed.
const std::string benchmarkFile = std::string(QUILLET_SHARED_DATA) + "/DSL-StrongPasswordData.csv";

} // namespace

TEST(Scale, TheFiguresDoNotDependOnTheThreadsNorOnKeepingTheScores) {
    if (!std::filesystem::exists(benchmarkFile))
        GTEST_SKIP() << "The CMU keystroke benchmark is not at " << benchmarkFile;
    const Result<Dataset> dataset = readDataset(benchmarkFile);
    ASSERT_TRUE(dataset) << dataset.reason();
    // The two evaluators differ only in their second argument, 1 and 5; every figure compared
    // below must come out the same for both.
    const Evaluator alone(dataset.value(), 1);
    const Evaluator many(dataset.value(), 5);

    // Only this run passes KeptScores::All, so its first subject keeps its five score lists, while
    // the default run keeps none and only its summaries are left to report.
    const Result<Evaluation> kept = alone.evaluate(Protocol{}, 8, {}, KeptScores::All);
    const Result<Evaluation> summed = many.evaluate(Protocol{}, 8);
    ASSERT_TRUE(kept && summed);
    EXPECT_EQ(kept.value().subjects.front().scores.size(), 5U);
    EXPECT_TRUE(summed.value().subjects.front().scores.empty());
    // Reports and CSV text are compared as whole strings, so even a last-digit difference in any
    // rate shows up here.
    EXPECT_EQ(reportText(dataset.value(), summed.value()), reportText(dataset.value(), kept.value()));
    EXPECT_EQ(csvText(dataset.value(), {summed.value()}), csvText(dataset.value(), {kept.value()}));
    EXPECT_EQ(summed.value().distanceEvaluations, kept.value().distanceEvaluations);

    // Only the genuine selection changes from the default protocol; learning makes each log-in
    // change the signature the next one is scored against, and the threaded replay must still
    // match the single-threaded one.
    Protocol replay;
    replay.genuine = replayGenuine;
    const Result<Evaluation> learnedAlone = alone.replay(replay, 8, Replay{true});
    const Result<Evaluation> learnedByMany = many.replay(replay, 8, Replay{true});
    ASSERT_TRUE(learnedAlone && learnedByMany);
    EXPECT_EQ(reportText(dataset.value(), learnedByMany.value()),
              reportText(dataset.value(), learnedAlone.value()));
}

TEST(Scale, ScoresAreSortedAsStdSortSortsThem) {
    // A fixed seed makes the 10000 random scores the same on every run.
    std::mt19937_64 engine(15);
    std::uniform_real_distribution<double> spread(-1e3, 1e3);
    std::vector<double> random(10000);
    for (double& score : random)
        score = spread(engine);
    const std::vector<std::vector<double>> cases = {
        {},
        {2.5},
        {3, 1, 2},
        {0.0, -0.0, 1e-300, -1e-300, 5, 5, 5, -5, std::numeric_limits<double>::max(),
         std::numeric_limits<double>::lowest(), std::numeric_limits<double>::infinity(),
         -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min()},
        {7, 7, 7, 7},
        random,
    };
    for (const std::vector<double>& scores : cases) {
        std::vector<double> sorted = scores;
        sortScores(sorted);
        std::vector<double> expected = scores;
        std::sort(expected.begin(), expected.end());
        // Vectors of doubles compare element by element with ==, so 0.0 and -0.0 count as equal
        // whichever comes first.
        EXPECT_EQ(sorted, expected) << scores.size() << " scores";
        EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), scores.begin()));
    }
}
