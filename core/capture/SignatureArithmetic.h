#pragma once

#include <span>
#include <vector>

namespace quillet {

// The arithmetic of the typing signature, on plain numbers: what registration
// stores for a word and how far a typed entry lies from it. The screens and the
// evaluator of the security levels both call these two functions.

// What a zero interval that a ratio divides by, and a standard deviation of 0
// that a z-score divides by, become where they are held.
inline constexpr double zeroReplacement = 0.001;

struct MeanAndDeviation {
    double mean;
    double deviation;
};

// The signature of a word of n keys: mean and sample standard deviation over the
// entries of each timing column (the n - 1 key-down to key-down intervals, then
// the word time), and of each of the n - 2 ratios of an interval to the next.
struct WordSignature {
    std::vector<MeanAndDeviation> timings;
    std::vector<MeanAndDeviation> ratios;
};

// The ratio in percent of an interval to the next one (100 means equal).
inline double intervalRatio(double interval, double nextInterval) {
    return 100 * interval / nextInterval;
}

// The signature of a word of `keys` timing columns from its timed entries, held
// one after the other, `keys` values each (at least two entries). An interval of
// 0 that a ratio divides by becomes 0.001 in the entries, where it stays.
WordSignature wordSignature(std::span<double> entries, int keys);

// One word of a typed entry: its timing columns, as many as its signature has.
struct TypedWord {
    WordSignature& signature;
    std::span<double> timings;
};

// The distance of a typed entry from its stored signature, over any number of
// words: 10 x the root of the sum of the squared z-scores of all timing and ratio
// terms, divided by the number of terms (n + n - 2 for a word of n keys). A zero
// standard deviation in a signature and a zero interval that a ratio divides by
// become 0.001 where they are held.
double distanceFromSignature(std::span<const TypedWord> words);

} // namespace quillet
