/*
 * Runs the evaluation program from the command line to the report. The options are parsed, the
 * data set is read, and one evaluation or replay runs, followed by one evaluation for every N of a
 * sweep when asked. Plots are then drawn in memory, the CSV is written, and the plots are written.
 * The report goes to standard output last. Status 2 marks a command-line error, which also points
 * to --help; status 1 marks any failure with data, evaluation or output.
 */
#include "eval/CommandLine.h"
#include "eval/plots/Plots.h"
#include "evaluation/Evaluation.h"
#include "evaluation/Report.h"
#include "platform/QtTextFiles.h"

#include <QApplication>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quillet;
using namespace quillet::eval;

namespace {

constexpr int exitDone = 0;
constexpr int exitDataFailed = 1;
constexpr int exitWrongCommandLine = 2;

// A bar on standard error while the evaluations run, only when it is a terminal.
class ProgressBar {
public:
    // The bar is drawn only when standard error is a terminal, so redirected error output gets no
    // carriage returns. The steps are still counted either way.
    explicit ProgressBar(int steps) : m_steps(steps), m_shown(isatty(STDERR_FILENO) == 1) {}
    // Returning to the line's start and erasing it leaves the terminal clean for the report that
    // follows.
    ~ProgressBar() {
        if (m_shown)
            std::cerr << "\r\033[K" << std::flush;
    }

