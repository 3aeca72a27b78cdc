/*
 * Turns quillet-eval's arguments into Options and writes its usage text, taking the bounds and
 * default for N from triesSetting. parseCommandLine reads the arguments in one pass, consuming the
 * value of each option that takes one and failing on an unknown option or a second file. It then
 * checks combinations: help returns at once, a data file is required, learning needs a replay, a
 * replay excludes a sweep and gets a default genuine selection, and --tries or --sweep need
 * training that depends on N.
 */
#include "eval/CommandLine.h"

#include "core/base/NumberText.h"
#include "core/settings/SettingValues.h"
#include "evaluation/Evaluation.h"

#include <climits>
#include <optional>
#include <utility>

namespace quillet::eval {

namespace {

// Where the typings a selection can take end at the latest, or (for the training
// typings) at the earliest: a session and a repetition.
std::pair<int, int> selectionEnd(const Selection& selection, bool earliest) {
    // The pairs are compared in order, session first and then repetition, so INT_MAX stands for
    // the end of a session and 0 for its start. Only First has an earliest end different from its
    // latest, because N decides how far it reaches. Example: training with firstSession 1 ends at
    // the earliest at (1, 0), and a genuine Range ending at session 1 repetition 5 gives (1, 5),
    // which is later.
    switch (selection.take) {
    case Selection::Take::Range:
        return {selection.lastSession, selection.lastRepetition};
    case Selection::Take::First:
        return earliest ? std::pair{selection.firstSession, 0} : std::pair{selection.lastSession, INT_MAX};
    case Selection::Take::All:
    case Selection::Take::Last:
        break;
    }
    return {selection.lastSession, INT_MAX};
}

// More threads than this only cost memory, on any machine of today.
constexpr int mostThreads = 1024;

} // namespace

int fewestTries() {
    return triesSetting.minimum;
}

int mostTries() {
    return triesSetting.maximum;
}

// Defaults are the setting's default N and the machine's thread count.
Result<Options> parseCommandLine(std::span<const std::string> arguments) {
    Options options;
    options.tries = triesSetting.defaultValue;
    options.threads = machineThreads();
    bool triesGiven = false;
    bool genuineGiven = false;
    const auto failure = [](const std::string& reason) { return Result<Options>::failure(reason); };
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool takesValue = argument == trainingOption || argument == genuineOption ||
                                argument == impostorOption || argument == "--tries" || argument == "--csv" ||
                                argument == "--plot" || argument == "--threads";
        // A value is missing only when its option is the last argument.
        if (takesValue && index + 1 == arguments.size())
            return failure(argument + ": a value is missing");
        // The index moves past the value here, so a value starting with '-' is still taken as a
        // value.
        const std::string value = takesValue ? arguments[++index] : std::string();
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == trainingOption || argument == genuineOption || argument == impostorOption) {
            Result<Selection> selection = parseSelection(value);
            if (!selection)
                return failure(argument + ": " + selection.reason());
            Selection& target = argument == trainingOption  ? options.protocol.training
                                : argument == genuineOption ? options.protocol.genuine
                                                            : options.protocol.impostor;
            // A repeated selection option replaces the earlier one.
            target = selection.value();
            // Remembers an explicit --genuine so the replay default below does not override it.
            genuineGiven = genuineGiven || argument == genuineOption;
        } else if (argument == "--tries") {
            const std::optional<int> tries = parseWholeNumber(value, fewestTries(), mostTries());
            if (!tries)
                return failure("--tries: \"" + value + "\" is not a whole number from " +
                               std::to_string(fewestTries()) + " to " + std::to_string(mostTries()));
            options.tries = *tries;
            triesGiven = true;
        } else if (argument == "--threads") {
            const std::optional<int> threads = parseWholeNumber(value, 1, mostThreads);
            if (!threads)
                return failure("--threads: \"" + value + "\" is not a whole number from 1 to " +
                               std::to_string(mostThreads));
            options.threads = *threads;
        } else if (argument == "--sweep") {
            options.sweep = true;
        } else if (argument == replayOption) {
            options.replay = true;
        } else if (argument == learnOption) {
            options.learn = true;
        } else if (argument == "--csv") {
            options.csvFile = value;
        } else if (argument == "--plot") {
            options.plotFolder = value;
        } else if (argument.size() > 1 && argument.front() == '-') {
            return failure(argument + ": unknown option");
        } else if (!options.dataFile.empty()) {
            return failure(argument + ": one data file only (" + options.dataFile + " was given first)");
        } else {
            options.dataFile = argument;
        }
    }
    // Help returns before the combination checks, though failures met in the loop have already
    // returned.
    if (options.help)
        return options;
    if (options.dataFile.empty())
        return failure("the data file is missing");
    if (options.learn && !options.replay)
        return failure(std::string(learnOption) + ": learning needs a replay; add " + replayOption);
    if (options.replay && options.sweep)
        return failure(std::string("--sweep cannot be combined with ") + replayOption +
                       ": a replay runs at one N");
    // The replay's default is set before the order check, so the check also covers the default.
    if (options.replay && !genuineGiven)
        options.protocol.genuine = replayGenuine;
    // A replay needs genuine typings that can end after the earliest end of the training typings.
    if (options.replay &&
        selectionEnd(options.protocol.genuine, false) <= selectionEnd(options.protocol.training, true))
        return failure(std::string(replayOption) + ": " + genuineOption + " " +
                       selectionText(options.protocol.genuine) +
                       " leaves no typing after the training typings " + trainingOption + " " +
                       selectionText(options.protocol.training));
    const Selection::Take training = options.protocol.training.take;
    // Only first and last take N typings; ranges and All fix the training set whatever N is.
    const bool takesN = training == Selection::Take::First || training == Selection::Take::Last;
    for (auto [given, option] : {std::pair{triesGiven, "--tries"}, std::pair{options.sweep, "--sweep"}}) {
        if (given && !takesN)
            return failure(std::string(option) + ": the training typings " + trainingOption + " " +
                           selectionText(options.protocol.training) +
                           " do not depend on N; take the first or last N (for example 1:first)");
    }
    return options;
}

