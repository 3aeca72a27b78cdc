#pragma once

#include "evaluation/Evaluation.h"

#include <vector>

namespace quillet::eval {

// The numbers behind the plots, computed without any drawing.

struct CurvePoint {
    double x;
    double y;
};

// Mean false-acceptance and false-rejection rates over the subjects of the
// program's detector, against the security value from 0 to `highest`.
struct RateCurves {
    std::vector<CurvePoint> falseAcceptance;
    std::vector<CurvePoint> falseRejection;
};

RateCurves rateCurves(const Evaluation& evaluation, double highest, int steps);

// The DET curve of one detector: mean false-rejection rate (y) against mean
// false-acceptance rate (x) over the subjects, one point for each of about
// `points` thresholds common to all subjects, from the lowest score to the highest.
std::vector<CurvePoint> detCurve(const Evaluation& evaluation, std::size_t detector, int points);

} // namespace quillet::eval
