/*
 * Builds a word's signature from its timed entries and measures how far a typed entry lies from
 * stored signatures. Both read the numbers as a row-major block of entries by timing columns. Both
 * replace a zero divisor in place through nonZeroDivisor, so the entries, the typed timings and
 * the signature's deviations can all change by being read.
 */
#include "core/capture/SignatureArithmetic.h"

#include <cmath>
#include <cstddef>

namespace quillet {

namespace {

MeanAndDeviation meanAndSampleDeviation(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values)
        sum += value;
    // The sample deviation divides by count - 1, so this needs at least two values.
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double value : values)
        squares += (value - mean) * (value - mean);
    return {mean, std::sqrt(squares / static_cast<double>(values.size() - 1))};
}

// Returns the same reference it was given after writing 0.001 into it when it held 0, so the
// caller's stored value changes too.
double& nonZeroDivisor(double& divisor) {
    if (divisor == 0)
        divisor = zeroReplacement;
    return divisor;
}

double squaredZ(double mean, double& deviation, double value) {
    const double z = (mean - value) / nonZeroDivisor(deviation);
    return z * z;
}

} // namespace

WordSignature wordSignature(std::span<double> entries, int keys) {
    WordSignature signature;
    if (keys <= 0)
        return signature;
    const auto columns = static_cast<std::size_t>(keys);
    // Entries that do not fill a whole row of columns are left out by the integer division.
    const std::size_t count = entries.size() / columns;
    const auto at = [&](std::size_t entry, std::size_t column) -> double& {
        return entries[entry * columns + column];
    };

    std::vector<double> values(count);
    for (std::size_t column = 0; column < columns; ++column) {
        for (std::size_t entry = 0; entry < count; ++entry)
            values[entry] = at(entry, column);
        signature.timings.push_back(meanAndSampleDeviation(values));
    }
    // column + 2 < columns pairs each interval with the next one up to the last interval, leaving
    // out the word time in the last column: four columns give two ratios.
    for (std::size_t column = 0; column + 2 < columns; ++column) {
        for (std::size_t entry = 0; entry < count; ++entry)
            values[entry] = intervalRatio(at(entry, column), nonZeroDivisor(at(entry, column + 1)));
        signature.ratios.push_back(meanAndSampleDeviation(values));
    }
    return signature;
}

double distanceFromSignature(std::span<const TypedWord> words) {
    double timingSquares = 0;
    double ratioSquares = 0;
    std::size_t terms = 0;
    for (const TypedWord& word : words) {
        std::vector<MeanAndDeviation>& timings = word.signature.timings;
        std::vector<MeanAndDeviation>& ratios = word.signature.ratios;
        // The timing terms see the entry as typed; only the ratios divide by an interval.
        for (std::size_t column = 0; column < timings.size(); ++column)
            timingSquares += squaredZ(timings[column].mean, timings[column].deviation, word.timings[column]);
        for (std::size_t column = 0; column < ratios.size(); ++column) {
            const double ratio =
                intervalRatio(word.timings[column], nonZeroDivisor(word.timings[column + 1]));
            ratioSquares += squaredZ(ratios[column].mean, ratios[column].deviation, ratio);
        }
        terms += timings.size() + ratios.size();
    }
    // One word of 4 keys gives 6 terms; with every z-score 1, the distance is 10 x sqrt(6) / 6,
    // about 4.08.
    return 10 * std::sqrt(timingSquares + ratioSquares) / static_cast<double>(terms);
}

} // namespace quillet
