// Figures of the desktop program, printed, not asserted:
//  (a) key-timing fidelity: real XTest key events typed into the entry screen on
//      a recorded schedule, against the key-down intervals the program recorded;
//  (b) start-up to the first window shown and peak memory of quillet, each
//      against a minimal Qt Widgets program measured in the same run.

#include "desktop/DesktopProgram.h"
#include "platform/QtSettingsStore.h"
#include "xsession/ChildProcess.h"
#include "xsession/KeyInjector.h"
#include "xsession/XConnection.h"
#include "xsession/XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;
using namespace quillet::xsession;

namespace {

constexpr int timedEntries = 8;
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

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[index];
}

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Key-down times sent, by entry and word.
using SentKeys = std::vector<std::vector<std::vector<Clock::time_point>>>;

// Registers one user with Tries = timedEntries, as a person would at the keyboard.
void typeRegistration(const std::string& display, SentKeys& sent) {
    XConnection x(display);
    KeyInjector keys(x);
    const auto expect = [&](const std::string& title) {
        if (!x.waitForFocus(title, 15s))
            throw std::runtime_error("the window \"" + title + "\" did not get the keyboard");
    };
    expect("Quillet");
    keys.tap("Return");
    expect("Initialization");
    keys.tap("n");
    expect("Administration");
    keys.tap("Return");
    expect("Electronic Signature Registration");
    Schedule schedule;
    for (int entry = 0; entry < timedEntries + 2; ++entry) {
        sent.emplace_back();
        for (const std::string& word : words) {
            std::vector<std::chrono::microseconds> gaps;
            for (std::size_t i = 1; i < word.size(); ++i)
                gaps.push_back(schedule.nextGap());
            sent.back().push_back(keys.type(word, Clock::now() + 150ms, gaps));
            keys.tap("Return", sent.back().back().back() + 150ms);
        }
        keys.tap("Return", Clock::now() + 150ms); // Accept Entry
        std::this_thread::sleep_for(300ms);
    }
    expect("Registration");
    keys.tap("Return");
    expect("Quillet Administration");
}

// (a) The desktop program runs in this process, built from the same classes as
// quillet, so that its timing tables can be read; the keys come from another
// thread over its own X connection, through the X server like a keyboard's.
void measureKeyTiming(const std::string& display, const QString& folder) {
    const QString iniFile = QDir(folder).filePath(QStringLiteral("settings.ini"));
    QSettings(iniFile, QSettings::IniFormat).setValue(QStringLiteral("Form4.tries/Text"), timedEntries);
    quillet::QtSettingsStore settings(iniFile.toStdString());
    quillet::DesktopProgram desktop(settings, QCoreApplication::applicationDirPath());

    SentKeys sent;
    std::string failure;
    std::thread typist([&] {
        try {
            typeRegistration(display, sent);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    desktop.start();
    QApplication::exec();
    typist.join();
    if (!failure.empty())
        throw std::runtime_error(failure);

    std::vector<double> errors;
    double signedSum = 0;
    quillet::Form1& form1 = desktop.program().form1();
    for (int entry = 2; entry < timedEntries + 2; ++entry) {
        const int row = timedEntries + 2 - entry;
        for (std::size_t word = 0; word < words.size(); ++word) {
            const auto& keys = sent[static_cast<std::size_t>(entry)][word];
            const quillet::TimingTable& table = form1.timingTable(static_cast<int>(word) + 1);
            for (std::size_t i = 1; i < keys.size(); ++i) {
                const double error = table.value(row, static_cast<int>(i)) - seconds(keys[i] - keys[i - 1]);
                signedSum += error;
                errors.push_back(std::abs(error));
            }
        }
    }
    std::printf("(a) key-timing fidelity: %zu key-down intervals of 70-250 ms, recorded minus injected\n",
                errors.size());
    std::printf(
        "    |error| median %.3f ms, 95th percentile %.3f ms, maximum %.3f ms; mean signed error %+.3f ms\n",
        percentile(errors, 0.5) * 1000, percentile(errors, 0.95) * 1000,
        *std::max_element(errors.begin(), errors.end()) * 1000,
        signedSum / static_cast<double>(errors.size()) * 1000);
    const auto beyond = [&](double limit) {
        return std::count_if(errors.begin(), errors.end(), [&](double e) { return e > limit; });
    };
    std::printf("    intervals off by more than 1 ms: %td, by more than 5 ms: %td\n", beyond(0.001),
                beyond(0.005));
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
    try {
        XvfbServer xvfb(1280, 960);
        QTemporaryDir home;
        if (!home.isValid())
            throw std::runtime_error("no temporary folder");
        measureStartUp(xvfb.display(), home.path());

        setenv("DISPLAY", xvfb.display().c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        // Nothing of the run is written outside the temporary folder.
        QDir::setCurrent(home.path());
        measureKeyTiming(xvfb.display(), home.path());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
