#include "evaluation/Evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace quillet;
using namespace quillet::eval;

namespace {

std::string rounded(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

} // namespace

// The publishers' protocol on the CMU benchmark: each subject trains on its first
// 200 repetitions (sessions 1 to 4), is tested on its last 200, and the first 5
// repetitions of session 1 of the 50 others are its impostor tests. On the 31
// timing features the published mean (SD) EERs are 0.0962 (0.0694) for scaled
// Manhattan and 0.1022 (0.0767) for the z-score outlier count.
TEST(ReferenceRates, PublishedEqualErrorRatesOfTheBenchmark) {
    const std::string file = std::string(QUILLET_SHARED_DATA) + "/DSL-StrongPasswordData.csv";
    if (!std::filesystem::exists(file))
        GTEST_SKIP() << "The CMU keystroke benchmark is not at " << file
                     << "; it stays outside the repository (../shared/data by default; cmake "
                        "-DQUILLET_DATA_DIR=... names another folder).";
    const Result<Dataset> dataset = readDataset(file);
    ASSERT_TRUE(dataset) << dataset.reason();
    Protocol publishers;
    publishers.training = parseSelection("1-4").value();
    const Result<Evaluation> evaluation = Evaluator(dataset.value()).evaluate(publishers, 8);
    ASSERT_TRUE(evaluation) << evaluation.reason();

    ASSERT_EQ(evaluation.value().subjects.size(), 51u);
    EXPECT_TRUE(evaluation.value().skipped.empty());
    for (const SubjectResult& subject : evaluation.value().subjects) {
        EXPECT_EQ(subject.trainingTypings, 200);
        EXPECT_EQ(subject.genuineTests, 200);
        EXPECT_EQ(subject.impostorTests, 250);
    }
    const struct {
        DetectorKind kind;
        const char* mean;
        const char* sd;
    } published[] = {{DetectorKind::ScaledManhattan, "0.0962", "0.0694"},
                     {DetectorKind::OutlierCount, "0.1022", "0.0767"}};
    for (const auto& expected : published) {
        bool found = false;
        for (std::size_t detector = 0; detector < evaluation.value().detectors.size(); ++detector) {
            const DetectorChoice& choice = evaluation.value().detectors[detector];
            if (choice.kind != expected.kind || choice.features != FeatureSet::Benchmark)
                continue;
            found = true;
            const MeanAndSd rate = equalErrorRates(evaluation.value(), detector);
            EXPECT_EQ(rounded(rate.mean), expected.mean) << detectorName(choice.kind);
            EXPECT_EQ(rounded(rate.sd), expected.sd) << detectorName(choice.kind);
        }
        EXPECT_TRUE(found) << detectorName(expected.kind);
    }
}
