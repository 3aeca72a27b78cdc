#include "evaluation/Evaluation.h"
#include "evaluation/Report.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillet;
using namespace quillet::eval;

// Three subjects type a word of two keys: one interval dd1, so the program's
// features are dd1 and the word time, which equals dd1, and there is no ratio.
// Each trains on its three typings of session 1; its two typings of session 2
// are its genuine tests and the impostor tests of the two others (4 each).
//
// Training: A 0.10 0.20 0.30, B 0.30 0.40 0.50, C 0.50 0.60 0.70: means 0.2,
// 0.4, 0.6, sample standard deviation 0.1 each, mean absolute deviation 0.2/3.
// Session 2: A 0.23 0.28, B 0.36 0.31, C 0.55 0.26.
//
// Signature distance of x from a subject of mean m: two terms with the same
// z = (m - x) / 0.1, so D = 10 x sqrt(2 z^2) / 2 = 50 sqrt 2 |x - m| = 70.71 |x - m|.
//   A: genuine 0.23 0.28 -> 2.12 5.66; impostors 0.36 0.31 0.55 0.26 -> 11.31 7.78 24.75 4.24
//   B: genuine 0.36 0.31 -> 2.83 6.36; impostors 0.23 0.28 0.55 0.26 -> 12.02 8.49 10.61 9.90
//   C: genuine 0.55 0.26 -> 3.54 24.04; impostors 0.23 0.28 0.36 0.31 -> 26.16 22.63 16.97 20.51
//
// EER: the ROC points (miss = impostors below the cut-off, false alarm =
// genuine at or above it) for the cut-offs from the highest score down, until
// miss - false alarm turns negative; a = d1 / (d1 - d2) between the last two.
//   A: 24.75 (.75, 0), 11.31 (.5, 0), 7.78 (.25, 0) d = .25, 5.66 (.25, .5) d = -.25:
//      a = 1/2, EER = .25, at security 7.78 + (5.66 - 7.78)/2 = 25 sqrt 2 x 0.19 = 6.72
//   B: 12.02 (.75, 0), 10.61 (.5, 0), 9.90 (.25, 0), 8.49 (0, 0) d = 0, 6.36 (0, .5):
//      a = 0, EER = 0, at 8.49 = 6 sqrt 2
//   C: 26.16 (.75, 0), 24.04 (.75, .5), 22.63 (.5, .5) d = 0, 20.51 (.25, .5):
//      a = 0, EER = .5, at 22.63 = 16 sqrt 2
//   mean .25, SD .25; the security values sorted A B C: median 8.49, quartiles halfway
//   between A and B (7.60) and between B and C (15.56); C's lies above 10, the highest
//   slider position's; scaled Manhattan (30 |x - m|) ranks every test the same: the same EERs.
//
// Outlier count: both features are outliers when |x - m| > 0.196, so 0 or 2.
//   A: genuine 0 0, impostors 0 0 2 0: (.75, 0) at 2, then (0, 1) at 0: a = .75 / 1.75, EER = 3/7
//   B: all 0: (1, 0) above every score, (0, 1) at 0: a = 1/2, EER = 1/2
//   C: genuine 0 2, impostors 2 2 2 2: (1, 0), then (0, .5) at 2: a = 1 / 1.5, EER = 1/3
//   mean (3/7 + 1/2 + 1/3) / 3 = 53/126
//
// FAR (impostors below the security value) and FRR (genuine at or above it), A B C and mean:
//   2.5 and 2.3: FAR 0; FRR .5 1 1 = 5/6       3.0: FRR .5 .5 1 = 2/3     2.7: FRR .5 1 1 = 5/6
//   3.5: FRR 2/3                                4.0: FAR 0, FRR .5
//   5: FAR .25 0 0 = 1/12, FRR .5               6: FAR 1/12, FRR 0 .5 .5 = 1/3
//   7: FAR 1/12, FRR 0 0 .5 = 1/6               8: FAR .5 0 0 = 1/6, FRR 1/6
//   9: FAR .5 .25 0 = 1/4, FRR 1/6              10: FAR .5 .5 0 = 1/3, FRR 1/6

