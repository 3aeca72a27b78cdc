// Figures of the desktop program, printed, not asserted:
//  (a) key-timing fidelity: real XTest key events typed on a recorded schedule
//      into the entry screen, into a minimal Qt Widgets window stamped the same
//      way, and into a bare Xlib window: the recorded key-down intervals against
//      the injected ones, and the latency from sending a key to stamping it;
//  (b) start-up to the first window shown and peak memory of quillet, each
//      against a minimal Qt Widgets program measured in the same run.
// The typist runs on a processor of its own, the X server and the programs on
// the others, so that the figures are the programs' and not the scheduler's.

#include "BareXlibClient.h"
#include "KeyPressProbe.h"
#include "MinimalTypedWindow.h"
#include "desktop/DesktopProgram.h"
#include "platform/QtSettingsStore.h"
#include "xsession/ChildProcess.h"
#include "xsession/KeyInjector.h"
#include "xsession/XConnection.h"
#include "xsession/XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;
using namespace quillet::xsession;

namespace {

constexpr int timedEntries = 8;
constexpr int untimedEntries = 2;
constexpr int startRuns = 10;
const std::vector<std::string> words{"quietlyrhythmic", "keystrokewaltzs", "passwordtempo42"};

// A fixed pseudo-random sequence of gaps from 70 to 250 ms, the same in every run.
class Schedule {
public:
    std::chrono::microseconds nextGap() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::chrono::microseconds(70'000 + static_cast<long>((m_state >> 33) % 180'000));
    }

private:
    unsigned long long m_state = 20240611;
};

// The gaps between the letters of each word of each entry of a registration.
using Gaps = std::vector<std::vector<std::vector<std::chrono::microseconds>>>;

Gaps registrationGaps() {
    Schedule schedule;
    Gaps gaps(untimedEntries + timedEntries);
    for (auto& entry : gaps)
        for (const std::string& word : words) {
            entry.emplace_back();
            for (std::size_t i = 1; i < word.size(); ++i)
                entry.back().push_back(schedule.nextGap());
        }
    return gaps;
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[index];
}

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Where the threads run: the typist alone on one processor, everything else
// (this process's other threads, the X server and the programs it starts) on the others.
struct Placement {
    std::optional<int> typistProcessor;
    std::string description;
};

Placement placeThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
        return {std::nullopt, "one processor only: the typist shares it with the X server and the programs"};
    int typist = 0;
    while (!CPU_ISSET(typist, &allowed))
        ++typist;
    cpu_set_t others = allowed;
    CPU_CLR(typist, &others);
    if (sched_setaffinity(0, sizeof others, &others) != 0)
        return {std::nullopt, std::string("threads not placed: ") + std::strerror(errno)};
    return {typist, "the typist on processor " + std::to_string(typist) +
                        ", the X server and the programs on the " + std::to_string(CPU_COUNT(&others)) +
                        " other(s)"};
}

void pinTypist(const Placement& placement) {
    if (!placement.typistProcessor)
        return;
    cpu_set_t own;
    CPU_ZERO(&own);
    CPU_SET(*placement.typistProcessor, &own);
    // Affinity 0 is the calling thread's own.
    if (sched_setaffinity(0, sizeof own, &own) != 0)
        throw std::runtime_error(std::string("the typist cannot be placed: ") + std::strerror(errno));
}

// One key-down sent, and the letter of a word it typed, if it did.
struct SentKey {
    Clock::time_point at;
    int entry = -1;
    int word = -1;
    int letter = -1;
};

// Types as a person at the keyboard would, keeping every key-down it sends.
class Typist {
public:
    explicit Typist(const std::string& display) : m_x(display), m_keys(m_x) {}

    void waitForFocus(const std::string& title) {
        if (!m_x.waitForFocus(title, 15s))
            throw std::runtime_error("the window \"" + title + "\" did not get the keyboard");
    }
    void tap(const std::string& key) { m_sent.push_back({m_keys.tap(key)}); }
    // One entry: each word on its schedule, closed by Return.
    void typeEntry(int entry, const Gaps& gaps) {
        for (std::size_t word = 0; word < words.size(); ++word) {
            const auto& wordGaps = gaps[static_cast<std::size_t>(entry)][word];
            const auto sent = m_keys.type(words[word], Clock::now() + 150ms, wordGaps);
            for (std::size_t letter = 0; letter < sent.size(); ++letter)
                m_sent.push_back({sent[letter], entry, static_cast<int>(word), static_cast<int>(letter)});
            m_sent.push_back({m_keys.tap("Return", sent.back() + 150ms)});
        }
    }
    const std::vector<SentKey>& sent() const { return m_sent; }

private:
    XConnection m_x;
    KeyInjector m_keys;
    std::vector<SentKey> m_sent;
};

