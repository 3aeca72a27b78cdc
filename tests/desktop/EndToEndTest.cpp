// The real quillet program in a real X server: typed into with XTest key events
// from first start to Exit Program, then its users file and settings are checked.

#include "store/UsersFile.h"
#include "xsession/ChildProcess.h"
#include "xsession/KeyInjector.h"
#include "xsession/XConnection.h"
#include "xsession/XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

using namespace std::chrono_literals;
using namespace quillet::xsession;

namespace {

std::string programPath;
std::string screenshotFolder;

constexpr auto screenTimeout = 15s;

struct Word {
    std::string text;
    // Key-down times of the entries that are timed.
    std::vector<std::vector<Clock::time_point>> timedEntries;
};

// Gaps between key-downs that differ from key to key and from entry to entry, so
// that a wrong column or a wrong key mapping shows in the means.
std::vector<std::chrono::microseconds> gapsFor(std::size_t keys, int entry, int word) {
    std::vector<std::chrono::microseconds> gaps;
    for (std::size_t i = 0; i + 1 < keys; ++i) {
        const auto step = static_cast<int>((entry * 7 + word * 13 + static_cast<int>(i) * 29) % 17);
        gaps.push_back(std::chrono::milliseconds(90 + step * 10));
    }
    return gaps;
}

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double number(const std::string& text) {
    return std::stod(text);
}

constexpr double bound = 0.025;

// Whether the errors of a word's means (intervals 1..n-1, then the word time n)
// are within the bound. This machine's virtual processors now and then pause for
// up to 100 ms, so a key-down can reach the program late: that lengthens the
// interval before it and shortens the one after by the same amount (for the last
// key, lengthens the word time too; for the first, shortens it). One such late key
// is recognised and forgiven per word; a wrong column, unit or key mapping moves
// many means and still fails.
bool withinBoundSaveOneLateKey(const std::vector<double>& errors) {
    const std::size_t n = errors.size();
    std::vector<std::size_t> failing;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::abs(errors[i]) > bound)
            failing.push_back(i);
    }
    if (failing.empty())
        return true;
    const auto explains = [&](std::size_t a, std::size_t b, double residue) {
        return std::all_of(failing.begin(), failing.end(), [&](std::size_t i) { return i == a || i == b; }) &&
               std::abs(residue) <= bound;
    };
    const std::size_t wordTime = n - 1;
    if (explains(0, wordTime, errors[0] - errors[wordTime]) ||                     // the first key late
        explains(wordTime - 1, wordTime, errors[wordTime - 1] - errors[wordTime])) // the last key late
        return true;
    for (std::size_t k = 1; k + 1 < wordTime; ++k) {
        if (explains(k - 1, k, errors[k - 1] + errors[k]))
            return true;
    }
    return false;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        const QDir home(m_home.path());
        ASSERT_TRUE(home.mkpath(QStringLiteral("config/Quillet")));
        ASSERT_TRUE(home.mkpath(QStringLiteral("run")));
        QFile settings(home.filePath(QStringLiteral("config/Quillet/Quillet.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Form4.tries]\nText=2\n");
    }

    std::string path(const QString& relative) const {
        return QDir(m_home.path()).filePath(relative).toStdString();
    }

    void screenshot(const XConnection& x, const std::string& name) {
        // Let the window finish painting before it is captured.
        std::this_thread::sleep_for(300ms);
        std::filesystem::create_directories(screenshotFolder);
        EXPECT_TRUE(x.saveScreenshot(screenshotFolder + "/" + name + ".png")) << name;
    }

    QTemporaryDir m_home;
};

