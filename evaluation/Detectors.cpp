/*
 * Holds three detectors and the feature vectors they use. SignatureDetector builds one signature
 * per word from the training entries with wordSignature. It keeps a buffer of typed timings for
 * each word, copies each typed entry into those buffers and measures it with distanceFromSignature
 * over m_words, and learn passes a log-in on to learnFromLogIn. ScaledManhattan scores the sum of
 * feature distances from the training mean, each divided by the mean absolute deviation.
 * OutlierCount scores how many features lie more than 1.96 sample standard deviations from the
 * mean.
 */
#include "evaluation/Detectors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <stdexcept>

namespace quillet::eval {

namespace {

std::vector<double> columnMeans(const FeatureRows& rows) {
    // The width comes from the first row, and every row is read up to that width.
    std::vector<double> means(rows.front().size(), 0.0);
    for (std::span<const double> row : rows) {
        for (std::size_t column = 0; column < means.size(); ++column)
            means[column] += row[column];
    }
    for (double& mean : means)
        mean /= static_cast<double>(rows.size());
    return means;
}

// A spread of 0 (training values all equal) would divide by zero; it is
// replaced as the program replaces a zero standard deviation.
void replaceZeroSpreads(std::vector<double>& spreads) {
    for (double& spread : spreads) {
        if (spread == 0)
            spread = zeroReplacement;
    }
}

} // namespace

WordTimings wordTimings(std::span<const double> intervals) {
    WordTimings timings(intervals.begin(), intervals.end());
    // The word's total time is appended after its intervals: {0.2, 0.3} gives {0.2, 0.3, 0.5}.
    timings.push_back(std::accumulate(intervals.begin(), intervals.end(), 0.0));
    return timings;
}

std::vector<double> programFeatures(std::span<const double> intervals) {
    std::vector<double> features = wordTimings(intervals);
    // K intervals give K + 1 timings plus K - 1 neighbour ratios, 2K features in all: 9 intervals
    // give 18.
    for (std::size_t interval = 0; interval + 1 < intervals.size(); ++interval)
        features.push_back(intervalRatio(intervals[interval], intervals[interval + 1]));
    return features;
}

SignatureDetector::SignatureDetector(const std::vector<std::vector<WordTimings>>& training) {
    const std::vector<WordTimings>& first = training.front();
    // Both vectors are reserved to the word count, so the push_backs below never reallocate them
    // while m_words is filled from their back elements.
    m_signature.reserve(first.size());
    m_typed.reserve(first.size());
    for (std::size_t word = 0; word < first.size(); ++word) {
        std::vector<double> entries;
        // Each word's timings are gathered from every training entry, from the last entry back to
        // the first.
        for (auto entry = training.rbegin(); entry != training.rend(); ++entry)
            entries.insert(entries.end(), (*entry)[word].begin(), (*entry)[word].end());
        m_signature.push_back(wordSignature(entries, static_cast<int>(first[word].size())));
        // The typed buffer takes the size of this word's timings in the first entry, and copyWord
        // then requires that size.
        m_typed.emplace_back(first[word].size());
        m_words.push_back({m_signature.back(), m_typed.back()});
    }
}

void SignatureDetector::copyWord(std::size_t word, std::span<const double> timings) {
    if (timings.size() != m_typed[word].size())
        throw std::invalid_argument("a typed word with another number of keys than in training");
    std::copy(timings.begin(), timings.end(), m_typed[word].begin());
}

// Every word is copied into its buffer before one distance is computed over all the words
// together.
double SignatureDetector::distance(std::span<const WordTimings> typed) {
    if (typed.size() != m_typed.size())
        throw std::invalid_argument("a typed entry with other words than the training entries");
    for (std::size_t word = 0; word < m_typed.size(); ++word)
        copyWord(word, typed[word]);
    return distanceFromSignature(m_words);
}

// This overload is accepted only when training had exactly one word.
double SignatureDetector::distance(std::span<const double> typedWord) {
    if (m_typed.size() != 1)
        throw std::invalid_argument("a typed entry with other words than the training entries");
    copyWord(0, typedWord);
    return distanceFromSignature(m_words);
}

// learnFromLogIn works on m_words, so a learnt log-in can change the signature used by later
// distances; its bool is passed on.
bool SignatureDetector::learn(double distance, double security, const LearningRule& rule) {
    return learnFromLogIn(m_words, distance, security, rule);
}

ScaledManhattan::ScaledManhattan(const FeatureRows& training) : m_mean(columnMeans(training)) {
    m_spread.assign(m_mean.size(), 0.0);
    for (std::span<const double> row : training) {
        for (std::size_t column = 0; column < m_mean.size(); ++column)
            m_spread[column] += std::abs(row[column] - m_mean[column]);
    }
    for (double& spread : m_spread)
        spread /= static_cast<double>(training.size());
    replaceZeroSpreads(m_spread);
}

double ScaledManhattan::score(std::span<const double> features) const {
    double sum = 0;
    for (std::size_t column = 0; column < m_mean.size(); ++column)
        sum += std::abs(features[column] - m_mean[column]) / m_spread[column];
    return sum;
}

OutlierCount::OutlierCount(const FeatureRows& training) : m_mean(columnMeans(training)) {
    m_spread.assign(m_mean.size(), 0.0);
    for (std::span<const double> row : training) {
        for (std::size_t column = 0; column < m_mean.size(); ++column)
            m_spread[column] += (row[column] - m_mean[column]) * (row[column] - m_mean[column]);
    }
    for (double& spread : m_spread)
        spread = std::sqrt(spread / static_cast<double>(training.size() - 1));
    replaceZeroSpreads(m_spread);
}

double OutlierCount::score(std::span<const double> features) const {
    constexpr double outlierZ = 1.96;
    int outliers = 0;
    // Counted without a branch: whether a feature is an outlier is a coin toss
    // that the processor cannot guess.
    for (std::size_t column = 0; column < m_mean.size(); ++column)
        outliers += std::abs(features[column] - m_mean[column]) / m_spread[column] > outlierZ ? 1 : 0;
    return outliers;
}

} // namespace quillet::eval
