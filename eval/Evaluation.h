#pragma once

#include "admin/SettingValues.h"
#include "eval/Dataset.h"
#include "eval/Detectors.h"
#include "eval/Protocol.h"
#include "eval/Rates.h"
#include "eval/Result.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quillet::eval {

inline constexpr const char* trainingOption = "--train";
inline constexpr const char* genuineOption = "--genuine";
inline constexpr const char* impostorOption = "--impostor";

// The administration screen's slider runs from position 1 to 10.
inline constexpr int sliderPositions = 10;

enum class DetectorKind { SignatureDistance, ScaledManhattan, OutlierCount };
enum class FeatureSet { Program, Benchmark };

struct DetectorChoice {
    DetectorKind kind;
    FeatureSet features;
};

std::string detectorName(DetectorKind kind);
std::string featureSetName(FeatureSet features);

struct SubjectResult {
    int subject = 0;
    int trainingTypings = 0;
    int genuineTests = 0;
    int impostorTests = 0;
    std::vector<Scores> scores;          // one per detector of the evaluation
    std::vector<EqualError> equalErrors; // one per detector
};

struct SkippedSubject {
    int subject = 0;
    std::string reason;
};

struct Evaluation {
    int tries = 0; // N, for a training selection of the first or last N typings
    Protocol protocol;
    std::vector<DetectorChoice> detectors; // the program's detector first
    std::vector<SubjectResult> subjects;
    std::vector<SkippedSubject> skipped;
    std::int64_t distanceEvaluations = 0; // signature distances computed
    std::int64_t scoreEvaluations = 0;    // scores of every detector, distances included
};

// Called after each subject with the number done and the number of subjects.
using Progress = std::function<void(int done, int total)>;

// Runs the protocol over a data set: for each subject, trains every detector on
// its training typings and scores its genuine tests and the impostor tests of
// every other subject.
class Evaluator {
public:
    explicit Evaluator(const Dataset& dataset);

    // A subject without the typings that the protocol needs is skipped and named;
    // a selection that takes nothing of any subject, a training typing that is
    // also a test, and a data set where no subject is left are failures.
    Result<Evaluation> evaluate(const Protocol& protocol, int tries, const Progress& progress = {}) const;

    const Dataset& dataset() const { return m_dataset; }

private:
    std::size_t indexOf(const Typing& typing) const;
    std::span<const double> features(const Typing& typing, FeatureSet set) const;
    Scores scores(const DetectorChoice& detector, const std::vector<const Typing*>& training,
                  const std::vector<const Typing*>& genuine, const std::vector<const Typing*>& impostors,
                  Evaluation& evaluation) const;

    const Dataset& m_dataset;
    std::vector<std::span<const Typing>> m_subjectTypings;
    std::vector<WordTimings> m_timings;                 // by typing, in the data set's order
    std::vector<std::vector<double>> m_programFeatures; // by typing
};

// Summaries over the subjects of an evaluation, for one detector.
MeanAndSd equalErrorRates(const Evaluation& evaluation, std::size_t detector);
MeanAndSd equalErrorThresholds(const Evaluation& evaluation, std::size_t detector);

// The security values at which the program's detector has FAR = FRR, over the
// subjects: a few subjects' values lie far above the slider's range, so median and
// quartiles, and how many lie above the highest slider position's value, which no
// administrator can set.
struct EqualErrorSecurity {
    MedianAndQuartiles security;
    double highestSliderSecurity;
    int subjectsAboveSlider;
};

EqualErrorSecurity equalErrorSecurity(const Evaluation& evaluation);

// Mean false-acceptance and false-rejection rates over the subjects at one threshold.
ErrorRates meanRatesAt(const Evaluation& evaluation, std::size_t detector, double threshold);

// The program's detector at the security value of one slider position.
struct SliderRates {
    int position;
    SecurityColumn column;
    double security;
    MeanAndSd falseAcceptance;
    MeanAndSd falseRejection;
};

// Both columns of every slider position, position 1 first.
std::vector<SliderRates> sliderRates(const Evaluation& evaluation);

} // namespace quillet::eval
