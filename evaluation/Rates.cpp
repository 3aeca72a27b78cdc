#include "evaluation/Rates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quillet::eval {

namespace {

double below(const std::vector<double>& sorted, double threshold) {
    return static_cast<double>(std::lower_bound(sorted.begin(), sorted.end(), threshold) - sorted.begin());
}

struct RocPoint {
    double miss;       // impostor tests below the cut-off
    double falseAlarm; // genuine tests at or above it
    double cutOff;
};

} // namespace

ErrorRates ratesAt(const Scores& scores, double threshold) {
    const auto genuine = static_cast<double>(scores.genuine.size());
    return {below(scores.impostor, threshold) / static_cast<double>(scores.impostor.size()),
            (genuine - below(scores.genuine, threshold)) / genuine};
}

std::vector<double> cutOffs(const Scores& scores) {
    std::vector<double> cutOffs(scores.genuine);
    cutOffs.insert(cutOffs.end(), scores.impostor.begin(), scores.impostor.end());
    std::sort(cutOffs.begin(), cutOffs.end(), std::greater<>());
    cutOffs.erase(std::unique(cutOffs.begin(), cutOffs.end()), cutOffs.end());
    return cutOffs;
}

EqualError equalError(const Scores& scores) {
    return equalErrorOver(cutOffs(scores), [&](double cutOff) { return ratesAt(scores, cutOff); });
}

EqualError equalErrorOver(std::span<const double> cutOffsHighestFirst,
                          const std::function<ErrorRates(double cutOff)>& ratesAtCutOff) {
    // Above every score nothing is flagged: miss rate 1, false-alarm rate 0. Each
    // lower cut-off flags at least one more test, so miss - false alarm falls
    // strictly, down to -1 at the lowest score.
    RocPoint before{1, 0, std::numeric_limits<double>::infinity()};
    for (double cutOff : cutOffsHighestFirst) {
        const ErrorRates rates = ratesAtCutOff(cutOff);
        const RocPoint after{rates.falseAcceptance, rates.falseRejection, cutOff};
        if (after.miss - after.falseAlarm < 0) {
            const double a = (before.miss - before.falseAlarm) /
                             (after.falseAlarm - before.falseAlarm - after.miss + before.miss);
            const double threshold =
                std::isinf(before.cutOff) ? after.cutOff : before.cutOff + a * (after.cutOff - before.cutOff);
            return {before.miss + a * (after.miss - before.miss), threshold};
        }
        before = after;
    }
    return {before.miss, before.cutOff};
}

MeanAndSd meanAndSd(std::span<const double> values) {
    double sum = 0;
    for (double value : values)
        sum += value;
    const double mean = sum / static_cast<double>(values.size());
    if (values.size() < 2)
        return {mean, 0};
    double squares = 0;
    for (double value : values)
        squares += (value - mean) * (value - mean);
    return {mean, std::sqrt(squares / static_cast<double>(values.size() - 1))};
}

MedianAndQuartiles medianAndQuartiles(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const auto quantile = [&](double probability) {
        const double position = probability * static_cast<double>(sorted.size() - 1);
        const auto below = static_cast<std::size_t>(position);
        const double above = below + 1 < sorted.size() ? sorted[below + 1] : sorted[below];
        return sorted[below] + (position - static_cast<double>(below)) * (above - sorted[below]);
    };
    return {quantile(0.25), quantile(0.5), quantile(0.75)};
}

double probit(double probability) {
    // The inverse of the normal distribution function by Newton's method on erfc,
    // from a start close enough for the probabilities of a DET plot.
    double x = 0;
    for (int step = 0; step < 100; ++step) {
        const double cumulative = 0.5 * std::erfc(-x / std::sqrt(2.0));
        const double density = std::exp(-0.5 * x * x) / std::sqrt(2 * std::numbers::pi);
        const double next = x - (cumulative - probability) / density;
        if (std::abs(next - x) < 1e-12)
            return next;
        x = next;
    }
    return x;
}

} // namespace quillet::eval
