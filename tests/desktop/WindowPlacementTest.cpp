/*
 * Checks where the program's windows open relative to the welcome screen, and that the help window
 * and about box close with Escape. init starts the program and moves the welcome window from its
 * first place, so a window that opens at a default spot rather than beside or over it shows.
 * Positions are compared by frame centres within two pixels of Manhattan distance. Help is opened
 * through a help viewer built in each test, given the welcome window as the one that asked, or no
 * asker at all for the Escape test.
 */
#include "FakePorts.h"
#include "desktop/HelpViewer.h"

#include <QMenuBar>
#include <QScreen>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

// Windows open over or beside the screen that caused them, on its monitor, and
// the help window and the about box close with Escape.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theNextScreenOpensWhereTheLastOneWas();
    void helpOpensBesideTheScreenThatAskedForIt();
    void helpAndAboutOpenOverAWideScreenAtAReadableWidth();
    void escapeClosesTheHelpWindow();
    void escapeClosesTheAboutBoxAsOK();

private:
    FormWindow& welcome() { return m_desktop->window(m_desktop->program.form5()); }

    std::unique_ptr<DesktopUnderTest> m_desktop;
};

void WindowPlacementTest::init() {
    m_desktop = std::make_unique<DesktopUnderTest>();
    m_desktop->program.start();
    // Where the person at the screen has put it.
    welcome().move(520, 300);
    QVERIFY(QTest::qWaitForWindowExposed(&welcome()));
}

void WindowPlacementTest::cleanup() {
    m_desktop.reset();
}

void WindowPlacementTest::theNextScreenOpensWhereTheLastOneWas() {
    const QPoint centre = welcome().frameGeometry().center();
    // The fake answers give No to the first question the Enter click raises.
    m_desktop->answers.queue(Answer::No);
    m_desktop->view.click(m_desktop->program.form5(), m_desktop->program.form5().Enter);
    FormWindow& entry = m_desktop->window(m_desktop->program.form1());
    QVERIFY(entry.isVisible());
    // Comparing frame centres lets windows of different sizes match when one is centred on the
    // other.
    QVERIFY2((entry.frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("the entry screen is centred at %1, %2 instead of %3, %4")
                            .arg(entry.frameGeometry().center().x())
                            .arg(entry.frameGeometry().center().y())
                            .arg(centre.x())
                            .arg(centre.y())));
}

void WindowPlacementTest::helpOpensBesideTheScreenThatAskedForIt() {
    QtHelpViewer help(m_desktop->answers, QStringLiteral(QUILLET_HELP_FOLDER), [this] {
        // The welcome window is the asker, so help has to find room beside it.
        return QtHelpViewer::Asker{&welcome(), {}};
    });
    help.showHelp("Quillet.hlp", 11);
    QVERIFY(help.window() != nullptr);
    const QRect helpFrame = help.window()->frameGeometry();
    const QRect available = welcome().screen()->availableGeometry();
    // Both must hold: inside the monitor's usable area and not over the asking window.
    QVERIFY(available.contains(helpFrame));
    QVERIFY2(!helpFrame.intersects(welcome().frameGeometry()), "the help window covers the screen");
}

void WindowPlacementTest::helpAndAboutOpenOverAWideScreenAtAReadableWidth() {
    // No room for a readable width on either side of the screen.
    const QRect available = welcome().screen()->availableGeometry();
    // Leaves 150 pixels on each side; on an area 1920 wide from x 0 the screen runs from 150 to
    // 1770, 1620 wide.
    welcome().setGeometry(QRect(QPoint(0, 0), QSize(available.width() - 300, 400)).translated(150, 200));
    QtHelpViewer help(m_desktop->answers, QStringLiteral(QUILLET_HELP_FOLDER), [this] {
        return QtHelpViewer::Asker{&welcome(), {}};
    });
    help.showHelp("Quillet.hlp", 11);
    QVERIFY(help.window() != nullptr);
    const QRect helpFrame = help.window()->frameGeometry();
    QVERIFY(available.contains(helpFrame));
    // Sixty characters of topic text on a line, and a third of the window for the list.
    const int readable = help.window()->fontMetrics().averageCharWidth() * 90;
    // With an average character 7 pixels wide, 630 pixels are wanted.
    QVERIFY2(helpFrame.width() >= readable,
             qPrintable(QStringLiteral("%1 wide, %2 wanted").arg(helpFrame.width()).arg(readable)));
    // With no room beside it, help is centred over the screen instead.
    QVERIFY((helpFrame.center() - welcome().frameGeometry().center()).manhattanLength() <= 2);

    // The second menu bar entry opens the about box.
    welcome().menuBar()->actions().at(1)->trigger();
    FormWindow& box = m_desktop->window(m_desktop->program.about());
    QVERIFY(box.isVisible());
    QVERIFY(available.contains(box.frameGeometry()));
    // At least forty average characters wide, and centred over the welcome screen like help.
    QVERIFY(box.width() >= box.fontMetrics().averageCharWidth() * 40);
    QVERIFY((box.frameGeometry().center() - welcome().frameGeometry().center()).manhattanLength() <= 2);
}

void WindowPlacementTest::escapeClosesTheHelpWindow() {
    // No asker is given; this test needs only the window, not its place.
    QtHelpViewer help(m_desktop->answers, QStringLiteral(QUILLET_HELP_FOLDER));
    help.showHelp("Quillet.hlp", 11);
    QVERIFY(QTest::qWaitForWindowExposed(help.window()));
    QTest::keyClick(help.window(), Qt::Key_Escape);
    QVERIFY(!help.window()->isVisible());
}

void WindowPlacementTest::escapeClosesTheAboutBoxAsOK() {
    welcome().menuBar()->actions().at(1)->trigger();
    AboutBox& about = m_desktop->program.about();
    FormWindow& box = m_desktop->window(about);
    QVERIFY(box.isVisible());
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    // Escape unloads the form rather than only hiding it, and the welcome screen stays shown.
    QVERIFY(!about.loaded());
    QVERIFY(welcome().isVisible());
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
