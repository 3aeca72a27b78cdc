// Times quillet-eval's work. On the CMU benchmark: reading and parsing the file,
// the sweep over N = 2..15 with the default protocol, the publishers' protocol,
// and signature distances alone. With --research: a synthetic generic file of
// research size (thousands of subjects, about 100 MB), parsed and evaluated, with
// the peak memory, and the replay with learning on the CMU benchmark. With
// --write-synthetic FILE: only writes that file. Prints figures; asserts nothing.
#include "eval/CommandLine.h"
#include "evaluation/Evaluation.h"
#include "evaluation/Report.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace quillet;
using namespace quillet::eval;

namespace {

constexpr int runs = 5;

struct Timing {
    double median;
    double fastest;
};

// Measures wall-clock seconds with steady_clock, sorts them, and takes the middle and the first.
// For an even count, size / 2 would take the upper of the two middles.
Timing timed(const std::function<void()>& work) {
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Blanks the progress bar that the work drew, so the next run or the printed figures start
        // on a clean line.
        if (isatty(STDERR_FILENO) == 1)
            std::fprintf(stderr, "\r%*s\r", 40, "");
    }
    std::sort(seconds.begin(), seconds.end());
    return {seconds[seconds.size() / 2], seconds.front()};
}

// Draws only on a terminal, so redirected standard error gets no carriage-return clutter. Example:
// done 3 of 10 gives 30 * 3 / 10 = 9 '#', 21 spaces and "30 %". total must not be 0.
void progress(int done, int total) {
    if (isatty(STDERR_FILENO) != 1)
        return;
    constexpr int width = 30;
    const int filled = width * done / total;
    std::fprintf(stderr, "\r[%s%s] %3d %%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), ' ').c_str(), 100 * done / total);
}

// Evaluates every N from fewestTries to mostTries with one protocol and returns only the last
// evaluation. The caller's counter is increased by every N's distance evaluations. Progress is
// scaled onto the whole sweep: at the fourth N, with done 5 of a total of 10, the bar shows 35 of
// steps * 10.
Evaluation sweepOnce(const Evaluator& evaluator, const Protocol& protocol, std::int64_t& distances) {
    Evaluation last;
    const int steps = mostTries() - fewestTries() + 1;
    for (int tries = fewestTries(); tries <= mostTries(); ++tries) {
        const int step = tries - fewestTries();
        Result<Evaluation> evaluation = evaluator.evaluate(
            protocol, tries, [&](int done, int total) { progress(step * total + done, steps * total); });
        distances += evaluation.value().distanceEvaluations;
        last = std::move(evaluation.value());
    }
    return last;
}

void line(const char* what, const Timing& timing) {
    std::printf("  %-58s %8.3f s  (fastest %.3f s)\n", what, timing.median, timing.fastest);
}

const std::string cmuFile = QUILLET_SHARED_DATA "/DSL-StrongPasswordData.csv";

// The synthetic file's shape: the CMU benchmark's (8 sessions of 50 typings of a
// word of 10 keys) for as many subjects as a research data set has.
struct SyntheticShape {
    // A word of 10 keys has 9 key-down to key-down intervals, the dd1..dd9 columns.
    int subjects = 3204;
    int sessions = 8;
    int repetitions = 50;
    int intervals = 9;
};

// The same numbers from the same seed on every machine: the engine's sequence is
// fixed by the standard, the distributions' are not, so the draws are made here.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : m_engine(seed) {}
    // The top 53 bits of the 64-bit draw, times 2^-53, give a double in [0, 1) whose every value
    // is exact.
    double uniform() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }
    double normal() {
        // Box-Muller; 1 - u keeps the logarithm's argument above 0.
        const double radius = std::sqrt(-2 * std::log(1 - uniform()));
        // Only the cosine half of the pair is used, so each normal draw consumes two uniform
        // draws.
        return radius * std::cos(2 * std::numbers::pi * uniform());
    }

private:
    std::mt19937_64 m_engine;
};