std::string usageText() {
    // Built from the same bounds and default the parser checks, so the text and the checks agree.
    const std::string tries = std::to_string(fewestTries()) + " to " + std::to_string(mostTries());
    return "Usage: quillet-eval [OPTIONS] FILE\n"
           "Measures Quillet's signature distance, and two reference detectors, on typing data: for every\n"
           "subject, how many of its own log-ins are turned away (FRR) and how many attempts by the others "
           "get\n"
           "in (FAR) at each security level, and the equal-error rates.\n"
           "\n"
           "FILE is the CMU keystroke benchmark DSL-StrongPasswordData.csv or a generic CSV file with the\n"
           "header subject,session,rep,dd1,...,ddK: one typing of a fixed word of K + 1 keys a row, its\n"
           "key-down to key-down intervals in seconds.\n"
           "\n"
           "Typings are chosen as SESSIONS[:REPETITIONS]: sessions S or S-T; repetitions R, R-Q, first or\n"
           "last (the first or last N typings of those sessions); all repetitions when left out.\n"
           "  --train SEL      each subject's typings that make its signature (default 1:first)\n"
           "  --genuine SEL    each subject's typings tested against its own signature (default 5-8)\n"
           "  --impostor SEL   the typings of every other subject tested against it (default 1:1-5)\n"
           "  --tries N        N, the program's Tries, from " +
           tries + " (default " + std::to_string(triesSetting.defaultValue) + ")\n" +
           "  --sweep          also evaluate every N from " + tries +
           ", and report the EER against N\n"
           "  --replay         register, then log in with the later typings in the order typed (default\n"
           "                   --genuine 2-8), the impostor typings spread evenly among them\n"
           "  --learn          in the replay, the signature learns from each accepted log-in as the\n"
           "                   program does when the administrator turns learning on\n"
           "  --csv FILE       write every figure, per subject and as mean and SD, to FILE (- for standard "
           "output)\n"
           "  --plot FOLDER    write the plots, PNG and SVG, into FOLDER\n"
           "  --threads N      work on N subjects at once (default: the machine's cores); the figures\n"
           "                   are the same for any N\n"
           "  --help           show this text\n"
           "\n"
           "The publishers' protocol of the benchmark: --train 1-4 (the first 200 repetitions).\n"
           "Exit status: 0 done, 1 a data or output file could not be used, 2 a wrong command line.\n";
}

} // namespace quillet::eval
