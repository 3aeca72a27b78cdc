/*
 * Runs an evaluation protocol over a keystroke data set, subject by subject: each subject's
 * genuine tests and the other subjects' impostor typings are scored by the program's signature
 * detector and by reference detectors, then summarised. The constructor groups the typings by
 * subject and works out every typing's program features once. Both evaluate and replay pass a
 * per-subject lambda to run, which selects the typings, checks the protocol, builds each subject's
 * impostor list and spreads the subjects over threads through forEachIndex. A replay also streams
 * log-ins through replayRun at each slider security value, so that the signature can learn. The
 * free functions at the end read a finished Evaluation into means, medians and per-slider or
 * per-session rates.
 */
#include "evaluation/Evaluation.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace quillet::eval {

namespace {

constexpr int fewestTrainingTypings = 2; // a standard deviation needs two

// One subject's typings as the protocol's three selections pick them; run fills one per subject,
// indexed like m_subjectTypings.
struct Selections {
    std::vector<const Typing*> training;
    std::vector<const Typing*> genuine;
    std::vector<const Typing*> impostor;
};

// Builds the description of a typing used in failure messages, naming its subject, session,
// repetition and source line.
std::string typingText(const Dataset& dataset, const Typing& typing) {
    return "subject " + cellExcerpt(dataset.subjects[static_cast<std::size_t>(typing.subject)]) +
           ", session " + std::to_string(typing.session) + ", repetition " +
           std::to_string(typing.repetition) + " (line " + std::to_string(typing.line) + ")";
}

// Calls work(index) for every index below `count`, on `threads` threads at once;
// the first exception that a call throws is thrown again here.
void forEachIndex(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    // Each worker claims indices by an atomic fetch-and-increment, so every index below count goes
    // to exactly one call of work, whichever thread gets it.
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto worker = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        } catch (...) {
            // Only the first exception is kept; later ones from other threads are dropped under
            // the same mutex.
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            // Pushing next to count makes every other worker stop at its next claim, after the
            // call it is already in.
            next = count;
        }
    };
    // The calling thread is itself a worker, so only one fewer extra thread is started: with count
    // 5 and threads 8, min gives 5 and 4 threads join the caller; with threads 0 or below, the
    // caller works alone.
    const std::size_t extra =
        std::min<std::size_t>(count, static_cast<std::size_t>(std::max(threads, 1))) - 1;
    std::vector<std::thread> pool;
    for (std::size_t thread = 0; thread < extra; ++thread)
        pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool)
        thread.join();
    // The rethrow comes only after every thread is joined, so no worker still refers to the locals
    // of this frame.
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