// Each subject has its own rhythm (a mean for each interval around 0.18 s) and
// spread, and settles with practice: its means drift a little from session to
// session. A typing's interval is the subject's mean times a log-normal factor,
// written with 4 decimals as the benchmark's are, never below 0.001 s.
bool writeSyntheticFile(const std::string& path, std::uint64_t seed, const SyntheticShape& shape) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        return false;
    }
    Draws draws(seed);
    // The header of the generic CSV format: subject,session,rep and then dd1..ddK.
    std::string text = "subject,session,rep";
    for (int interval = 1; interval <= shape.intervals; ++interval)
        text += ",dd" + std::to_string(interval);
    text += '\n';
    bool written = true;
    for (int subject = 1; subject <= shape.subjects; ++subject) {
        std::vector<double> means;
        for (int interval = 0; interval < shape.intervals; ++interval)
            means.push_back(0.18 * std::exp(0.35 * draws.normal()));
        // spread lies in [0.15, 0.40) and practice in [0, 0.06).
        const double spread = 0.15 + 0.25 * draws.uniform();
        const double practice = 0.06 * draws.uniform();
        for (int session = 1; session <= shape.sessions; ++session) {
            std::vector<double> sessionMeans;
            for (double mean : means)
                sessionMeans.push_back(mean * std::exp(-practice * (session - 1) + 0.05 * draws.normal()));
            for (int repetition = 1; repetition <= shape.repetitions; ++repetition) {
                char cell[64];
                // Four digits are enough for the 3204 subjects, from u0001 to u3204.
                std::snprintf(cell, sizeof cell, "u%04d,%d,%d", subject, session, repetition);
                text += cell;
                for (double mean : sessionMeans) {
                    std::snprintf(cell, sizeof cell, ",%.4f",
                                  std::max(0.001, mean * std::exp(spread * draws.normal())));
                    text += cell;
                }
                text += '\n';
            }
        }
        // The text holds one subject's rows and is written at once, which bounds memory. After a
        // failed write the && skips further writes, but the loop still runs to the end.
        written = written && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        text.clear();
    }
    // fclose is checked as well, since buffered data is flushed there and can fail.
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "quillet-eval-benchmark: %s could not be written\n", path.c_str());
        return false;
    }
    return true;
}

