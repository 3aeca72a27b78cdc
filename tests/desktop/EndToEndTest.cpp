// The real quillet program in a real X server, with and without a window manager:
// typed into with XTest key events from first start to Exit Program, then its
// users file and settings are checked.

#include "core/store/UsersFile.h"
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
#include <fstream>
#include <iterator>
#include <memory>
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

// One X display for the program: Xvfb, with a window manager when asked for.
struct Desktop {
    Desktop(bool withWindowManager, const std::string& home) : xvfb(1280, 960), x(xvfb.display()) {
        if (!withWindowManager)
            return;
        ChildProcess::Options options;
        options.environment = {{"DISPLAY", xvfb.display()}, {"HOME", home}};
        windowManager =
            std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"}, options);
    }

    XvfbServer xvfb;
    XConnection x;
    std::unique_ptr<ChildProcess> windowManager;
};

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

    // quillet in the run folder, its settings in the temporary home.
    std::unique_ptr<ChildProcess> startQuillet(const Desktop& desktop, const std::string& scale = "1",
                                               const std::string& errorFile = {}) {
        ChildProcess::Options options;
        options.workingFolder = path(QStringLiteral("run"));
        options.environment = {{"DISPLAY", desktop.xvfb.display()},
                               {"HOME", m_home.path().toStdString()},
                               {"XDG_CONFIG_HOME", path(QStringLiteral("config"))},
                               {"QT_SCALE_FACTOR", scale}};
        options.unsetEnvironment = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_FONT_DPI"};
        options.errorFile = errorFile;
        return std::make_unique<ChildProcess>(std::vector<std::string>{programPath}, options);
    }

    void screenshot(const XConnection& x, const std::string& name) {
        // Let the window finish painting before it is captured.
        std::this_thread::sleep_for(300ms);
        std::filesystem::create_directories(screenshotFolder);
        EXPECT_TRUE(x.saveScreenshot(screenshotFolder + "/" + name + ".png")) << name;
    }

    // From the welcome screen through the first registration (Tries 2: four
    // entries, the last two timed) to the administration screen. The entry screen
    // is captured as prefix + "entry-screen".
    void registerFirstUser(const XConnection& x, KeyInjector& keys, const std::string& prefix) {
        for (int entry = 0; entry < 4; ++entry) {
            for (std::size_t w = 0; w < m_words.size(); ++w) {
                const std::string& text = m_words[w].text;
                const auto sent =
                    keys.type(text, Clock::now() + 150ms, gapsFor(text.size(), entry, static_cast<int>(w)));
                if (entry >= 2)
                    m_words[w].timedEntries.push_back(sent);
                keys.tap("Return", sent.back() + 160ms);
            }
            if (entry == 2)
                screenshot(x, prefix + "entry-screen");
            keys.tap("Return", Clock::now() + 150ms); // Accept Entry has the focus after the password
            if (entry < 3)
                std::this_thread::sleep_for(300ms);
        }
        ASSERT_TRUE(x.waitForFocus("Registration", screenTimeout)) << "the registration did not complete";
        keys.tap("Return");
        ASSERT_TRUE(x.waitForFocus("Quillet Administration", screenTimeout));
    }

    // From the administration screen, where the focus is on a settings field or
    // the slider, through the users menu to Exit Program, answering Yes.
    void exitThroughTheUsersMenu(const XConnection& x, KeyInjector& keys, int tabsToUsersMenu,
                                 const std::string& prefix, ChildProcess& quillet) {
        for (int i = 0; i < tabsToUsersMenu; ++i)
            keys.tap("Tab", Clock::now() + 60ms);
        keys.tap("Return", Clock::now() + 60ms);
        ASSERT_TRUE(x.waitForFocus("Quillet", screenTimeout));
        screenshot(x, prefix + "users-menu");
        keys.tap("Tab", Clock::now() + 60ms); // Register to Log In
        keys.tap("Tab", Clock::now() + 60ms); // to Exit Program
        keys.tap("Return", Clock::now() + 60ms);
        ASSERT_TRUE(x.waitForFocus("Saving Users Information", screenTimeout));
        keys.tap("Return"); // Yes
        const auto status = quillet.waitFor(15s);
        ASSERT_TRUE(status.has_value()) << "the program did not end";
        EXPECT_EQ(*status, 0);
    }

    // The users file holds the registered user, whose stored means are the injected ones.
    void expectTheRegisteredUser() {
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
        for (const Word& word : m_words) {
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
    }

    void expectSettings(const QString& warning, const QString& shutdown) {
        QSettings settings(QString::fromStdString(path(QStringLiteral("config/Quillet/Quillet.ini"))),
                           QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("Form4.tries/Text")).toString(), QStringLiteral("2"));
        EXPECT_EQ(settings.value(QStringLiteral("Form4.shutdown/Text")).toString(), shutdown);
        EXPECT_EQ(settings.value(QStringLiteral("Form4.warning/Text")).toString(), warning);
        EXPECT_EQ(settings.value(QStringLiteral("Form4.Slider1/Value")).toString(), QStringLiteral("4"));
    }

    QTemporaryDir m_home;
    std::vector<Word> m_words{{"Grace", {}}, {"Hopper", {}}, {"Tempo42go", {}}};
};

