// Times quillet-eval's work on the CMU benchmark: reading and parsing the file,
// the sweep over N = 2..15 with the default protocol, the publishers' protocol,
// and signature distances alone. Prints figures; asserts nothing.
#include "eval/CommandLine.h"
#include "evaluation/Evaluation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quillet::eval;

namespace {

constexpr int runs = 5;

struct Timing {
    double median;
    double fastest;
};

Timing timed(const std::function<void()>& work) {
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (isatty(STDERR_FILENO) == 1)
            std::fprintf(stderr, "\r%*s\r", 40, "");
    }
    std::sort(seconds.begin(), seconds.end());
    return {seconds[seconds.size() / 2], seconds.front()};
}

void progress(int done, int total) {
    if (isatty(STDERR_FILENO) != 1)
        return;
    constexpr int width = 30;
    const int filled = width * done / total;
    std::fprintf(stderr, "\r[%s%s] %3d %%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), ' ').c_str(), 100 * done / total);
}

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

} // namespace

int main(int argc, char* argv[]) {
    const std::string file = argc > 1 ? argv[1] : QUILLET_SHARED_DATA "/DSL-StrongPasswordData.csv";
    Result<Dataset> dataset = readDataset(file);
    if (!dataset) {
        std::fprintf(stderr, "quillet-eval-benchmark: %s\n", dataset.error().c_str());
        return 1;
    }
    std::printf("quillet-eval on %s: %zu subjects, %zu typings; median of %d runs\n", file.c_str(),
                dataset.value().subjects.size(), dataset.value().typings.size(), runs);

    const Timing parsing = timed([&] { dataset = readDataset(file); });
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
    const std::int64_t defaultSweepDistances = distances;
    const Timing session4Sweep = timed([&] {
        distances = 0;
        sweepOnce(evaluator, lastOfSession4, distances);
    });
    const Timing publishersRun = timed([&] { (void)evaluator.evaluate(publishers, 8, progress); });

    // Signature distances alone: every subject's signature of its first 8 typings
    // against every typing of the file.
    std::vector<WordTimings> timings;
    for (const Typing& typing : dataset.value().typings)
        timings.push_back(wordTimings(typing.intervals));
    double checksum = 0;
    std::int64_t alone = 0;
    const Timing distancesOnly = timed([&] {
        alone = 0;
        std::size_t begin = 0;
        for (std::size_t subject = 0; subject < dataset.value().subjects.size(); ++subject) {
            std::vector<std::vector<WordTimings>> training;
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
