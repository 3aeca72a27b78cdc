/*
 * Decides whether an accepted log-in is learned and, if so, moves each stored mean and deviation
 * toward the typed values. The typed words must be the ones the distance was computed on, since
 * the ratios here divide by intervals without replacing a zero.
 */
#include "core/capture/SignatureLearning.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillet {

namespace {

MeanAndDeviation movedToward(const MeanAndDeviation& pair, double value, double weight) {
    const double difference = value - pair.mean;
    // Mean 0.2, deviation 0.05, typed 0.3, weight 0.2: difference 0.1, variance 0.8 x (0.0025 +
    // 0.002) = 0.0036, so the pair becomes 0.22 and 0.06.
    const double variance =
        (1 - weight) * (pair.deviation * pair.deviation + weight * difference * difference);
    return {pair.mean + weight * difference, std::sqrt(variance)};
}

bool usable(const MeanAndDeviation& pair) {
    return std::isfinite(pair.mean) && std::isfinite(pair.deviation) && pair.deviation != 0;
}

} // namespace

double learningLevel(std::size_t terms, double security, const LearningRule& rule) {
    // D = 10 sqrt(sum z^2) / T, so a mean squared z-score q gives D = 10 sqrt(q / T).
    return std::min(10 * std::sqrt(rule.meanSquaredZ / static_cast<double>(terms)), security);
}

bool learnFromLogIn(std::span<const TypedWord> words, double distance, double security,
                    const LearningRule& rule) {
    std::size_t terms = 0;
    for (const TypedWord& word : words)
        terms += word.signature.timings.size() + word.signature.ratios.size();
    // Written as a negated less-than so that a NaN distance is never learned. With 6 terms the
    // level is 10 sqrt(2.5 / 6), about 6.45, unless the security value is lower.
    if (terms == 0 || !(distance < learningLevel(terms, security, rule)))
        return false;

    // Worked out in full before anything changes, so that a failure changes nothing.
    std::vector<WordSignature> learned;
    for (const TypedWord& word : words) {
        WordSignature next = word.signature;
        for (std::size_t column = 0; column < next.timings.size(); ++column)
            next.timings[column] = movedToward(next.timings[column], word.timings[column], rule.weight);
        for (std::size_t column = 0; column < next.ratios.size(); ++column)
            next.ratios[column] =
                movedToward(next.ratios[column],
                            intervalRatio(word.timings[column], word.timings[column + 1]), rule.weight);
        const auto allUsable = [](const std::vector<MeanAndDeviation>& pairs) {
            return std::all_of(pairs.begin(), pairs.end(), usable);
        };
        if (!allUsable(next.timings) || !allUsable(next.ratios))
            return false;
        learned.push_back(std::move(next));
    }
    // Reached only when every word passed, so all signatures change together or none does;
    // signature is a reference, so this writes into the callers' signatures.
    for (std::size_t word = 0; word < words.size(); ++word)
        words[word].signature = std::move(learned[word]);
    return true;
}

} // namespace quillet