// |recorded - injected| of each key-down interval inside a word, and the latency
// of each key-down from its sending to its stamp, in seconds.
struct KeyTiming {
    std::vector<double> intervalErrors;
    std::vector<double> latencies;
    double signedErrorSum = 0;

    void add(const KeyTiming& other) {
        intervalErrors.insert(intervalErrors.end(), other.intervalErrors.begin(), other.intervalErrors.end());
        latencies.insert(latencies.end(), other.latencies.begin(), other.latencies.end());
        signedErrorSum += other.signedErrorSum;
    }
    void addIntervalError(double error) {
        signedErrorSum += error;
        intervalErrors.push_back(std::abs(error));
    }
};

// The program's stored rounding of an interval, to 0.1 ms, given to the
// references too so that it weighs the same in every figure.
double asStored(double interval) {
    return std::round(interval * 10000) / 10000;
}

void addLatencies(KeyTiming& timing, const std::vector<SentKey>& sent,
                  const std::vector<Clock::time_point>& stamps) {
    if (stamps.size() != sent.size())
        throw std::runtime_error(std::to_string(sent.size()) + " key-downs sent, " +
                                 std::to_string(stamps.size()) + " stamped");
    for (std::size_t i = 0; i < sent.size(); ++i)
        timing.latencies.push_back(seconds(stamps[i] - sent[i].at));
}

// The interval errors of a reference program, which stamps every key-down sent.
void addIntervalErrors(KeyTiming& timing, const std::vector<SentKey>& sent,
                       const std::vector<Clock::time_point>& stamps) {
    for (std::size_t i = 1; i < sent.size(); ++i)
        if (sent[i].letter > 0)
            timing.addIntervalError(asStored(seconds(stamps[i] - stamps[i - 1])) -
                                    seconds(sent[i].at - sent[i - 1].at));
}