int machineThreads() {
    // std::thread::hardware_concurrency may report 0 when it cannot tell; the max turns that into
    // one thread.
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

std::string detectorName(DetectorKind kind) {
    switch (kind) {
    case DetectorKind::SignatureDistance:
        return "Quillet signature distance";
    case DetectorKind::ScaledManhattan:
        return "Scaled Manhattan";
    case DetectorKind::OutlierCount:
        return "Outlier count (z-score)";
    }
    // Reached only for a value outside the three enumerators, giving an empty name.
    return {};
}

std::string featureSetName(FeatureSet features) {
    return features == FeatureSet::Program ? "program" : "benchmark";
}

// For K intervals a word has K+1 timing columns (K intervals and the word time) and K-1 ratios, 2K
// features in all: K = 10 gives 20.
Evaluator::Evaluator(const Dataset& dataset, int threads)
    : m_dataset(dataset), m_threads(threads),
      m_featureCount(2 * static_cast<std::size_t>(dataset.intervalCount)) {
    const std::vector<Typing>& typings = dataset.typings;
    m_subjectTypings.resize(dataset.subjects.size());
    // Each run of consecutive typings with the same subject becomes that subject's span, so this
    // relies on each subject's typings lying together in the data set; a subject with no typings
    // keeps an empty span.
    for (std::size_t begin = 0; begin < typings.size();) {
        std::size_t end = begin;
        while (end < typings.size() && typings[end].subject == typings[begin].subject)
            ++end;
        m_subjectTypings[static_cast<std::size_t>(typings[begin].subject)] =
            std::span<const Typing>(typings).subspan(begin, end - begin);
        begin = end;
    }
    // Every typing's program features are stored once, row after row in the data set's order, so
    // that features() can find a typing's row from its index alone.
    m_programFeatures.reserve(typings.size() * m_featureCount);
    for (const Typing& typing : typings) {
        const std::vector<double> features = programFeatures(typing.intervals);
        m_programFeatures.insert(m_programFeatures.end(), features.begin(), features.end());
    }
}

std::size_t Evaluator::indexOf(const Typing& typing) const {
    // The pointer difference is valid only for a Typing that is an element of m_dataset.typings,
    // which every Typing pointer used here is.
    return static_cast<std::size_t>(&typing - m_dataset.typings.data());
}

std::span<const double> Evaluator::features(const Typing& typing, FeatureSet set) const {
    if (set == FeatureSet::Benchmark)
        return typing.benchmarkFeatures;
    // Row i of the block starts at i times m_featureCount, so typing 3 with 20 features reads
    // doubles 60 to 79.
    return std::span<const double>(m_programFeatures)
        .subspan(indexOf(typing) * m_featureCount, m_featureCount);
}

std::span<const double> Evaluator::timingsOf(std::span<const double> programFeatures) const {
    // The program's features begin with the timing columns: the intervals and the word time.
    return programFeatures.first(m_featureCount / 2 + 1);
}

std::span<const double> Evaluator::timings(const Typing& typing) const {
    return timingsOf(features(typing, FeatureSet::Program));
}

// Each training typing becomes an entry of one word, its K+1 timing columns; the entries stay in
// the order of the training list, which SignatureDetector sums from the last one back.
SignatureDetector Evaluator::signatureOf(const std::vector<const Typing*>& training) const {
    std::vector<std::vector<WordTimings>> entries;
    for (const Typing* typing : training) {
        const std::span<const double> word = timings(*typing);
        entries.push_back({WordTimings(word.begin(), word.end())});
    }
    return SignatureDetector(entries);
}

Scores Evaluator::scores(const DetectorChoice& detector, const std::vector<const Typing*>& training,
                         const std::vector<const Typing*>& genuine,
                         const std::vector<const Typing*>& impostors, const ImpostorRows& impostorRows,
                         Counts& counts) const {
    const FeatureSet set = detector.features;
    // A score is made of a typing's row of features.
    const auto scoreAll = [&](auto score) {
        Scores scores;
        scores.genuine.reserve(genuine.size());
        scores.impostor.reserve(impostors.size());
        for (const Typing* typing : genuine)
            scores.genuine.push_back(score(features(*typing, set)));
        if (set == FeatureSet::Program) {
            for (std::span<const double> block : {impostorRows.before, impostorRows.after}) {
                for (std::size_t row = 0; row < block.size(); row += m_featureCount)
                    scores.impostor.push_back(score(block.subspan(row, m_featureCount)));
            }
        } else {
            for (const Typing* typing : impostors)
                scores.impostor.push_back(score(features(*typing, set)));
        }
        // Both lists are sorted before they reach equalError and ratesAt, as a ReplayRun's scores
        // are.
        sortScores(scores.genuine);
        sortScores(scores.impostor);
        // Each detector adds one score per genuine test and per impostor test, so scoreEvaluations
        // counts all detectors together.
        counts.scores += static_cast<std::int64_t>(genuine.size() + impostors.size());
        return scores;
    };
    if (detector.kind == DetectorKind::SignatureDistance) {
        // The detector is not const because distance copies each typed entry into its own buffers;
        // each call of scores builds a fresh one from the training list.
        SignatureDetector signature = signatureOf(training);
        counts.distances += static_cast<std::int64_t>(genuine.size() + impostors.size());
        // The signature detector sees only the timing columns of a program row, not the ratios
        // that the reference detectors also use.
        return scoreAll([&](std::span<const double> row) { return signature.distance(timingsOf(row)); });
    }
    FeatureRows rows;
    for (const Typing* typing : training)
        rows.push_back(features(*typing, set));
    // The reference detectors take the chosen feature set's rows of the training typings, so the
    // benchmark set is trained and scored on benchmark features alone.
    if (detector.kind == DetectorKind::ScaledManhattan) {
        const ScaledManhattan manhattan(rows);
        return scoreAll([&](std::span<const double> row) { return manhattan.score(row); });
    }
    const OutlierCount outliers(rows);
    return scoreAll([&](std::span<const double> row) { return outliers.score(row); });
}

Result<Evaluation> Evaluator::evaluate(const Protocol& protocol, int tries, const Progress& progress,
                                       KeptScores kept) const {
    Evaluation evaluation;
    evaluation.tries = tries;
    evaluation.protocol = protocol;
    // The signature detector is always first, which keeps index 0 of every subject's equalErrors
    // and scores for it; equalErrorSecurity depends on that.
    evaluation.detectors = {{DetectorKind::SignatureDistance, FeatureSet::Program},
                            {DetectorKind::ScaledManhattan, FeatureSet::Program},
                            {DetectorKind::OutlierCount, FeatureSet::Program}};
    // Only a data set in the benchmark format carries the benchmark features, so only then do the
    // reference detectors run a second time on them.
    if (m_dataset.format == DataFormat::Benchmark) {
        evaluation.detectors.push_back({DetectorKind::ScaledManhattan, FeatureSet::Benchmark});
        evaluation.detectors.push_back({DetectorKind::OutlierCount, FeatureSet::Benchmark});
    }
    const std::vector<DetectorChoice> detectors = evaluation.detectors;
    const std::vector<double> securities = sliderSecurities();
    return run(
        std::move(evaluation), false,
        [&](const std::vector<const Typing*>& training, const std::vector<const Typing*>& genuine,
            const std::vector<const Typing*>& impostors, const ImpostorRows& impostorRows,
            SubjectResult& subject, Counts& counts) {
            for (const DetectorChoice& detector : detectors) {
                Scores own = scores(detector, training, genuine, impostors, impostorRows, counts);
                // One equal error per detector, pushed in the order of evaluation.detectors, so
                // equalErrors[d] belongs to detectors[d].
                subject.equalErrors.push_back(equalError(own));
                if (detector.kind == DetectorKind::SignatureDistance) {
                    for (double security : securities)
                        subject.signatureRates.push_back({security, ratesAt(own, security)});
                }
                // Without KeptScores::All the scores are dropped at the end of this iteration, so
                // memory holds one subject's scores per thread at a time.
                if (kept == KeptScores::All)
                    subject.scores.push_back(std::move(own));
            }
        },
        progress);
}

Result<Evaluation> Evaluator::replay(const Protocol& protocol, int tries, const Replay& replay,
                                     const Progress& progress) const {
    Evaluation evaluation;
    evaluation.tries = tries;
    evaluation.protocol = protocol;
    evaluation.replay = replay;
    evaluation.detectors = {{DetectorKind::SignatureDistance, FeatureSet::Program}};
    const std::vector<double> securities = sliderSecurities();
    return run(
        std::move(evaluation), true,
        [&](const std::vector<const Typing*>& training, const std::vector<const Typing*>& genuine,
            const std::vector<const Typing*>& impostors, const ImpostorRows&, SubjectResult& subject,
            Counts& counts) {
            // Each impostor attempt takes its place by the fraction of the stream
            // it stands at, (2j + 1) / 2I against (2i + 1) / 2G for the genuine
            // ones; a genuine log-in goes first on a tie.
            std::vector<const Typing*> stream;
            // A worked case with 4 genuine and 2 impostor attempts: impostor 0 stands at 1/4,
            // ahead of genuine 1 at 3/8, and impostor 1 at 3/4 goes just before genuine 3 at 7/8,
            // giving g0 i0 g1 g2 i1 g3.
            std::size_t next = 0;
            for (std::size_t own = 0; own < genuine.size(); ++own) {
                while (next < impostors.size() &&
                       (2 * next + 1) * genuine.size() < (2 * own + 1) * impostors.size())
                    stream.push_back(impostors[next++]);
                stream.push_back(genuine[own]);
            }
            // Impostors still left once every genuine log-in is placed stand beyond the last
            // genuine fraction and go at the end.
            stream.insert(stream.end(), impostors.begin() + static_cast<std::ptrdiff_t>(next),
                          impostors.end());

            // Each run counts its session's acceptances at its own security value.
            const auto runAt = [&](double security) {
                counts.distances += static_cast<std::int64_t>(stream.size());
                counts.scores += static_cast<std::int64_t>(stream.size());
                return replayRun(training, stream, replay, security);
            };
            // Without learning the distances do not depend on the security value, so one run at 0
            // gives the scores whose values serve as the cut-offs to try.
            const ReplayRun frozen = replayRun(training, stream, Replay{}, 0);
            counts.distances += static_cast<std::int64_t>(stream.size());
            counts.scores += static_cast<std::int64_t>(stream.size());
            // Each cut-off gets a run of its own because, with learning on, what the signature
            // learns depends on which attempts are accepted at that value.
            subject.equalErrors.push_back(equalErrorOver(cutOffs(frozen.scores), [&](double security) {
                return ratesAt(runAt(security).scores, security);
            }));
            // One run per distinct slider security value, kept so that sliderRates and
            // sessionRates can read its learning counts and sessions.
            for (double security : securities) {
                subject.replayRuns.push_back(runAt(security));
                subject.signatureRates.push_back(
                    {security, ratesAt(subject.replayRuns.back().scores, security)});
            }
        },
        progress);
}

ReplayRun Evaluator::replayRun(const std::vector<const Typing*>& training,
                               const std::vector<const Typing*>& stream, const Replay& replay,
                               double security) const {
    // Learning changes the signature, so every run starts again from the registration and one
    // run's learning cannot reach another.
    SignatureDetector signature = signatureOf(training);
    ReplayRun run;
    run.security = security;
    // The genuine typings are the subject's own; an impostor attempt counts in
    // the session of the genuine log-in before it (the first one's, before any).
    const int subject = training.front()->subject;
    const auto firstOwn = std::find_if(stream.begin(), stream.end(),
                                       [&](const Typing* typing) { return typing->subject == subject; });
    for (const Typing* typing : stream) {
        const bool own = typing->subject == subject;
        const double distance = signature.distance(timings(*typing));
        // Acceptance is strictly below the security value: a distance equal to it is rejected.
        const bool accepted = distance < security;
        if (own) {
            // A new session record starts whenever a genuine log-in's session differs from the
            // last record's, so a session that recurs after another gets a second record.
            if (run.sessions.empty() || run.sessions.back().session != typing->session)
                run.sessions.push_back({typing->session});
            run.scores.genuine.push_back(distance);
        } else {
            // Impostors placed before the first genuine log-in open a record under that log-in's
            // session; when it arrives the session matches, so it joins the same record and every
            // record ends up with at least one genuine log-in.
            if (run.sessions.empty())
                run.sessions.push_back({(*firstOwn)->session});
            run.scores.impostor.push_back(distance);
        }
        SessionCounts& session = run.sessions.back();
        (own ? session.genuine : session.impostor) += 1;
        if (own && !accepted)
            ++session.genuineRejected;
        if (!own && accepted)
            ++session.impostorAccepted;
        // Only accepted attempts may teach the signature, impostors included, and a learned one is
        // counted under its own kind.
        if (replay.learn && accepted && signature.learn(distance, security, replay.rule))
            ++(own ? run.learnedGenuine : run.learnedImpostors);
    }
    sortScores(run.scores.genuine);
    sortScores(run.scores.impostor);
    return run;
}

Result<Evaluation> Evaluator::run(Evaluation evaluation, bool laterGenuineOnly, const SubjectWork& work,
                                  const Progress& progress) const {
    const Protocol& protocol = evaluation.protocol;
    const int tries = evaluation.tries;
    const std::size_t subjects = m_subjectTypings.size();
    std::vector<Selections> selections(subjects);
    for (std::size_t subject = 0; subject < subjects; ++subject) {
        const std::span<const Typing> typings = m_subjectTypings[subject];
        // The same tries value goes to all three selections; it matters only to a selection that
        // takes the first or last N typings.
        selections[subject] = {selectTypings(protocol.training, typings, tries),
                               selectTypings(protocol.genuine, typings, tries),
                               selectTypings(protocol.impostor, typings, tries)};
    }

    struct Part {
        const char* option;
        const Selection& selection;
        // A pointer to a member of Selections, letting one loop check the training, genuine and
        // impostor lists of every subject alike.
        std::vector<const Typing*> Selections::*typings;
    };
    const Part training{trainingOption, protocol.training, &Selections::training};
    const Part genuine{genuineOption, protocol.genuine, &Selections::genuine};
    const Part impostor{impostorOption, protocol.impostor, &Selections::impostor};
    const auto partText = [](const Part& part) {
        return std::string(part.option) + " " + selectionText(part.selection);
    };
    for (const Part* part : {&training, &genuine, &impostor}) {
        // A selection fails the whole evaluation only when it takes nothing from any subject;
        // emptiness for some subjects only leads to skipping them below.
        if (std::all_of(selections.begin(), selections.end(),
                        [&](const Selections& own) { return (own.*(part->typings)).empty(); }))
            return Result<Evaluation>::failure(partText(*part) + ": selects no typing of any subject in " +
                                               m_dataset.fileName);
    }
    for (Selections& own : selections) {
        std::vector<const Typing*> shared;
        // std::set_intersection compares the pointers and expects both lists in ascending order,
        // as typings in the data set's order are by address.
        std::set_intersection(own.training.begin(), own.training.end(), own.genuine.begin(),
                              own.genuine.end(), std::back_inserter(shared));
        if (!shared.empty())
            return Result<Evaluation>::failure(partText(training) + " and " + partText(genuine) +
                                               " both take " + typingText(m_dataset, *shared.front()) +
                                               ": a typing that trains cannot also be a genuine test");
        // A replay goes forward in time from the registration.
        if (laterGenuineOnly && !own.training.empty())
            std::erase_if(own.genuine, [&](const Typing* typing) { return typing < own.training.back(); });
    }

    const bool takesN =
        protocol.training.take == Selection::Take::First || protocol.training.take == Selection::Take::Last;
    // A first-N or last-N training selection must give all N typings; any other kind needs at
    // least two.
    const std::size_t needed = static_cast<std::size_t>(takesN ? tries : fewestTrainingTypings);
    // Every subject's impostor typings, subject after subject: a subject's
    // impostor tests are those before its own and those after.
    // Their program features are copied into one block, read in that order by
    // every subject.
    std::vector<const Typing*> allImpostors;
    std::vector<std::size_t> ownImpostorsAt;
    for (const Selections& own : selections) {
        // ownImpostorsAt holds where each subject's impostor typings start in allImpostors, so a
        // subject's own typings are the slice from there of length own.impostor.size().
        ownImpostorsAt.push_back(allImpostors.size());
        allImpostors.insert(allImpostors.end(), own.impostor.begin(), own.impostor.end());
    }
    std::vector<double> impostorFeatures;
    impostorFeatures.reserve(allImpostors.size() * m_featureCount);
    for (const Typing* typing : allImpostors) {
        const std::span<const double> row = features(*typing, FeatureSet::Program);
        impostorFeatures.insert(impostorFeatures.end(), row.begin(), row.end());
    }
    std::vector<std::string> lacking(subjects);
    for (std::size_t subject = 0; subject < subjects; ++subject) {
        const Selections& own = selections[subject];
        // A subject gets only the first reason that applies, checked in the order training,
        // genuine, impostor.
        if (own.training.size() < needed)
            lacking[subject] = std::to_string(own.training.size()) + " training typings in " +
                               partText(training) + ", " + std::to_string(needed) + " needed";
        else if (own.genuine.empty())
            lacking[subject] = laterGenuineOnly
                                   ? "no typing of " + partText(genuine) + " after the training typings"
                                   : "no genuine test in " + partText(genuine);
        else if (own.impostor.size() == allImpostors.size())
            lacking[subject] = "no impostor test in " + partText(impostor) + " among the other subjects";
    }

    // Each subject is worked on alone, its impostor tests gathered and let go in
    // turn; the results take their places by subject, whatever the order of the work.
    std::vector<std::optional<SubjectResult>> results(subjects);
    // Each subject has its own counters, written only by the thread that works on it, so no lock
    // is needed until they are summed below.
    std::vector<Counts> counts(subjects);
    std::mutex progressMutex;
    int done = 0;
    forEachIndex(subjects, m_threads, [&](std::size_t subject) {
        if (lacking[subject].empty()) {
            const Selections& own = selections[subject];
            const auto ownBegin = allImpostors.begin() + static_cast<std::ptrdiff_t>(ownImpostorsAt[subject]);
            // The impostors are every other subject's, in subject order, before and after its own:
            // the same order as the two blocks of rows passed beside them.
            std::vector<const Typing*> impostors(allImpostors.begin(), ownBegin);
            impostors.insert(impostors.end(), ownBegin + static_cast<std::ptrdiff_t>(own.impostor.size()),
                             allImpostors.end());
            SubjectResult& result = results[subject].emplace();
            result.subject = static_cast<int>(subject);
            result.trainingTypings = static_cast<int>(own.training.size());
            result.genuineTests = static_cast<int>(own.genuine.size());
            result.impostorTests = static_cast<int>(impostors.size());
            const std::span<const double> block(impostorFeatures);
            // With subjects giving 3, 2 and 4 impostor typings and 20 features, subject 1 starts
            // at 3: before is the first 60 doubles, after starts at (3 + 2) * 20 = 100 and holds
            // 80.
            const ImpostorRows rows{
                block.first(ownImpostorsAt[subject] * m_featureCount),
                block.subspan((ownImpostorsAt[subject] + own.impostor.size()) * m_featureCount)};
            work(own.training, own.genuine, impostors, rows, result, counts[subject]);
        }
        // Progress also counts skipped subjects, so done reaches the number of subjects; the mutex
        // keeps the calls one at a time.
        if (progress) {
            const std::lock_guard lock(progressMutex);
            progress(++done, static_cast<int>(subjects));
        }
    });
    // Results are gathered by subject index after every thread has finished, so the order and the
    // sums do not depend on the number of threads.
    for (std::size_t subject = 0; subject < subjects; ++subject) {
        if (results[subject])
            evaluation.subjects.push_back(std::move(*results[subject]));
        else
            evaluation.skipped.push_back({static_cast<int>(subject), lacking[subject]});
        evaluation.distanceEvaluations += counts[subject].distances;
        evaluation.scoreEvaluations += counts[subject].scores;
    }
    // With no subject left, the first skipped subject's reason stands for why.
    if (evaluation.subjects.empty())
        return Result<Evaluation>::failure(
            "no subject in " + m_dataset.fileName +
            " has the typings that the protocol needs: " + evaluation.skipped.front().reason);
    return evaluation;
}

namespace {

// Gathers one value per evaluated subject, in subject order, and summarises them with meanAndSd.
template <typename Value> MeanAndSd overSubjects(const Evaluation& evaluation, Value value) {
    std::vector<double> values;
    for (const SubjectResult& subject : evaluation.subjects)
        values.push_back(value(subject));
    return meanAndSd(values);
}

const ReplayRun* replayRunAt(const SubjectResult& subject, double security) {
    for (const ReplayRun& run : subject.replayRuns) {
        // Exact comparison works because every security value here comes from securityLevel, the
        // same source that filled the runs.
        if (run.security == security)
            return &run;
    }
    return nullptr;
}

} // namespace

MeanAndSd equalErrorRates(const Evaluation& evaluation, std::size_t detector) {
    return overSubjects(evaluation,
                        [&](const SubjectResult& subject) { return subject.equalErrors[detector].rate; });
}

MeanAndSd equalErrorThresholds(const Evaluation& evaluation, std::size_t detector) {
    return overSubjects(
        evaluation, [&](const SubjectResult& subject) { return subject.equalErrors[detector].threshold; });
}

EqualErrorSecurity equalErrorSecurity(const Evaluation& evaluation) {
    // Index 0 is the signature detector because evaluate and replay both list it first.
    constexpr std::size_t signatureDetector = 0;
    // The highest value either column reaches at the top slider position; a subject whose
    // equal-error threshold is strictly above it is counted.
    const double highest = std::max(securityLevel(sliderPositions, SecurityColumn::UsersMenu),
                                    securityLevel(sliderPositions, SecurityColumn::SystemApplications));
    std::vector<double> values;
    int above = 0;
    for (const SubjectResult& subject : evaluation.subjects) {
        values.push_back(subject.equalErrors[signatureDetector].threshold);
        above += values.back() > highest ? 1 : 0;
    }
    return {medianAndQuartiles(values), highest, above};
}

std::vector<double> sliderSecurities() {
    std::vector<double> securities;
    for (int position = 1; position <= sliderPositions; ++position) {
        for (SecurityColumn column : {SecurityColumn::UsersMenu, SecurityColumn::SystemApplications}) {
            const double security = securityLevel(position, column);
            // A value that both columns or several positions share is kept once, in the order it
            // first appears.
            if (std::find(securities.begin(), securities.end(), security) == securities.end())
                securities.push_back(security);
        }
    }
    return securities;
}

ErrorRates signatureRatesAt(const SubjectResult& subject, double security) {
    const auto found = std::find_if(subject.signatureRates.begin(), subject.signatureRates.end(),
                                    [&](const SecurityRates& rates) { return rates.security == security; });
    // Every SubjectResult holds rates only for the values of sliderSecurities, so any other value
    // is refused here.
    if (found == subject.signatureRates.end())
        throw std::invalid_argument("no rates at a security value that no slider position has");
    return found->rates;
}

ErrorRates meanRatesAt(const Evaluation& evaluation, std::size_t detector, double threshold) {
    // This needs an evaluation run with KeptScores::All, for only then does subject.scores hold an
    // entry per detector.
    const MeanAndSd acceptance = overSubjects(evaluation, [&](const SubjectResult& subject) {
        return ratesAt(subject.scores[detector], threshold).falseAcceptance;
    });
    const MeanAndSd rejection = overSubjects(evaluation, [&](const SubjectResult& subject) {
        return ratesAt(subject.scores[detector], threshold).falseRejection;
    });
    return {acceptance.mean, rejection.mean};
}

std::vector<SliderRates> sliderRates(const Evaluation& evaluation) {
    std::vector<SliderRates> rates;
    // Unlike sliderSecurities, no values are merged here: each position gives a row per column, so
    // 10 positions give 20 rows.
    for (int position = 1; position <= sliderPositions; ++position) {
        for (SecurityColumn column : {SecurityColumn::UsersMenu, SecurityColumn::SystemApplications}) {
            const double security = securityLevel(position, column);
            const auto rate = [&](double ErrorRates::*member) {
                return overSubjects(evaluation, [&](const SubjectResult& subject) {
                    return signatureRatesAt(subject, security).*member;
                });
            };
            const auto learned = [&](int ReplayRun::*member) {
                return overSubjects(evaluation, [&](const SubjectResult& subject) {
                    const ReplayRun* run = replayRunAt(subject, security);
                    // A subject with no run at this value, as in an evaluation without replay,
                    // counts as learning nothing.
                    if (!run)
                        return 0.0;
                    // Learned impostors are divided by the subject's impostor tests, learned
                    // genuine log-ins by its genuine tests, which count only those left after the
                    // training typings.
                    const auto tests =
                        member == &ReplayRun::learnedImpostors ? subject.impostorTests : subject.genuineTests;
                    return static_cast<double>(run->*member) / tests;
                });
            };
            rates.push_back({position, column, security, rate(&ErrorRates::falseAcceptance),
                             rate(&ErrorRates::falseRejection), learned(&ReplayRun::learnedImpostors),
                             learned(&ReplayRun::learnedGenuine)});
        }
    }
    return rates;
}

std::vector<SessionRates> sessionRates(const Evaluation& evaluation, double security) {
    std::vector<int> sessions;
    for (const SubjectResult& subject : evaluation.subjects) {
        if (const ReplayRun* run = replayRunAt(subject, security)) {
            for (const SessionCounts& counts : run->sessions)
                sessions.push_back(counts.session);
        }
    }
    // The distinct session numbers that any subject's run at this value met, in ascending order.
    std::sort(sessions.begin(), sessions.end());
    sessions.erase(std::unique(sessions.begin(), sessions.end()), sessions.end());
    std::vector<SessionRates> rates;
    for (int session : sessions) {
        std::vector<double> acceptance;
        std::vector<double> rejection;
        for (const SubjectResult& subject : evaluation.subjects) {
            const ReplayRun* run = replayRunAt(subject, security);
            if (!run)
                continue;
            for (const SessionCounts& counts : run->sessions) {
                if (counts.session != session)
                    continue;
                // Each record holds at least one genuine log-in, since replayRun starts records
                // only with or for one, so this division has a nonzero divisor.
                rejection.push_back(static_cast<double>(counts.genuineRejected) / counts.genuine);
                // A record with no impostor attempts adds nothing to the acceptance mean rather
                // than a zero.
                if (counts.impostor > 0)
                    acceptance.push_back(static_cast<double>(counts.impostorAccepted) / counts.impostor);
            }
        }
        // The count of subjects is the number of matching records, each of which has added a
        // rejection share.
        rates.push_back(
            {session, static_cast<int>(rejection.size()), meanAndSd(acceptance), meanAndSd(rejection)});
    }
    return rates;
}

} // namespace quillet::eval