namespace {

constexpr const char* handMadeData = "subject,session,rep,dd1\n"
                                     "A,1,1,0.10\nA,1,2,0.20\nA,1,3,0.30\nA,2,1,0.23\nA,2,2,0.28\n"
                                     "B,1,1,0.30\nB,1,2,0.40\nB,1,3,0.50\nB,2,1,0.36\nB,2,2,0.31\n"
                                     "C,1,1,0.50\nC,1,2,0.60\nC,1,3,0.70\nC,2,1,0.55\nC,2,2,0.26\n";

class HandMadeData : public ::testing::Test {
protected:
    void SetUp() override {
        Result<Dataset> parsed = parseDataset(handMadeData, "hand-made.csv");
        ASSERT_TRUE(parsed) << parsed.reason();
        m_dataset = std::move(parsed.value());
        Protocol protocol;
        protocol.training = parseSelection("1").value();
        protocol.genuine = parseSelection("2").value();
        protocol.impostor = parseSelection("2").value();
        Result<Evaluation> evaluated = Evaluator(m_dataset).evaluate(protocol, 8, {}, KeptScores::All);
        ASSERT_TRUE(evaluated) << evaluated.reason();
        m_evaluation = std::move(evaluated.value());
        ASSERT_EQ(m_evaluation.subjects.size(), 3u);
    }

    std::size_t detector(DetectorKind kind) const {
        for (std::size_t index = 0; index < m_evaluation.detectors.size(); ++index) {
            if (m_evaluation.detectors[index].kind == kind)
                return index;
        }
        throw std::logic_error("no such detector");
    }

    std::vector<double> equalErrors(DetectorKind kind) const {
        std::vector<double> rates;
        for (const SubjectResult& subject : m_evaluation.subjects)
            rates.push_back(subject.equalErrors[detector(kind)].rate);
        return rates;
    }

    Dataset m_dataset;
    Evaluation m_evaluation;
};

constexpr double tolerance = 1e-12;

} // namespace

TEST_F(HandMadeData, SignatureDistancesOfEachTest) {
    const double d = 50 * std::sqrt(2.0);
    const std::vector<double> expectedGenuine[] = {
        {.03 * d, .08 * d}, {.04 * d, .09 * d}, {.05 * d, .34 * d}};
    const std::vector<double> expectedImpostor[] = {{.06 * d, .11 * d, .16 * d, .35 * d},
                                                    {.12 * d, .14 * d, .15 * d, .17 * d},
                                                    {.24 * d, .29 * d, .32 * d, .37 * d}};
    for (std::size_t subject = 0; subject < 3; ++subject) {
        const Scores& scores =
            m_evaluation.subjects[subject].scores[detector(DetectorKind::SignatureDistance)];
        for (std::size_t test = 0; test < 2; ++test)
            EXPECT_NEAR(scores.genuine[test], expectedGenuine[subject][test], 1e-9) << subject << " " << test;
        for (std::size_t test = 0; test < 4; ++test)
            EXPECT_NEAR(scores.impostor[test], expectedImpostor[subject][test], 1e-9)
                << subject << " " << test;
    }
}

TEST_F(HandMadeData, EqualErrorRatesAndTheirSecurityValues) {
    const std::vector<double> distanceRates = equalErrors(DetectorKind::SignatureDistance);
    const std::vector<double> manhattanRates = equalErrors(DetectorKind::ScaledManhattan);
    const std::vector<double> outlierRates = equalErrors(DetectorKind::OutlierCount);
    const double expectedDistance[] = {0.25, 0, 0.5};
    const double expectedOutliers[] = {3.0 / 7, 0.5, 1.0 / 3};
    for (std::size_t subject = 0; subject < 3; ++subject) {
        EXPECT_NEAR(distanceRates[subject], expectedDistance[subject], tolerance) << subject;
        EXPECT_NEAR(manhattanRates[subject], expectedDistance[subject], tolerance) << subject;
        EXPECT_NEAR(outlierRates[subject], expectedOutliers[subject], tolerance) << subject;
    }
    const std::size_t distance = detector(DetectorKind::SignatureDistance);
    EXPECT_NEAR(equalErrorRates(m_evaluation, distance).mean, 0.25, tolerance);
    EXPECT_NEAR(equalErrorRates(m_evaluation, distance).sd, 0.25, tolerance);
    EXPECT_NEAR(equalErrorRates(m_evaluation, detector(DetectorKind::OutlierCount)).mean, 53.0 / 126,
                tolerance);

    const double expectedSecurity[] = {25 * std::sqrt(2.0) * 0.19, 6 * std::sqrt(2.0), 16 * std::sqrt(2.0)};
    for (std::size_t subject = 0; subject < 3; ++subject)
        EXPECT_NEAR(m_evaluation.subjects[subject].equalErrors[distance].threshold, expectedSecurity[subject],
                    1e-9);
}