// Runs the Qt event loop while typing on another thread, which ends the loop when done.
void typeWhileRunning(const std::string& display, const Placement& placement,
                      const std::function<void(Typist&)>& typing, std::vector<SentKey>& sent) {
    std::string failure;
    std::thread typist([&] {
        try {
            pinTypist(placement);
            Typist keys(display);
            typing(keys);
            sent = keys.sent();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    typist.join();
    if (!failure.empty())
        throw std::runtime_error(failure);
}

// Quillet runs in this process, built from the same classes as quillet, so that
// its timing tables can be read: a registration with Tries 8, in a folder of its own.
KeyTiming measureQuillet(const std::string& display, const Placement& placement, const Gaps& gaps) {
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder");
    QDir::setCurrent(folder.path());
    const QString iniFile = QDir(folder.path()).filePath(QStringLiteral("settings.ini"));
    QSettings(iniFile, QSettings::IniFormat).setValue(QStringLiteral("Form4.tries/Text"), timedEntries);
    quillet::QtSettingsStore settings(iniFile.toStdString());
    quillet::DesktopProgram desktop(settings, QCoreApplication::applicationDirPath());
    const quillet::bench::KeyPressProbe probe;

    std::vector<SentKey> sent;
    desktop.start();
    typeWhileRunning(
        display, placement,
        [&](Typist& keys) {
            keys.waitForFocus("Quillet");
            keys.tap("Return");
            keys.waitForFocus("Initialization");
            keys.tap("n");
            keys.waitForFocus("Administration");
            keys.tap("Return");
            keys.waitForFocus("Electronic Signature Registration");
            for (int entry = 0; entry < untimedEntries + timedEntries; ++entry) {
                keys.typeEntry(entry, gaps);
                keys.tap("Return"); // Accept Entry
                std::this_thread::sleep_for(300ms);
            }
            keys.waitForFocus("Registration");
            keys.tap("Return");
            keys.waitForFocus("Quillet Administration");
        },
        sent);

    KeyTiming timing;
    addLatencies(timing, sent, probe.stamps());
    // Entry e of the registration is in row untimedEntries + timedEntries - e of the tables.
    const quillet::Form1& form1 = desktop.program().form1();
    for (std::size_t i = 1; i < sent.size(); ++i) {
        const SentKey& key = sent[i];
        if (key.letter <= 0 || key.entry < untimedEntries)
            continue;
        const quillet::TimingTable& table = form1.timingTable(key.word + 1);
        const int row = untimedEntries + timedEntries - key.entry;
        timing.addIntervalError(table.value(row, key.letter) - seconds(key.at - sent[i - 1].at));
    }
    return timing;
}

// The timed entries typed into a window of one line edit, stamped as Quillet stamps.
KeyTiming measureMinimalQt(const std::string& display, const Placement& placement, const Gaps& gaps) {
    quillet::bench::MinimalTypedWindow window;
    window.show();
    window.activateWindow();
    const quillet::bench::KeyPressProbe probe;
    std::vector<SentKey> sent;
    typeWhileRunning(
        display, placement,
        [&](Typist& keys) {
            keys.waitForFocus(quillet::bench::MinimalTypedWindow::title);
            for (int entry = untimedEntries; entry < untimedEntries + timedEntries; ++entry)
                keys.typeEntry(entry, gaps);
        },
        sent);
    KeyTiming timing;
    addLatencies(timing, sent, probe.stamps());
    addIntervalErrors(timing, sent, window.stamps());
    return timing;
}

// The same entries into the bare Xlib window.
KeyTiming measureBareXlib(const std::string& display, const Placement& placement, const Gaps& gaps) {
    const std::size_t presses = timedEntries * words.size() * (words[0].size() + 1);
    quillet::bench::BareXlibClient client(display, presses);
    std::string failure;
    std::vector<SentKey> sent;
    std::thread typist([&] {
        try {
            pinTypist(placement);
            Typist keys(display);
            keys.waitForFocus(quillet::bench::BareXlibClient::title);
            for (int entry = untimedEntries; entry < untimedEntries + timedEntries; ++entry)
                keys.typeEntry(entry, gaps);
            sent = keys.sent();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    typist.join();
    if (!failure.empty())
        throw std::runtime_error(failure);
    const auto stamps = client.stamps();
    KeyTiming timing;
    addLatencies(timing, sent, stamps);
    addIntervalErrors(timing, sent, stamps);
    return timing;
}

struct Summary {
    double median;
    double p95;
    long overOneMillisecond;
};

Summary summarise(const std::vector<double>& values) {
    const long over = std::count_if(values.begin(), values.end(), [](double v) { return v > 0.001; });
    return {percentile(values, 0.5), percentile(values, 0.95), over};
}

void printTiming(const char* name, const KeyTiming& timing) {
    const Summary error = summarise(timing.intervalErrors);
    const Summary latency = summarise(timing.latencies);
    std::printf("    %-20s %8.3f %8.3f %6ld of %-5zu %+8.3f   %8.3f %8.3f %6ld of %zu\n", name,
                error.median * 1000, error.p95 * 1000, error.overOneMillisecond, timing.intervalErrors.size(),
                timing.signedErrorSum / static_cast<double>(timing.intervalErrors.size()) * 1000,
                latency.median * 1000, latency.p95 * 1000, latency.overOneMillisecond,
                timing.latencies.size());
}

void printTimingHeading() {
    std::printf("    %-20s %8s %8s %15s %9s   %8s %8s %s\n", "", "median", "p95", "over 1 ms", "mean",
                "median", "p95", "over 1 ms");
}

void measureKeyTiming(const std::string& display, const Placement& placement, int runs) {
    const Gaps gaps = registrationGaps();
    KeyTiming quillet;
    KeyTiming minimal;
    KeyTiming bare;
    std::printf("(a) key timing: %d key-down intervals of 70-250 ms a run, typed by real XTest key events;\n"
                "    %s.\n",
                timedEntries * static_cast<int>(words.size() * (words[0].size() - 1)),
                placement.description.c_str());
    std::printf(
        "    |recorded - injected interval| (ms), and latency from sending a key-down to its stamp (ms):\n");
    for (int run = 1; run <= runs; ++run) {
        // Interleaved, so that whatever the machine does meanwhile falls on all three.
        const KeyTiming quilletRun = measureQuillet(display, placement, gaps);
        const KeyTiming minimalRun = measureMinimalQt(display, placement, gaps);
        const KeyTiming bareRun = measureBareXlib(display, placement, gaps);
        std::printf("  run %d of %d\n", run, runs);
        printTimingHeading();
        printTiming("Quillet", quilletRun);
        printTiming("minimal Qt program", minimalRun);
        printTiming("bare Xlib client", bareRun);
        std::fflush(stdout);
        quillet.add(quilletRun);
        minimal.add(minimalRun);
        bare.add(bareRun);
    }
    if (runs > 1) {
        std::printf("  all %d runs\n", runs);
        printTimingHeading();
        printTiming("Quillet", quillet);
        printTiming("minimal Qt program", minimal);
        printTiming("bare Xlib client", bare);
    }
    std::printf("key timing p95, Quillet / minimal Qt program: %.2f\n",
                summarise(quillet.intervalErrors).p95 / summarise(minimal.intervalErrors).p95);
}

struct StartUp {
    double seconds;
    long peakKilobytes;
};

// Start to the first window shown, then the peak resident memory once it has settled.
StartUp startOnce(const std::string& program, const std::string& display, const QString& home) {
    XConnection x(display);
    ChildProcess::Options options;
    options.workingFolder = home.toStdString();
    options.environment = {{"DISPLAY", display},
                           {"HOME", home.toStdString()},
                           {"XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral("config")).toStdString()}};
    options.unsetEnvironment = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    const Clock::time_point started = Clock::now();
    ChildProcess process({program}, options);
    const auto shown = x.waitForAnyWindow(20s);
    if (!shown)
        throw std::runtime_error(program + " showed no window");
    std::this_thread::sleep_for(500ms);
    const rusage usage = process.terminate();
    return {seconds(*shown - started), usage.ru_maxrss};
}

void measureStartUp(const std::string& display, const QString& home) {
    std::vector<double> quilletTimes;
    std::vector<double> minimalTimes;
    std::vector<double> quilletMemory;
    std::vector<double> minimalMemory;
    for (int run = 0; run < startRuns; ++run) {
        // Alternating runs share whatever the machine is doing meanwhile.
        const StartUp quillet = startOnce(QUILLET_PROGRAM, display, home);
        const StartUp minimal = startOnce(MINIMAL_PROGRAM, display, home);
        quilletTimes.push_back(quillet.seconds);
        minimalTimes.push_back(minimal.seconds);
        quilletMemory.push_back(static_cast<double>(quillet.peakKilobytes));
        minimalMemory.push_back(static_cast<double>(minimal.peakKilobytes));
    }
    const double quilletTime = percentile(quilletTimes, 0.5);
    const double minimalTime = percentile(minimalTimes, 0.5);
    const double quilletPeak = percentile(quilletMemory, 0.5);
    const double minimalPeak = percentile(minimalMemory, 0.5);
    std::printf("(b) medians of %d alternating starts of each program\n", startRuns);
    std::printf(
        "    start-up to the first window shown: quillet %.1f ms, minimal Qt Widgets program %.1f ms, "
        "ratio %.2f\n",
        quilletTime * 1000, minimalTime * 1000, quilletTime / minimalTime);
    std::printf(
        "    peak resident memory: quillet %.1f MiB, minimal Qt Widgets program %.1f MiB, ratio %.2f\n",
        quilletPeak / 1024, minimalPeak / 1024, quilletPeak / minimalPeak);
}

} // namespace

int main(int argc, char** argv) {
    int runs = 1;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::atoi(argv[2]);
    if (argc != 1 && (argc != 3 || runs < 1)) {
        std::fprintf(stderr, "usage: %s [--runs N]   (N key-timing runs, 1 by default)\n", argv[0]);
        return 2;
    }
    try {
        // Before the X server starts, so that it and every program it serves stay off the typist's processor.
        const Placement placement = placeThreads();
        XvfbServer xvfb(1280, 960);
        QTemporaryDir home;
        if (!home.isValid())
            throw std::runtime_error("no temporary folder");
        // Qt wants a private runtime folder, and says so on every start without one.
        const QString runtime = QDir(home.path()).filePath(QStringLiteral("runtime"));
        if (!QDir().mkpath(runtime) ||
            !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            throw std::runtime_error("no runtime folder");
        setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
        measureStartUp(xvfb.display(), home.path());

        setenv("DISPLAY", xvfb.display().c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        measureKeyTiming(xvfb.display(), placement, runs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
