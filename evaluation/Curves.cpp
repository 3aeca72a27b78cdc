/*
 * Turns an evaluation into plain point lists for the plots, with each point's rates taken from
 * meanRatesAt. rateCurves samples detector 0 at evenly spaced security values. detCurve takes
 * every distinct genuine and impostor score of one detector across all subjects as candidate
 * thresholds, samples them in sorted order, and adds one point above the highest score.
 */
#include "evaluation/Curves.h"

#include <algorithm>

namespace quillet::eval {

RateCurves rateCurves(const Evaluation& evaluation, double highest, int steps) {
    constexpr std::size_t signatureDetector = 0;
    RateCurves curves;
    for (int step = 0; step <= steps; ++step) {
        // With highest 12 and 600 steps, step 300 gives 6.0; steps + 1 points are made, so both 0
        // and highest are included.
        const double security = highest * step / steps;
        const ErrorRates rates = meanRatesAt(evaluation, signatureDetector, security);
        curves.falseAcceptance.push_back({security, rates.falseAcceptance});
        curves.falseRejection.push_back({security, rates.falseRejection});
    }
    return curves;
}

std::vector<CurvePoint> detCurve(const Evaluation& evaluation, std::size_t detector, int points) {
    std::vector<double> thresholds;
    for (const SubjectResult& subject : evaluation.subjects) {
        const Scores& scores = subject.scores[detector];
        thresholds.insert(thresholds.end(), scores.genuine.begin(), scores.genuine.end());
        thresholds.insert(thresholds.end(), scores.impostor.begin(), scores.impostor.end());
    }
    std::sort(thresholds.begin(), thresholds.end());
    // Sorting first makes std::unique drop every repeated score, not just runs.
    thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());
    // Integer division: 2500 thresholds for 600 points give stride 4 and 625 points, plus the
    // final one; fewer thresholds than points give stride 1 and use every one.
    const std::size_t stride = std::max<std::size_t>(1, thresholds.size() / static_cast<std::size_t>(points));
    std::vector<CurvePoint> curve;
    for (std::size_t index = 0; index < thresholds.size(); index += stride) {
        const ErrorRates rates = meanRatesAt(evaluation, detector, thresholds[index]);
        curve.push_back({rates.falseAcceptance, rates.falseRejection});
    }
    // Above the highest score every test is accepted.
    const ErrorRates top = meanRatesAt(evaluation, detector, thresholds.back() + 1);
    curve.push_back({top.falseAcceptance, top.falseRejection});
    return curve;
}

} // namespace quillet::eval