// The processor time of the whole process, every thread: on a machine shared
// with others, the work done, where the wall-clock time also counts the waiting.
double processorSeconds() {
    rusage usage{};
    // User plus system time of every thread, so parallel work counts once per thread.
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The peak resident size since the process started, not only during the last step.
    return static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

// The synthetic file parsed and evaluated with the default protocol and report,
// the peak memory of the whole process, and the replay with learning on the CMU benchmark.
int researchBenchmark(const std::string& file, std::uint64_t seed, int threads) {
    // Each run parses the file afresh, then builds the evaluator, evaluates and makes the report,
    // timing wall clock and processor separately. The median of 3 runs is index 1.
    constexpr int researchRuns = 3;
    const SyntheticShape shape;
    std::printf("Writing %s: %d subjects, seed %llu\n", file.c_str(), shape.subjects,
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    if (!writeSyntheticFile(file, seed, shape))
        return 1;
    std::vector<double> parsing;
    std::vector<double> evaluating;
    double parsingProcessor = 0;
    double evaluatingProcessor = 0;
    std::size_t reportSize = 0;
    for (int run = 0; run < researchRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        double processor = processorSeconds();
        const Result<Dataset> dataset = readDataset(file);
        parsing.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        parsingProcessor += processorSeconds() - processor;
        if (!dataset) {
            std::fprintf(stderr, "quillet-eval-benchmark: %s\n", dataset.reason().c_str());
            return 1;
        }
        start = std::chrono::steady_clock::now();
        processor = processorSeconds();
        // Building the Evaluator and making the report text both count as evaluating time.
        const Evaluator evaluator(dataset.value(), threads);
        const Result<Evaluation> evaluation = evaluator.evaluate(Protocol{}, 8, progress);
        // The size from the last run is printed, one figure for all runs.
        reportSize = reportText(dataset.value(), evaluation.value()).size();
        evaluating.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        evaluatingProcessor += processorSeconds() - processor;
        if (isatty(STDERR_FILENO) == 1)
            std::fprintf(stderr, "\r%*s\r", 40, "");
        // Dataset sizes are printed once, after the first run has parsed.
        if (run == 0)
            std::printf("%zu subjects, %zu typings; %d threads; median of %d runs\n",
                        dataset.value().subjects.size(), dataset.value().typings.size(), threads,
                        researchRuns);
    }
    std::sort(parsing.begin(), parsing.end());
    std::sort(evaluating.begin(), evaluating.end());
    const Timing parsed{parsing[researchRuns / 2], parsing.front()};
    const Timing evaluated{evaluating[researchRuns / 2], evaluating.front()};
    // Read before the CMU file is loaded, so the replay adds nothing to this figure.
    const double peak = peakMemoryMegabytes();

    const Result<Dataset> cmu = readDataset(cmuFile);
    if (!cmu) {
        std::fprintf(stderr, "quillet-eval-benchmark: %s\n", cmu.reason().c_str());
        return 1;
    }
    Protocol replayProtocol;
    // The genuine typings that parseCommandLine gives a replay when --genuine is left out.
    replayProtocol.genuine = replayGenuine;
    const Evaluator cmuEvaluator(cmu.value(), threads);
    const Timing replay =
        timed([&] { (void)cmuEvaluator.replay(replayProtocol, 8, Replay{true}, progress); });

    std::printf("\nTimes\n");
    line("reading and parsing the synthetic file", parsed);
    line("evaluating it (default protocol, N = 8) and its report", evaluated);
    std::printf("  evaluation / parsing: %.1f (report of %zu bytes)\n", evaluated.median / parsed.median,
                reportSize);
    std::printf(
        "  processor time, mean of the runs, every thread: parsing %.3f s, evaluating %.3f s (%.1f times)\n",
        parsingProcessor / researchRuns, evaluatingProcessor / researchRuns,
        evaluatingProcessor / parsingProcessor);
    std::printf("  peak memory (ru_maxrss): %.0f MB\n\n", peak);
    line("replay with learning on the CMU benchmark (median of 5)", replay);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::uint64_t seed = 1;
    int threads = machineThreads();
    // --seed and --threads are read in any position, each with the argument after it. The value
    // itself is not skipped, so it is examined as a possible option too.
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        const std::string& value = arguments[index + 1];
        const bool isSeed = arguments[index] == "--seed";
        if (!isSeed && arguments[index] != "--threads")
            continue;
        const auto parsed = isSeed ? std::from_chars(value.data(), value.data() + value.size(), seed)
                                   : std::from_chars(value.data(), value.data() + value.size(), threads);
        // Requires the whole value to be consumed, so "8x" is refused, as is a thread count below
        // 1.
        if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || threads < 1) {
            std::fprintf(stderr, "quillet-eval-benchmark: %s %s is not a whole number\n",
                         arguments[index].c_str(), value.c_str());
            return 2;
        }
    }
    if (arguments.size() >= 2 && arguments[0] == "--write-synthetic")
        return writeSyntheticFile(arguments[1], seed, SyntheticShape{}) ? 0 : 1;
    if (!arguments.empty() && arguments[0] == "--research") {
        // The second argument names the file unless it starts with '-'; otherwise a /tmp path
        // named by the seed, such as /tmp/quillet-synthetic-1.csv for seed 1.
        const std::string file = arguments.size() >= 2 && arguments[1].front() != '-'
                                     ? arguments[1]
                                     : "/tmp/quillet-synthetic-" + std::to_string(seed) + ".csv";
        return researchBenchmark(file, seed, threads);
    }
    // The first argument names the data file; without one, the CMU benchmark is used.
    const std::string file = argc > 1 ? argv[1] : cmuFile;
    Result<Dataset> dataset = readDataset(file);
    if (!dataset) {
        std::fprintf(stderr, "quillet-eval-benchmark: %s\n", dataset.reason().c_str());
        return 1;
    }
    std::printf("quillet-eval on %s: %zu subjects, %zu typings; median of %d runs\n", file.c_str(),
                dataset.value().subjects.size(), dataset.value().typings.size(), runs);

    // Timed after the checked first read, so a failed parse has already ended the program; each
    // run replaces dataset.
    const Timing parsing = timed([&] { dataset = readDataset(file); });
    // Shared by the session-4 sweep and the publishers' run, whereas the default sweep builds a
    // fresh Evaluator in every run, so its construction is timed.
    const Evaluator evaluator(dataset.value());
    const Protocol defaults;
    Protocol lastOfSession4;
    lastOfSession4.training = parseSelection("4:last").value();
    Protocol publishers;
    publishers.training = parseSelection("1-4").value();

    std::int64_t distances = 0;
    const Timing defaultSweep = timed([&] {
        distances = 0;
        const Evaluator fresh(dataset.value());
        sweepOnce(fresh, defaults, distances);
    });
    // distances is reset at the start of each run, so this is one sweep's count.
    const std::int64_t defaultSweepDistances = distances;
    const Timing session4Sweep = timed([&] {
        distances = 0;
        sweepOnce(evaluator, lastOfSession4, distances);
    });
    const Timing publishersRun = timed([&] { (void)evaluator.evaluate(publishers, 8, progress); });

    // Signature distances alone: every subject's signature of its first 8 typings
    // against every typing of the file.
    std::vector<WordTimings> timings;
    // Intervals are converted once, outside the timing.
    for (const Typing& typing : dataset.value().typings)
        timings.push_back(wordTimings(typing.intervals));
    double checksum = 0;
    std::int64_t alone = 0;
    const Timing distancesOnly = timed([&] {
        alone = 0;
        std::size_t begin = 0;
        // The typings are taken as grouped by subject in subject order, the subject number
        // counting from 0. begin then skips to the next subject's first typing.
        for (std::size_t subject = 0; subject < dataset.value().subjects.size(); ++subject) {
            std::vector<std::vector<WordTimings>> training;
            // The first 8 typings of the subject, each a one-word entry.
            for (std::size_t typing = begin; training.size() < 8; ++typing)
                training.push_back({timings[typing]});
            SignatureDetector detector(training);
            for (const WordTimings& typed : timings)
                checksum += detector.distance(std::span<const WordTimings>(&typed, 1));
            alone += static_cast<std::int64_t>(timings.size());
            while (begin < timings.size() &&
                   dataset.value().typings[begin].subject == static_cast<int>(subject))
                ++begin;
        }
    });

    std::printf("\nTimes\n");
    line("reading and parsing the file", parsing);
    line("sweep N = 2..15, default protocol (train 1:first)", defaultSweep);
    line("sweep N = 2..15, training on the last N of session 4", session4Sweep);
    line("publishers' protocol (train 1-4), 5 detectors", publishersRun);
    // Adds the medians and the fastest times separately; the sum of medians is not the median of a
    // sum.
    line("both default protocols: the sweep and the publishers' run",
         {defaultSweep.median + publishersRun.median, defaultSweep.fastest + publishersRun.fastest});
    std::printf("\n  sweep / parsing: %.1f\n", defaultSweep.median / parsing.median);
    std::printf("\nSignature distances\n");
    std::printf("  in the default sweep: %lld, %.2f million a second of the whole sweep's time\n",
                static_cast<long long>(defaultSweepDistances),
                static_cast<double>(defaultSweepDistances) / defaultSweep.median / 1e6);
    std::printf("  alone (51 signatures x every typing): %lld, %.2f million a second (checksum %.6g)\n",
                static_cast<long long>(alone), static_cast<double>(alone) / distancesOnly.median / 1e6,
                checksum);
    return 0;
}
