/*
 * Turns a finished Evaluation into text: a readable report, a table over a sweep of training
 * sizes, and a long-format CSV. reportText writes, in order, the data and protocol, each
 * detector's mean EER, the security value where FAR = FRR, and the slider table. Replay tables
 * follow only for a replay, then one line per subject and the skipped subjects. Tables are built
 * by padding each cell to a fixed width; withoutTrailingBlanks then trims the line ends. Mean and
 * SD figures come from the evaluation's aggregate functions, such as equalErrorRates, sliderRates
 * and sessionRates, rather than being recomputed here.
 */
#include "evaluation/Report.h"

#include <cstdio>
#include <sstream>

namespace quillet::eval {

namespace {

// "%.*f" takes the decimal count as an argument, so fixed(0.0731, 4) gives "0.0731" and
// fixed(7.31, 1) gives "7.3".
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string padded(const std::string& text, std::size_t width) {
    // A cell at least as wide as the column still gets one space, so columns never run together.
    // padded("FAR", 7) is "FAR" plus four blanks, and a 12-character name in a width of 10 gets
    // one blank.
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// Columns are padded on the right; the last one of a line needs none.
std::string withoutTrailingBlanks(const std::string& text) {
    std::string result;
    std::size_t begin = 0;
    // Each pass handles one line and drops its trailing spaces. begin = end + 1 steps over the
    // newline, and a newline is re-added only when one was there, so a final newline is kept and
    // empty text stays empty.
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        std::size_t last = end;
        while (last > begin && text[last - 1] == ' ')
            --last;
        result.append(text, begin, last - begin);
        if (end < text.size())
            result += '\n';
        begin = end + 1;
    }
    return result;
}

std::string rateWithSd(const MeanAndSd& rate) {
    return fixed(rate.mean, 4) + " (" + fixed(rate.sd, 4) + ")";
}

// Scales fractions to percent, so mean 0.0731 and SD 0.012 print as "7.3 (1.2)".
std::string percentWithSd(const MeanAndSd& rate) {
    return fixed(100 * rate.mean, 1) + " (" + fixed(100 * rate.sd, 1) + ")";
}

std::string columnName(SecurityColumn column) {
    return column == SecurityColumn::UsersMenu ? "Users Menu" : "System Applications";
}

std::size_t featureCount(const Dataset& dataset, FeatureSet features) {
    // Benchmark counts are read from the first typing, so the dataset needs at least one typing.
    // Otherwise there are two features per interval, e.g. 20 for 10 intervals.
    if (features == FeatureSet::Benchmark)
        return dataset.typings.front().benchmarkFeatures.size();
    return 2 * static_cast<std::size_t>(dataset.intervalCount);
}

std::string detectorLabel(const Dataset& dataset, const DetectorChoice& detector) {
    return detectorName(detector.kind) + ", " + featureSetName(detector.features) + " features (" +
           std::to_string(featureCount(dataset, detector.features)) + ")";
}

std::string trainingText(const Evaluation& evaluation) {
    const Selection& training = evaluation.protocol.training;
    std::string text = std::string(trainingOption) + " " + selectionText(training);
    // Only first and last use N, so only they show the evaluation's tries, as in "... 1:first (N =
    // 5)".
    if (training.take == Selection::Take::First || training.take == Selection::Take::Last)
        text += " (N = " + std::to_string(evaluation.tries) + ")";
    return text;
}

std::string range(int lowest, int highest) {
    return lowest == highest ? std::to_string(lowest)
                             : std::to_string(lowest) + " to " + std::to_string(highest);
}

std::string countsText(const Evaluation& evaluation) {
    // Seeded from the first subject, so at least one subject is required. Each of the three counts
    // keeps its own minimum and maximum.
    int lowest[3] = {evaluation.subjects.front().trainingTypings, evaluation.subjects.front().genuineTests,
                     evaluation.subjects.front().impostorTests};
    int highest[3] = {lowest[0], lowest[1], lowest[2]};
    for (const SubjectResult& subject : evaluation.subjects) {
        const int counts[3] = {subject.trainingTypings, subject.genuineTests, subject.impostorTests};
        for (int i = 0; i < 3; ++i) {
            lowest[i] = std::min(lowest[i], counts[i]);
            highest[i] = std::max(highest[i], counts[i]);
        }
    }
    // Equal counts print once ("200"); counts that vary print as a span ("180 to 200").
    return range(lowest[0], highest[0]) + " training typings, " + range(lowest[1], highest[1]) +
           " genuine tests, " + range(lowest[2], highest[2]) + " impostor tests";
}

// A heading paired with a pointer to a MeanAndSd member, so one table routine can print FAR/FRR or
// the learned percentages.
struct SliderFigure {
    const char* heading;
    MeanAndSd SliderRates::*figure;
};

// Two figures, in %, at every slider position, for both columns side by side.
std::string sliderTable(const std::vector<SliderRates>& rates, const SliderFigure& first,
                        const SliderFigure& second) {
    std::ostringstream out;
    // 37 is 10 + 13 + 14, the width of one column's security and two figures, so the second
    // heading starts over the System Applications cells.
    out << "  " << padded("", 10) << padded("via Users Menu (and at start)", 37)
        << "via System Applications\n";
    out << "  " << padded("Position", 10);
    for (int column = 0; column < 2; ++column)
        out << padded("Security", 10) << padded(first.heading, 13) << padded(second.heading, 14);
    out << "\n";
    // Rates are read in pairs: entry row is printed under Users Menu and row + 1 beside it, with
    // the position taken from the first. The vector must therefore hold an even number of entries
    // in that order.
    for (std::size_t row = 0; row < rates.size(); row += 2) {
        out << "  " << padded(std::to_string(rates[row].position), 10);
        for (std::size_t column = row; column < row + 2; ++column)
            out << padded(fixed(rates[column].security, 1), 10)
                << padded(percentWithSd(rates[column].*first.figure), 13)
                << padded(percentWithSd(rates[column].*second.figure), 14);
        out << "\n";
    }
    return out.str();
}

// What only a replay has: what the signature learned at each slider position,
// and the rates session by session at the default position.
std::string replayTables(const Evaluation& evaluation, const std::vector<SliderRates>& rates) {
    std::ostringstream out;
    const std::size_t subjects = evaluation.subjects.size();
    out << "\nLearned into the signature at each slider position, mean (SD) over " << subjects
        << " subjects, in %\n";
    out << sliderTable(rates, {"Impostors", &SliderRates::learnedImpostors},
                       {"Genuine", &SliderRates::learnedGenuine});
    // This one security value both heads the session table and is passed to sessionRates, so the
    // heading matches the figures.
    const double security = securityLevel(defaultSliderPosition, SecurityColumn::UsersMenu);
    out << "\nSession by session at slider position " << defaultSliderPosition << " (security "
        << fixed(security, 1) << "), mean (SD) over the subjects with log-ins in it, in %\n";
    out << "  " << padded("Session", 10) << padded("Subjects", 10) << padded("FAR", 13) << "FRR\n";
    // Each session reports how many subjects had log-ins in it, since the mean and SD cover only
    // those subjects.
    for (const SessionRates& session : sessionRates(evaluation, security))
        out << "  " << padded(std::to_string(session.session), 10)
            << padded(std::to_string(session.subjects), 10)
            << padded(percentWithSd(session.falseAcceptance), 13) << percentWithSd(session.falseRejection)
            << "\n";
    return out.str();
}

} // namespace

std::string reportText(const Dataset& dataset, const Evaluation& evaluation) {
    std::ostringstream out;
    const std::size_t subjects = evaluation.subjects.size();
    out << "Data: " << dataset.fileName << " ("
        << (dataset.format == DataFormat::Benchmark ? "CMU keystroke benchmark" : "generic typing file")
        << "): " << dataset.subjects.size() << " subjects, " << dataset.typings.size()
        << " typings of a word of " << dataset.intervalCount + 1 << " keys\n";
    // A replay feeds genuine log-ins in typing order with impostors among them, so its protocol
    // line differs from the plain test split.
    if (evaluation.replay) {
        out << "Protocol: replay " << (evaluation.replay->learn ? "with learning" : "without learning")
            << ": training " << trainingText(evaluation) << ", then the genuine log-ins " << genuineOption
            << " " << selectionText(evaluation.protocol.genuine)
            << " in the order typed, the impostor attempts " << impostorOption << " "
            << selectionText(evaluation.protocol.impostor)
            << " of every other subject spread evenly among them\n";
    } else {
        out << "Protocol: training " << trainingText(evaluation) << ", genuine tests " << genuineOption << " "
            << selectionText(evaluation.protocol.genuine) << ", impostor tests " << impostorOption << " "
            << selectionText(evaluation.protocol.impostor) << " of every other subject\n";
    }
    out << "Each subject: " << countsText(evaluation) << "\n\n";

    out << "Equal-error rate (EER), mean (SD) over " << subjects << " subjects\n";
    for (std::size_t detector = 0; detector < evaluation.detectors.size(); ++detector) {
        // Detectors are numbered from 1, matching the "EER 1", "EER 2" headings of the per-subject
        // table further down.
        out << "  " << detector + 1 << "  "
            << padded(detectorLabel(dataset, evaluation.detectors[detector]), 54)
            << rateWithSd(equalErrorRates(evaluation, detector)) << "\n";
    }
    const EqualErrorSecurity crossing = equalErrorSecurity(evaluation);
    out << "Quillet's security value at FAR = FRR: median " << fixed(crossing.security.median, 2)
        << " (quartiles " << fixed(crossing.security.lowerQuartile, 2) << " to "
        << fixed(crossing.security.upperQuartile, 2) << "); above "
        << fixed(crossing.highestSliderSecurity, 1) << ", the highest slider position, for "
        << crossing.subjectsAboveSlider << " of " << subjects << " subjects\n";

    out << "\nQuillet at each slider position, mean (SD) over " << subjects << " subjects, in %\n"
        << "  FAR: attempts by someone else who knows the password that get in\n"
        << "  FRR: log-ins of the genuine user that are turned away\n";
    // Computed once and shared with replayTables, which prints other members of the same entries.
    const std::vector<SliderRates> rates = sliderRates(evaluation);
    out << sliderTable(rates, {"FAR", &SliderRates::falseAcceptance}, {"FRR", &SliderRates::falseRejection});

    if (evaluation.replay)
        out << replayTables(evaluation, rates);

    out << "\nEach subject: the EER of detectors 1 to " << evaluation.detectors.size()
        << " above, the Quillet security value at which FAR = FRR,\n"
        << "and Quillet's FAR and FRR in % at slider position " << defaultSliderPosition << " (security "
        << fixed(securityLevel(defaultSliderPosition, SecurityColumn::UsersMenu), 1) << ")\n";
    out << "  " << padded("Subject", 10);
    for (std::size_t detector = 0; detector < evaluation.detectors.size(); ++detector)
        out << padded("EER " + std::to_string(detector + 1), 8);
    out << padded("Security", 10) << padded("FAR", 7) << "FRR\n";
    for (const SubjectResult& subject : evaluation.subjects) {
        // subject.subject indexes the dataset's subject names.
        out << "  " << padded(dataset.subjects[static_cast<std::size_t>(subject.subject)], 10);
        for (const EqualError& equal : subject.equalErrors)
            out << padded(fixed(equal.rate, 4), 8);
        const ErrorRates atDefault =
            signatureRatesAt(subject, securityLevel(defaultSliderPosition, SecurityColumn::UsersMenu));
        // The first detector's EER threshold fills the Security column, which the heading above
        // calls Quillet's security value at FAR = FRR.
        out << padded(fixed(subject.equalErrors.front().threshold, 2), 10)
            << padded(fixed(100 * atDefault.falseAcceptance, 1), 7)
            << fixed(100 * atDefault.falseRejection, 1) << "\n";
    }
    if (!evaluation.skipped.empty()) {
        out << "\nSkipped, for lack of typings:\n";
        for (const SkippedSubject& skipped : evaluation.skipped)
            out << "  " << dataset.subjects[static_cast<std::size_t>(skipped.subject)] << ": "
                << skipped.reason << "\n";
    }
    // Padding leaves blanks after each line's last cell; they are stripped once over the whole
    // report.
    return withoutTrailingBlanks(out.str());
}

std::string sweepText(const std::vector<Evaluation>& sweep) {
    std::ostringstream out;
    out << "EER against N, the number of training typings (the program's Tries), mean (SD) over subjects\n";
    out << "  " << padded("N", 4) << padded("Subjects", 10);
    // Program-feature detectors get 28 columns and benchmark ones 38, which fits the longer ",
    // benchmark" label. The same widths are used in every row below so cells line up.
    for (const DetectorChoice& detector : sweep.front().detectors)
        out << padded(detector.features == FeatureSet::Program ? detectorName(detector.kind)
                                                               : detectorName(detector.kind) + ", benchmark",
                      detector.features == FeatureSet::Program ? 28 : 38);
    out << "\n";
    for (const Evaluation& evaluation : sweep) {
        // One row per evaluation of the sweep, labelled by its tries (N) and the subjects it kept.
        out << "  " << padded(std::to_string(evaluation.tries), 4)
            << padded(std::to_string(evaluation.subjects.size()), 10);
        for (std::size_t detector = 0; detector < evaluation.detectors.size(); ++detector)
            out << padded(rateWithSd(equalErrorRates(evaluation, detector)),
                          evaluation.detectors[detector].features == FeatureSet::Program ? 28 : 38);
        out << "\n";
    }
    return withoutTrailingBlanks(out.str());
}

std::string csvText(const Dataset& dataset, const std::vector<Evaluation>& evaluations) {
    std::ostringstream out;
    // Nine fields per row; the slider string supplies three of them. Rows with no slider position
    // pass ",,", which leaves position, column and security empty, e.g.
    // "5,s002,...,EER,,,,0.071234".
    out << "tries,subject,detector,features,statistic,position,column,security,value\n";
    const auto row = [&](const Evaluation& evaluation, const std::string& subject,
                         const DetectorChoice& detector, const std::string& statistic,
                         const std::string& slider, double value) {
        out << evaluation.tries << ',' << subject << ',' << detectorName(detector.kind) << ','
            << featureSetName(detector.features) << ',' << statistic << ',' << slider << ','
            << fixed(value, 6) << '\n';
    };
    // Fills the three slider fields, e.g. "4,Users Menu,2.5".
    const auto sliderText = [](int position, SecurityColumn column, double security) {
        return std::to_string(position) + "," + columnName(column) + "," + fixed(security, 1);
    };
    for (const Evaluation& evaluation : evaluations) {
        const std::vector<SliderRates> slider = sliderRates(evaluation);
        for (std::size_t detector = 0; detector < evaluation.detectors.size(); ++detector) {
            const DetectorChoice& choice = evaluation.detectors[detector];
            for (const SubjectResult& subject : evaluation.subjects) {
                const std::string name = dataset.subjects[static_cast<std::size_t>(subject.subject)];
                // Every detector gets an EER and a threshold row for each subject.
                row(evaluation, name, choice, "EER", ",,", subject.equalErrors[detector].rate);
                row(evaluation, name, choice, "threshold at EER", ",,",
                    subject.equalErrors[detector].threshold);
                // Slider rates come from signatureRatesAt, which does not depend on the detector,
                // so they are written only under detector 0 to avoid repeats.
                if (detector != 0)
                    continue;
                for (const SliderRates& rates : slider) {
                    const ErrorRates own = signatureRatesAt(subject, rates.security);
                    const std::string position = sliderText(rates.position, rates.column, rates.security);
                    row(evaluation, name, choice, "FAR", position, own.falseAcceptance);
                    row(evaluation, name, choice, "FRR", position, own.falseRejection);
                }
            }
            // Summary rows use "mean" and "SD" in the subject field and follow each detector's
            // per-subject rows.
            const MeanAndSd rate = equalErrorRates(evaluation, detector);
            const MeanAndSd threshold = equalErrorThresholds(evaluation, detector);
            row(evaluation, "mean", choice, "EER", ",,", rate.mean);
            row(evaluation, "SD", choice, "EER", ",,", rate.sd);
            row(evaluation, "mean", choice, "threshold at EER", ",,", threshold.mean);
            row(evaluation, "SD", choice, "threshold at EER", ",,", threshold.sd);
            // The slider means and SDs, like the per-subject slider rows, are written only once,
            // under detector 0.
            if (detector != 0)
                continue;
            for (const SliderRates& rates : slider) {
                const std::string position = sliderText(rates.position, rates.column, rates.security);
                row(evaluation, "mean", choice, "FAR", position, rates.falseAcceptance.mean);
                row(evaluation, "SD", choice, "FAR", position, rates.falseAcceptance.sd);
                row(evaluation, "mean", choice, "FRR", position, rates.falseRejection.mean);
                row(evaluation, "SD", choice, "FRR", position, rates.falseRejection.sd);
            }
        }
    }
    return out.str();
}

} // namespace quillet::eval
