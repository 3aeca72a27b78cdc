#include "core/capture/SignatureLearning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace quillet;

namespace {

// A word of two keys: its interval and its word time, both with mean 0.2 and
// deviation 0.1, no ratio; 2 terms, so D = 10 sqrt(2 z^2) / 2 = 5 sqrt 2 |z| and
// the learning level is 10 sqrt(2.5 / 2) = 11.18, or the security value below it.
struct TwoKeyWord {
    WordSignature signature{{{0.2, 0.1}, {0.2, 0.1}}, {}};
    std::vector<double> typed;

    explicit TwoKeyWord(double interval) : typed{interval, interval} {}

    bool learn(double security) {
        const std::vector<TypedWord> words{{signature, typed}};
        return learnFromLogIn(words, distanceFromSignature(words), security);
    }
};

} // namespace

TEST(SignatureLearning, LevelIsTheSameMeanSquaredZScoreForAnyWordLength) {
    // 10 sqrt(2.5 / T): 11.18 for T = 2, 3.73 for 18 terms (a password of 10 keys), 1.73 for 84.
    EXPECT_NEAR(learningLevel(2, 20), 10 * std::sqrt(1.25), 1e-12);
    EXPECT_NEAR(learningLevel(18, 20), 10 * std::sqrt(2.5 / 18), 1e-12);
    EXPECT_NEAR(learningLevel(84, 20), 10 * std::sqrt(2.5 / 84), 1e-12);
    EXPECT_EQ(learningLevel(2, 4.0), 4.0) << "never above the security value";
}

TEST(SignatureLearning, AcceptedLogInWellInsideMovesMeanAndDeviation) {
    // x = 0.25: z = -0.5, D = 3.54, learned. m' = 0.2 + 0.2 x 0.05 = 0.21,
    // s'^2 = 0.8 (0.01 + 0.2 x 0.0025) = 0.0084.
    TwoKeyWord word(0.25);
    ASSERT_TRUE(word.learn(4.0));
    for (const MeanAndDeviation& pair : word.signature.timings) {
        EXPECT_NEAR(pair.mean, 0.21, 1e-15);
        EXPECT_NEAR(pair.deviation, std::sqrt(0.0084), 1e-15);
    }
}

TEST(SignatureLearning, LogInsThatAreNotLearnedLeaveTheSignatureAsItWas) {
    const struct {
        const char* what;
        double interval;
        double security;
    } cases[] = {
        // z = -1.3, D = 9.19: rejected at 9, though within the level.
        {"rejected", 0.33, 9.0},
        // z = -1.7, z^2 = 2.89 > 2.5: D = 12.02, accepted at 20 but not learned.
        {"accepted, beyond the level", 0.37, 20.0},
        // D = 0 is accepted; s'^2 = 0.8 (1e-400 + 0) underflows to 0: a deviation of 0.
        {"a deviation that would become 0", 0.2, 4.0},
    };
    for (const auto& each : cases) {
        TwoKeyWord word(each.interval);
        if (each.interval == 0.2)
            word.signature.timings = {{0.2, 1e-200}, {0.2, 1e-200}};
        const WordSignature before = word.signature;
        EXPECT_FALSE(word.learn(each.security)) << each.what;
        for (std::size_t column = 0; column < 2; ++column) {
            EXPECT_EQ(word.signature.timings[column].mean, before.timings[column].mean) << each.what;
            EXPECT_EQ(word.signature.timings[column].deviation, before.timings[column].deviation)
                << each.what;
        }
    }
}

TEST(SignatureLearning, NumbersThatWouldNotBeFiniteKeepEveryWord) {
    // The second word's difference of 1e200 squares to infinity; the first word,
    // which could learn, keeps its numbers too.
    WordSignature first{{{0.2, 0.1}, {0.2, 0.1}}, {}};
    WordSignature second{{{1e200, 1e200}, {1e200, 1e200}}, {}};
    std::vector<double> firstTyped{0.2, 0.2};
    std::vector<double> secondTyped{2e200, 2e200};
    const std::vector<TypedWord> words{{first, firstTyped}, {second, secondTyped}};
    const double distance = distanceFromSignature(words);
    ASSERT_TRUE(std::isfinite(distance));
    EXPECT_FALSE(learnFromLogIn(words, distance, 10.0));
    EXPECT_EQ(first.timings[0].mean, 0.2);
    EXPECT_EQ(first.timings[0].deviation, 0.1);
    EXPECT_EQ(second.timings[0].deviation, 1e200);
}