// C's crossing, far above the slider's range, would pull a mean to 12.61.
TEST_F(HandMadeData, SecurityValueAtEqualErrorAsMedianAndQuartilesWithTheSubjectsAboveTheSlider) {
    const double a = 25 * std::sqrt(2.0) * 0.19;
    const double b = 6 * std::sqrt(2.0);
    const double c = 16 * std::sqrt(2.0);
    const EqualErrorSecurity crossing = equalErrorSecurity(m_evaluation);
    EXPECT_NEAR(crossing.security.median, b, 1e-9);
    EXPECT_NEAR(crossing.security.lowerQuartile, (a + b) / 2, 1e-9);
    EXPECT_NEAR(crossing.security.upperQuartile, (b + c) / 2, 1e-9);
    EXPECT_EQ(crossing.highestSliderSecurity, 10.0);
    EXPECT_EQ(crossing.subjectsAboveSlider, 1);
    EXPECT_NE(
        reportText(m_dataset, m_evaluation)
            .find("\nQuillet's security value at FAR = FRR: median 8.49 (quartiles 7.60 to 15.56); above "
                  "10.0, the highest slider position, for 1 of 3 subjects\n"),
        std::string::npos)
        << reportText(m_dataset, m_evaluation);
}

TEST(MedianAndQuartiles, InterpolateBetweenTheNearestSortedValues) {
    struct Case {
        std::vector<double> values;
        MedianAndQuartiles expected;
    };
    const Case cases[] = {
        {{5}, {5, 5, 5}},
        {{2, 1}, {1.25, 1.5, 1.75}},
        {{4, 1, 3, 2}, {1.75, 2.5, 3.25}},
        {{1, 2, 3, 4, 1e13}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        const MedianAndQuartiles found = medianAndQuartiles(c.values);
        EXPECT_DOUBLE_EQ(found.lowerQuartile, c.expected.lowerQuartile) << testing::PrintToString(c.values);
        EXPECT_DOUBLE_EQ(found.median, c.expected.median) << testing::PrintToString(c.values);
        EXPECT_DOUBLE_EQ(found.upperQuartile, c.expected.upperQuartile) << testing::PrintToString(c.values);
    }
}

TEST_F(HandMadeData, FalseAcceptanceAndRejectionAtEverySliderPosition) {
    struct Expected {
        int position;
        SecurityColumn column;
        double falseAcceptance;
        double falseRejection;
    };
    const auto menu = SecurityColumn::UsersMenu;
    const auto applications = SecurityColumn::SystemApplications;
    const Expected expected[] = {
        {1, menu, 0, 5.0 / 6},
        {1, applications, 0, 5.0 / 6},
        {2, menu, 0, 2.0 / 3},
        {2, applications, 0, 5.0 / 6},
        {3, menu, 0, 2.0 / 3},
        {3, applications, 0, 2.0 / 3},
        {4, menu, 0, 0.5},
        {5, menu, 1.0 / 12, 0.5},
        {6, menu, 1.0 / 12, 1.0 / 3},
        {7, menu, 1.0 / 12, 1.0 / 6},
        {8, menu, 1.0 / 6, 1.0 / 6},
        {9, menu, 0.25, 1.0 / 6},
        {10, menu, 1.0 / 3, 1.0 / 6},
        {10, applications, 1.0 / 3, 1.0 / 6},
    };
    const std::vector<SliderRates> rates = sliderRates(m_evaluation);
    ASSERT_EQ(rates.size(), 20u);
    for (const Expected& want : expected) {
        const auto found = std::find_if(rates.begin(), rates.end(), [&](const SliderRates& rate) {
            return rate.position == want.position && rate.column == want.column;
        });
        ASSERT_NE(found, rates.end());
        EXPECT_NEAR(found->falseAcceptance.mean, want.falseAcceptance, tolerance) << want.position;
        EXPECT_NEAR(found->falseRejection.mean, want.falseRejection, tolerance) << want.position;
    }
}