TEST_F(EndToEnd, FirstRegistrationThroughAdministrationToExitProgram) {
    Desktop desktop(false, m_home.path().toStdString());
    const XConnection& x = desktop.x;
    const auto quillet = startQuillet(desktop);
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

    ASSERT_NO_FATAL_FAILURE(registerFirstUser(x, keys, ""));
    screenshot(x, "administration-screen");
    keys.tap("Alt+a", Clock::now() + 60ms); // the About menu entry
    ASSERT_TRUE(x.waitForFocus("About Quillet", screenTimeout));
    screenshot(x, "about-box");
    keys.tap("Return", Clock::now() + 60ms); // OK
    ASSERT_TRUE(x.waitForFocus("Quillet Administration", screenTimeout));
    // From the slider past the three fields and the check box Learn to Users Menu.
    ASSERT_NO_FATAL_FAILURE(exitThroughTheUsersMenu(x, keys, 5, "", *quillet));

    expectTheRegisteredUser();
    expectSettings(QStringLiteral("4"), QStringLiteral("8"));
}

// Under a real window manager and at twice the scale: the first message box over
// the entry screen, settings fields that edit, and one copy per folder.
TEST_F(EndToEnd, UnderAWindowManagerAtTwiceTheScale) {
    Desktop desktop(true, m_home.path().toStdString());
    const XConnection& x = desktop.x;
    ASSERT_TRUE(x.waitForWindowManager(screenTimeout)) << "openbox did not start";
    const auto quillet = startQuillet(desktop, "2", path(QStringLiteral("first-copy.err")));
    KeyInjector keys(x);
    const std::string prefix = "scale-2-";

    ASSERT_TRUE(x.waitForFocus("Quillet", screenTimeout))
        << "the welcome screen did not appear; the focus is on " << x.focusedTitle().value_or("no window");
    screenshot(x, prefix + "welcome-screen");
    keys.tap("Return");
    ASSERT_TRUE(x.waitForFocus("Initialization", screenTimeout));
    keys.tap("n");
    ASSERT_TRUE(x.waitForFocus("Administration", screenTimeout));
    screenshot(x, prefix + "first-message");
    const auto box = x.shownWindow("Administration");
    const auto entryScreen = x.shownWindow("Electronic Signature Registration");
    ASSERT_TRUE(box && entryScreen);
    // Centred over the entry screen: the centres at most a quarter of the screen's size apart.
    const int offsetX = (box->left + box->width / 2) - (entryScreen->left + entryScreen->width / 2);
    const int offsetY = (box->top + box->height / 2) - (entryScreen->top + entryScreen->height / 2);
    EXPECT_TRUE(std::abs(offsetX) <= entryScreen->width / 4 && std::abs(offsetY) <= entryScreen->height / 4)
        << "the message box at (" << box->left << ", " << box->top << ") is not over the entry screen at ("
        << entryScreen->left << ", " << entryScreen->top << ", " << entryScreen->width << " x "
        << entryScreen->height << ")";
    keys.tap("Return");
    ASSERT_TRUE(x.waitForFocus("Electronic Signature Registration", screenTimeout));

    ASSERT_NO_FATAL_FAILURE(registerFirstUser(x, keys, prefix));
    // The slider has the focus; Tab selects the warning field's text, typing replaces it.
    keys.tap("Tab", Clock::now() + 60ms);
    keys.tap("3", Clock::now() + 60ms);
    keys.tap("Tab", Clock::now() + 60ms);
    keys.tap("End", Clock::now() + 60ms);
    keys.tap("Ctrl+a", Clock::now() + 60ms);
    keys.type("12", Clock::now() + 60ms, {60ms});
    screenshot(x, prefix + "administration-screen");

    // A second copy in the same folder is refused and ends; the first goes on.
    const std::string errors = path(QStringLiteral("second-copy.err"));
    const auto second = startQuillet(desktop, "2", errors);
    ASSERT_TRUE(x.waitForFocus("Quillet", screenTimeout)) << "the second copy said nothing";
    screenshot(x, prefix + "second-copy-refused");
    keys.tap("Return");
    const auto secondStatus = second->waitFor(15s);
    ASSERT_TRUE(secondStatus.has_value()) << "the second copy did not end";
    EXPECT_EQ(*secondStatus, 1);
    std::ifstream errorStream(errors);
    const std::string errorText((std::istreambuf_iterator<char>(errorStream)),
                                std::istreambuf_iterator<char>());
    EXPECT_NE(errorText.find("already running"), std::string::npos) << errorText;
    EXPECT_NE(errorText.find(std::to_string(quillet->pid())), std::string::npos) << errorText;

    ASSERT_TRUE(x.waitForFocus("Quillet Administration", screenTimeout));
    // From the shutdown field past Tries and the check box Learn to Users Menu.
    ASSERT_NO_FATAL_FAILURE(exitThroughTheUsersMenu(x, keys, 3, prefix, *quillet));

    expectTheRegisteredUser();
    expectSettings(QStringLiteral("3"), QStringLiteral("12"));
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
