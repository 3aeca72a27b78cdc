#pragma once

#include "core/capture/SignatureArithmetic.h"
#include "core/capture/SignatureLearning.h"

#include <span>
#include <vector>

namespace quillet::eval {

// The timing columns of one typed word, as a registration records them: its
// key-down to key-down intervals, then the word time (first to last key-down).
using WordTimings = std::vector<double>;

WordTimings wordTimings(std::span<const double> intervals);

// The features of one word that the program's signature describes, as one
// vector for the reference detectors: its timing columns, then the ratio of each
// interval to the next.
std::vector<double> programFeatures(std::span<const double> intervals);

// The program's own detector: the typing signature of the training entries and
// the signature distance of a test entry from it, by the arithmetic that
// registration and log-in use. An entry is one or more words.
class SignatureDetector {
public:
    // Training entries in the order typed, each with the same words of the same
    // number of keys. As in a registration, whose timing table holds the last
    // entry in row 1, the signature sums them from the last typed back.
    explicit SignatureDetector(const std::vector<std::vector<WordTimings>>& training);
    SignatureDetector(const SignatureDetector&) = delete;
    SignatureDetector& operator=(const SignatureDetector&) = delete;

    // The typed entry has the training entries' words and keys.
    double distance(std::span<const WordTimings> typed);
    // The same, for training entries of one word: its timing columns.
    double distance(std::span<const double> typedWord);

    // After the entry last measured was accepted at `distance`: the program's
    // learning rule, as a log-in applies it to the user's row. Whether it learned.
    bool learn(double distance, double security, const LearningRule& rule = learningRule);

    const std::vector<WordSignature>& signature() const { return m_signature; }

private:
    void copyWord(std::size_t word, std::span<const double> timings);

    std::vector<WordSignature> m_signature;
    // A copy of the typed entry for the arithmetic, which may replace a zero interval in it.
    std::vector<WordTimings> m_typed;
    std::vector<TypedWord> m_words;
};

using FeatureRows = std::vector<std::span<const double>>;

// Scaled Manhattan: the sum over features of |x - mean| divided by the mean
// absolute deviation of the training values from their mean.
class ScaledManhattan {
public:
    explicit ScaledManhattan(const FeatureRows& training);
    double score(std::span<const double> features) const;

private:
    std::vector<double> m_mean;
    std::vector<double> m_spread;
};

// z-score outlier count: the number of features whose |x - mean| exceeds 1.96
// sample standard deviations of the training values.
class OutlierCount {
public:
    explicit OutlierCount(const FeatureRows& training);
    double score(std::span<const double> features) const;

private:
    std::vector<double> m_mean;
    std::vector<double> m_spread;
};

} // namespace quillet::eval
