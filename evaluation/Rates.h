#pragma once

#include <functional>
#include <span>
#include <vector>

namespace quillet::eval {

// Scores of one subject's tests by one detector, each list sorted ascending. A
// test is accepted when its score lies below the threshold and rejected at or
// above it, as a log-in is accepted when its distance lies below the security value.
struct Scores {
    std::vector<double> genuine;
    std::vector<double> impostor;
};

struct ErrorRates {
    double falseAcceptance; // impostor tests accepted
    double falseRejection;  // genuine tests rejected
};

ErrorRates ratesAt(const Scores& scores, double threshold);

// Sorts scores ascending, as std::sort does, in time linear in their number: a
// subject's scores are as many as the impostor tests of thousands of subjects.
// The scores are numbers, not NaN.
void sortScores(std::vector<double>& scores);

// The equal-error rate read off the ROC curve (an impostor flagged when its
// score is at or above the cut-off, one point for every distinct score) by
// straight-line interpolation between the two points either side of
// miss rate = false-alarm rate, and the threshold interpolated the same way.
struct EqualError {
    double rate;
    double threshold;
};

EqualError equalError(const Scores& scores);

// Every distinct score of the tests, highest first: the cut-offs of the ROC curve.
std::vector<double> cutOffs(const Scores& scores);

// The same reading of the equal-error rate, for rates that a cut-off gives in
// some other way (a replay run at that security value): `ratesAtCutOff` is
// asked for the cut-offs from the highest down, until the crossing is passed.
EqualError equalErrorOver(std::span<const double> cutOffsHighestFirst,
                          const std::function<ErrorRates(double cutOff)>& ratesAtCutOff);

struct MeanAndSd {
    double mean;
    double sd; // sample standard deviation; 0 for a single value
};

MeanAndSd meanAndSd(std::span<const double> values);

// For figures whose spread is lopsided, where a few values far out would swamp a mean.
struct MedianAndQuartiles {
    double lowerQuartile;
    double median;
    double upperQuartile;
};

// Interpolated between the two nearest sorted values (R's and NumPy's default).
MedianAndQuartiles medianAndQuartiles(std::span<const double> values);

// The standard normal quantile of a probability in (0, 1), for probit axes.
double probit(double probability);

} // namespace quillet::eval