TEST_F(EndToEnd, FirstRegistrationThroughAdministrationToExitProgram) {
    XvfbServer xvfb(1280, 960);
    ChildProcess::Options options;
    options.workingFolder = path(QStringLiteral("run"));
    options.environment = {{"DISPLAY", xvfb.display()},
                           {"HOME", m_home.path().toStdString()},
                           {"XDG_CONFIG_HOME", path(QStringLiteral("config"))}};
    options.unsetEnvironment = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    ChildProcess quillet({programPath}, options);
    XConnection x(xvfb.display());
    KeyInjector keys(x);

    ASSERT_TRUE(x.waitForFocus("Quillet", screenTimeout)) << "the welcome screen did not appear";
    screenshot(x, "welcome-screen");
    keys.tap("Return"); // Enter Program has the focus
    ASSERT_TRUE(x.waitForFocus("Initialization", screenTimeout));
    screenshot(x, "initialization-question");
    keys.tap("n");
    ASSERT_TRUE(x.waitForFocus("Administration", screenTimeout));
    keys.tap("Return");
    ASSERT_TRUE(x.waitForFocus("Electronic Signature Registration", screenTimeout));

    // Tries 2: four entries, the last two timed.
    std::vector<Word> words{{"Grace", {}}, {"Hopper", {}}, {"Tempo42go", {}}};
    const int entries = 4;
    for (int entry = 0; entry < entries; ++entry) {
        for (std::size_t w = 0; w < words.size(); ++w) {
            const std::string& text = words[w].text;
            const auto sent =
                keys.type(text, Clock::now() + 150ms, gapsFor(text.size(), entry, static_cast<int>(w)));
            if (entry >= 2)
                words[w].timedEntries.push_back(sent);
            keys.tap("Return", sent.back() + 160ms);
        }
        if (entry == 2)
            screenshot(x, "entry-screen");
        keys.tap("Return", Clock::now() + 150ms); // Accept Entry has the focus after the password
        if (entry + 1 < entries)
            std::this_thread::sleep_for(300ms);
    }
    ASSERT_TRUE(x.waitForFocus("Registration", screenTimeout)) << "the registration did not complete";
    keys.tap("Return");

    ASSERT_TRUE(x.waitForFocus("Quillet Administration", screenTimeout));
    screenshot(x, "administration-screen");
    keys.tap("Alt+a", Clock::now() + 60ms); // the About menu entry
    ASSERT_TRUE(x.waitForFocus("About Quillet", screenTimeout));
    screenshot(x, "about-box");
    keys.tap("Return", Clock::now() + 60ms); // OK
    ASSERT_TRUE(x.waitForFocus("Quillet Administration", screenTimeout));
    for (int i = 0; i < 4; ++i) // from the slider to Users Menu
        keys.tap("Tab", Clock::now() + 60ms);
    keys.tap("Return", Clock::now() + 60ms);

    ASSERT_TRUE(x.waitForFocus("Quillet", screenTimeout));
    screenshot(x, "users-menu");
    keys.tap("Tab", Clock::now() + 60ms); // Register to Log In
    keys.tap("Tab", Clock::now() + 60ms); // to Exit Program
    keys.tap("Return", Clock::now() + 60ms);
    ASSERT_TRUE(x.waitForFocus("Saving Users Information", screenTimeout));
    keys.tap("Return"); // Yes
    const auto status = quillet.waitFor(15s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(*status, 0);

    QFile usersFile(QString::fromStdString(path(QStringLiteral("run/Users.quillet"))));
    ASSERT_TRUE(usersFile.open(QIODevice::ReadOnly));
    const auto rows = quillet::usersfile::read(usersFile.readAll().toStdString());
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    const std::vector<std::string>& row = rows->front();
    ASSERT_GE(row.size(), 3u);
    EXPECT_EQ(row[0], "Grace");
    EXPECT_EQ(row[1], "Hopper");
    EXPECT_EQ(row[2], "Tempo42go");

    // Each word signature: the key count, then (mean, deviation) for every interval and the word time.
    std::size_t cell = 3;
    for (const Word& word : words) {
        const std::size_t keyCount = word.text.size();
        ASSERT_GT(row.size(), cell);
        ASSERT_EQ(row[cell], std::to_string(keyCount)) << word.text;
        std::vector<double> errors;
        std::string report;
        for (std::size_t column = 1; column <= keyCount; ++column) {
            double injected = 0;
            for (const auto& sent : word.timedEntries) {
                injected += column < keyCount ? seconds(sent[column] - sent[column - 1])
                                              : seconds(sent.back() - sent.front());
            }
            injected /= static_cast<double>(word.timedEntries.size());
            const std::size_t meanCell = cell + 1 + 2 * (column - 1);
            ASSERT_GT(row.size(), meanCell);
            errors.push_back(number(row[meanCell]) - injected);
            report += " " + std::to_string(std::lround(errors.back() * 1000));
        }
        EXPECT_TRUE(withinBoundSaveOneLateKey(errors))
            << word.text << ": stored means minus injected ones, in ms:" << report;
        cell += 1 + 2 * keyCount + 2 * (keyCount > 2 ? keyCount - 2 : 0);
    }
    ASSERT_EQ(row.size(), cell + 1);
    EXPECT_EQ(row[cell], "999");

    QSettings settings(QString::fromStdString(path(QStringLiteral("config/Quillet/Quillet.ini"))),
                       QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Form4.tries/Text")).toString(), QStringLiteral("2"));
    EXPECT_EQ(settings.value(QStringLiteral("Form4.shutdown/Text")).toString(), QStringLiteral("8"));
    EXPECT_EQ(settings.value(QStringLiteral("Form4.warning/Text")).toString(), QStringLiteral("4"));
    EXPECT_EQ(settings.value(QStringLiteral("Form4.Slider1/Value")).toString(), QStringLiteral("4"));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s QUILLET_PROGRAM SCREENSHOT_FOLDER\n", argv[0]);
        return 2;
    }
    programPath = argv[1];
    screenshotFolder = argv[2];
    return RUN_ALL_TESTS();
}