    void step() {
        ++m_done;
        if (!m_shown)
            return;
        constexpr int width = 40;
        // The division is integer division. For example, 10 of 51 steps fills 40 * 10 / 51 = 7
        // characters and shows 100 * 10 / 51 = 19 %.
        const int filled = width * m_done / m_steps;
        std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                  << std::string(static_cast<std::size_t>(width - filled), ' ') << "] "
                  << 100 * m_done / m_steps << " %" << std::flush;
    }

private:
    int m_steps;
    int m_done = 0;
    bool m_shown;
};

// Returning the status lets main write `return fail(...)` in one line.
int fail(const std::string& message, int status) {
    std::cerr << "quillet-eval: " << message << '\n';
    if (status == exitWrongCommandLine)
        std::cerr << "Try quillet-eval --help\n";
    return status;
}

// "-" and /dev/stdout are standard output, written to as it is: a pipe or a
// terminal is never replaced by a file.
bool namesStandardOutput(const std::string& path) {
    return path == "-" || path == "/dev/stdout";
}

Result<void> writeToStandardOutput(const std::string& text) {
    // errno is cleared first so that a failed write reports its own cause and not one left over
    // from earlier. A stream that fails without setting errno gets a plain message instead.
    errno = 0;
    std::cout << text << std::flush;
    if (!std::cout)
        return Result<void>::failure(errno != 0 ? std::strerror(errno) : "standard output cannot be written");
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Result<Options> parsed = parseCommandLine(arguments);
    if (!parsed)
        return fail(parsed.reason(), exitWrongCommandLine);
    const Options& options = parsed.value();
    if (options.help) {
        std::cout << usageText();
        return exitDone;
    }

    const Result<Dataset> dataset = readDataset(options.dataFile);
    if (!dataset)
        return fail(dataset.reason(), exitDataFailed);
    const Evaluator evaluator(dataset.value(), options.threads);
    const int subjects = static_cast<int>(dataset.value().subjects.size());
    // A sweep adds one evaluation for every N from fewestTries to mostTries inclusive. For
    // example, 2 to 10 gives 9.
    const int sweepSize = options.sweep ? mostTries() - fewestTries() + 1 : 0;

    // Starts as a failure and is assigned inside the block below.
    Result<Evaluation> evaluation = Result<Evaluation>::failure("not evaluated");
    std::vector<Evaluation> sweep;
    {
        // The bar lives only in this block, so it is erased before any plot, CSV or report output.
        // Its total counts one step per subject for the main evaluation and for each sweep
        // evaluation.
        ProgressBar progress((1 + sweepSize) * subjects);
        // The counts passed in are ignored; each call advances the bar by one.
        const Progress step = [&](int, int) { progress.step(); };
        // Every score is kept only when plots will be drawn.
        evaluation = options.replay
                         ? evaluator.replay(options.protocol, options.tries, Replay{options.learn}, step)
                         : evaluator.evaluate(options.protocol, options.tries, step,
                                              options.plotFolder ? KeptScores::All : KeptScores::None);
        if (!evaluation)
            return fail(evaluation.reason(), exitDataFailed);
        // Without --sweep the condition fails at once, so the loop does nothing. With it, the
        // evaluations are stored in increasing N.
        for (int tries = fewestTries(); options.sweep && tries <= mostTries(); ++tries) {
            Result<Evaluation> evaluated = evaluator.evaluate(options.protocol, tries, step);
            if (!evaluated)
                return fail("N = " + std::to_string(tries) + ": " + evaluated.reason(), exitDataFailed);
            sweep.push_back(std::move(evaluated.value()));
        }
    }

    // Every output is drawn, and the plot folder made, before any file is replaced.
    std::vector<PlotFile> plots;
    if (options.plotFolder) {
        // The plots are drawn offscreen; no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt only sees the program's name, not the evaluation's options. The count must outlive
        // the application, which holds it by reference.
        int qtArgc = 1;
        QApplication application(qtArgc, argv);
        Result<std::vector<PlotFile>> drawn = Result<std::vector<PlotFile>>::failure("not drawn");
        // The replay is run once more with the learning flag inverted. Whichever run learned is
        // passed as learning, and the other as frozen.
        if (options.replay) {
            // The plot sets the replay against the other one: without learning against with it.
            Result<Evaluation> other =
                evaluator.replay(options.protocol, options.tries, Replay{!options.learn});
            if (!other)
                return fail(other.reason(), exitDataFailed);
            const Evaluation& frozen = options.learn ? other.value() : evaluation.value();
            const Evaluation& learning = options.learn ? evaluation.value() : other.value();
            drawn = drawReplayPlot(dataset.value(), frozen, learning);
        } else {
            drawn = drawPlots(dataset.value(), evaluation.value(), sweep);
        }
        if (!drawn)
            return fail("--plot " + *options.plotFolder + ": " + drawn.reason(), exitDataFailed);
        // The folder is made after drawing but before the CSV is written. A folder that cannot be
        // made or written therefore fails the run before any file is replaced.
        if (const Result<void> prepared = preparePlotFolder(*options.plotFolder); !prepared)
            return fail("--plot " + *options.plotFolder + ": " + prepared.reason(), exitDataFailed);
        plots = std::move(drawn.value());
    }
    if (options.csvFile) {
        // With --sweep the CSV holds every sweep evaluation. Without it, the CSV holds the single
        // evaluation.
        const std::string csv =
            csvText(dataset.value(), options.sweep ? sweep : std::vector{evaluation.value()});
        const Result<void> written = namesStandardOutput(*options.csvFile)
                                         ? writeToStandardOutput(csv)
                                         : QtTextFiles().replace(*options.csvFile, csv);
        if (!written)
            return fail("--csv " + *options.csvFile + ": cannot be written: " + written.reason(),
                        exitDataFailed);
    }
    // The plots are written after the CSV. A failure here says the CSV file was already replaced.
    if (options.plotFolder) {
        const Result<std::vector<std::string>> written = writePlots(*options.plotFolder, plots);
        if (!written)
            return fail("--plot " + *options.plotFolder + ": " + written.reason() +
                            (options.csvFile ? "; --csv " + *options.csvFile + " was written" : ""),
                        exitDataFailed);
    }
    // The report comes last, so that a run that failed prints no figures.
    std::cout << reportText(dataset.value(), evaluation.value());
    if (options.sweep)
        std::cout << '\n' << sweepText(sweep);
    std::cout << std::flush;
    // The stream is checked only after the flush, so a write error in any part of the report is
    // caught.
    if (!std::cout)
        return fail("the report could not be written to standard output", exitDataFailed);

    return exitDone;
}
