#pragma once

#include "core/base/Result.h"
#include "core/settings/SettingValues.h"
#include "evaluation/Dataset.h"
#include "evaluation/Detectors.h"
#include "evaluation/Protocol.h"
#include "evaluation/Rates.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillet::eval {

inline constexpr const char* trainingOption = "--train";
inline constexpr const char* genuineOption = "--genuine";
inline constexpr const char* impostorOption = "--impostor";
inline constexpr const char* replayOption = "--replay";
inline constexpr const char* learnOption = "--learn";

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

// What one session of a replay's stream gave: its genuine log-ins, and the
// impostor attempts placed among them.
struct SessionCounts {
    int session = 0;
    int genuine = 0;
    int genuineRejected = 0;
    int impostor = 0;
    int impostorAccepted = 0;
};

// A subject's stream replayed at one security value: the distance of each
// attempt when it was made, and what the signature learned on the way.
struct ReplayRun {
    double security = 0;
    Scores scores; // sorted, as an evaluation's
    std::vector<SessionCounts> sessions;
    int learnedGenuine = 0;
    int learnedImpostors = 0;
};

// A replay: the program's detector only, the signature learning along the
// stream by `rule` or staying as registered.
struct Replay {
    bool learn = false;
    LearningRule rule = learningRule;
};

// The program's detector at one security value.
struct SecurityRates {
    double security;
    ErrorRates rates;
};

struct SubjectResult {
    int subject = 0;
    int trainingTypings = 0;
    int genuineTests = 0;
    int impostorTests = 0;
    // One per detector of an evaluation, when they were kept (KeptScores::All).
    std::vector<Scores> scores;
    std::vector<EqualError> equalErrors; // one per detector
    // At the security value of each slider position, every value once.
    std::vector<SecurityRates> signatureRates;
    // A replay's runs at the security value of each slider position (both columns).
    std::vector<ReplayRun> replayRuns;
};

struct SkippedSubject {
    int subject = 0;
    std::string reason;
};

struct Evaluation {
    int tries = 0; // N, for a training selection of the first or last N typings
    Protocol protocol;
    std::optional<Replay> replay;
    std::vector<DetectorChoice> detectors; // the program's detector first
    std::vector<SubjectResult> subjects;
    std::vector<SkippedSubject> skipped;
    std::int64_t distanceEvaluations = 0; // signature distances computed
    std::int64_t scoreEvaluations = 0;    // scores of every detector, distances included
};

// Called after each subject with the number done and the number of subjects,
// from the threads that evaluate, one call at a time.
using Progress = std::function<void(int done, int total)>;

// Each subject's scores (as many impostor tests as the other subjects give, for
// each subject) are read for its rates and equal-error rates, then let go, so
// that memory grows with the typings and not with their square; or kept, for
// the curves over every score (the plots).
enum class KeptScores { None, All };

// The machine's cores, the default number of threads.
int machineThreads();

// Runs the protocol over a data set: for each subject, trains every detector on
// its training typings and scores its genuine tests and the impostor tests of
// every other subject. Subjects are worked on by `threads` threads at once; the
// results do not depend on how many.
class Evaluator {
public:
    explicit Evaluator(const Dataset& dataset, int threads = machineThreads());

    // A subject without the typings that the protocol needs is skipped and named;
    // a selection that takes nothing of any subject, a training typing that is
    // also a test, and a data set where no subject is left are failures.
    Result<Evaluation> evaluate(const Protocol& protocol, int tries, const Progress& progress = {},
                                KeptScores kept = KeptScores::None) const;

    // For each subject, registers as the evaluation does, then presents its
    // genuine typings that come after the training typings in the order typed,
    // with the impostor typings of every other subject spread evenly among them,
    // as log-ins. Scores, rates and equal-error rates are those of replays run at
    // each security value; for the equal-error rate, at every cut-off of the
    // replay without learning, from the highest down to the crossing.
    Result<Evaluation> replay(const Protocol& protocol, int tries, const Replay& replay,
                              const Progress& progress = {}) const;

    const Dataset& dataset() const { return m_dataset; }

private:
    // What a subject's work computed, summed over the subjects.
    struct Counts {
        std::int64_t distances = 0;
        std::int64_t scores = 0;
    };
    // The program's features of a subject's impostor tests, in their order, in
    // one block each side of the subject's own: those before it and those after.
    struct ImpostorRows {
        std::span<const double> before;
        std::span<const double> after;
    };
    // The part of a subject's work that differs between an evaluation and a replay.
    using SubjectWork = std::function<void(
        const std::vector<const Typing*>& training, const std::vector<const Typing*>& genuine,
        const std::vector<const Typing*>& impostors, const ImpostorRows& impostorRows, SubjectResult& result,
        Counts& counts)>;
    Result<Evaluation> run(Evaluation evaluation, bool laterGenuineOnly, const SubjectWork& work,
                           const Progress& progress) const;
    ReplayRun replayRun(const std::vector<const Typing*>& training, const std::vector<const Typing*>& stream,
                        const Replay& replay, double security) const;
    SignatureDetector signatureOf(const std::vector<const Typing*>& training) const;
    std::size_t indexOf(const Typing& typing) const;
    std::span<const double> timings(const Typing& typing) const;
    std::span<const double> timingsOf(std::span<const double> programFeatures) const;
    std::span<const double> features(const Typing& typing, FeatureSet set) const;
    Scores scores(const DetectorChoice& detector, const std::vector<const Typing*>& training,
                  const std::vector<const Typing*>& genuine, const std::vector<const Typing*>& impostors,
                  const ImpostorRows& impostorRows, Counts& counts) const;

    const Dataset& m_dataset;
    int m_threads;
    std::vector<std::span<const Typing>> m_subjectTypings;
    // The program's features of every typing, in the data set's order, in one
    // block: its timing columns (the K intervals and the word time), then its
    // ratios, 2K numbers for K intervals.
    std::vector<double> m_programFeatures;
    std::size_t m_featureCount;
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

// The security values of the slider positions, each once, position 1 first.
std::vector<double> sliderSecurities();

// A subject's rates for the program's detector at the security value of a slider position.
ErrorRates signatureRatesAt(const SubjectResult& subject, double security);

// Mean false-acceptance and false-rejection rates over the subjects at one
// threshold, from their kept scores.
ErrorRates meanRatesAt(const Evaluation& evaluation, std::size_t detector, double threshold);

// The program's detector at the security value of one slider position.
struct SliderRates {
    int position;
    SecurityColumn column;
    double security;
    MeanAndSd falseAcceptance;
    MeanAndSd falseRejection;
    // Of a replay: the shares of the impostor attempts and of the genuine log-ins
    // that the signature learned (0 without learning).
    MeanAndSd learnedImpostors;
    MeanAndSd learnedGenuine;
};

// Both columns of every slider position, position 1 first.
std::vector<SliderRates> sliderRates(const Evaluation& evaluation);

// A replay's rates in one session of its stream.
struct SessionRates {
    int session;
    int subjects; // those with log-ins in that session
    MeanAndSd falseAcceptance;
    MeanAndSd falseRejection;
};

// Session by session, at the security value of one of the slider positions.
std::vector<SessionRates> sessionRates(const Evaluation& evaluation, double security);

} // namespace quillet::eval
