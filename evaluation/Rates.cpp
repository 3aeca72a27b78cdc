#include "evaluation/Rates.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <utility>

namespace quillet::eval {

namespace {

std::size_t below(const std::vector<double>& sorted, double threshold) {
    return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), threshold) -
                                    sorted.begin());
}

ErrorRates ratesOfCounts(const Scores& scores, std::size_t genuineBelow, std::size_t impostorBelow) {
    const auto genuine = static_cast<double>(scores.genuine.size());
    return {static_cast<double>(impostorBelow) / static_cast<double>(scores.impostor.size()),
            (genuine - static_cast<double>(genuineBelow)) / genuine};
}

struct RocPoint {
    double miss;       // impostor tests below the cut-off
    double falseAlarm; // genuine tests at or above it
    double cutOff;
};

} // namespace

void sortScores(std::vector<double>& scores) {
    // A radix sort of the numbers' bits, 11 at a time, mapped so that their order
    // as unsigned integers is the order of the numbers: a negative number's bits
    // inverted, a positive number's sign bit set. The counts of every digit are
    // made in one pass; a digit that all scores share is skipped.
    if (scores.size() < 2)
        return;
    constexpr int digitBits = 11;
    constexpr int digits = (64 + digitBits - 1) / digitBits;
    constexpr std::size_t digitValues = std::size_t{1} << digitBits;
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    const auto digitOf = [](std::uint64_t key, int digit) {
        return static_cast<std::size_t>((key >> (digit * digitBits)) & (digitValues - 1));
    };
    std::vector<std::uint64_t> keys(scores.size());
    std::vector<std::size_t> starts(digits * digitValues, 0);
    for (std::size_t index = 0; index < scores.size(); ++index) {
        const auto bits = std::bit_cast<std::uint64_t>(scores[index]);
        keys[index] = (bits & signBit) != 0 ? ~bits : bits | signBit;
        for (int digit = 0; digit < digits; ++digit)
            ++starts[static_cast<std::size_t>(digit) * digitValues + digitOf(keys[index], digit)];
    }
    std::vector<std::uint64_t> sorted(keys.size());
    for (int digit = 0; digit < digits; ++digit) {
        const auto counts =
            std::span(starts).subspan(static_cast<std::size_t>(digit) * digitValues, digitValues);
        if (counts[digitOf(keys.front(), digit)] == keys.size())
            continue;
        std::size_t start = 0;
        for (std::size_t& count : counts)
            start += std::exchange(count, start);
        for (std::uint64_t key : keys)
            sorted[counts[digitOf(key, digit)]++] = key;
        keys.swap(sorted);
    }
    for (std::size_t index = 0; index < scores.size(); ++index) {
        const std::uint64_t key = keys[index];
        scores[index] = std::bit_cast<double>((key & signBit) != 0 ? key & ~signBit : ~key);
    }
}

ErrorRates ratesAt(const Scores& scores, double threshold) {
    return ratesOfCounts(scores, below(scores.genuine, threshold), below(scores.impostor, threshold));
}

std::vector<double> cutOffs(const Scores& scores) {
    std::vector<double> cutOffs(scores.genuine.size() + scores.impostor.size());
    std::merge(scores.genuine.rbegin(), scores.genuine.rend(), scores.impostor.rbegin(),
               scores.impostor.rend(), cutOffs.begin(), std::greater<>());
    cutOffs.erase(std::unique(cutOffs.begin(), cutOffs.end()), cutOffs.end());
    return cutOffs;
}

EqualError equalError(const Scores& scores) {
    // The cut-offs come from the highest down, so the tests below each one are
    // counted by walking down the sorted scores, not by a search for each.
    std::size_t genuineBelow = scores.genuine.size();
    std::size_t impostorBelow = scores.impostor.size();
    return equalErrorOver(cutOffs(scores), [&](double cutOff) {
        while (genuineBelow > 0 && scores.genuine[genuineBelow - 1] >= cutOff)
            --genuineBelow;
        while (impostorBelow > 0 && scores.impostor[impostorBelow - 1] >= cutOff)
            --impostorBelow;
        return ratesOfCounts(scores, genuineBelow, impostorBelow);
    });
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
