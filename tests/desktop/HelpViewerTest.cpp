/*
 * Tests the desktop help: how parseHelpTopics turns help text into titled topics, the help file
 * shipped with the build, where QtHelpViewer looks for that file, the message it shows when the
 * file is missing, and F1 opening the topic of the current screen. The file tests read
 * QUILLET_HELP_FILE, and some copy it under a temporary prefix. The F1 test runs a whole
 * DesktopProgram over in-memory settings, with QUILLET_HELP_FOLDER as its help folder. Message
 * boxes go to QueuedAnswers, whose shown list tells whether an error was reported.
 */
#include "desktop/HelpViewer.h"
#include "FakePorts.h"
#include "desktop/ControlWidgets.h"
#include "desktop/DesktopProgram.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void topicsAreParsed_data();
    void topicsAreParsed();
    void shippedHelpFileHasEveryTopic();
    void helpFileIsFoundBesideTheProgramOrInstalled_data();
    void helpFileIsFoundBesideTheProgramOrInstalled();
    void missingHelpFileIsReported();
    void f1OpensTheTopicOfTheScreen_data();
    void f1OpensTheTopicOfTheScreen();
};

void HelpViewerTest::topicsAreParsed_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("texts");
    // Each row gives raw help text and the titles and texts expected, in order. A topic starts at
    // a line beginning with ==, and both lines before the first one are dropped.
    QTest::newRow("notes before the first topic are not shown")
        << "# note\nnot a topic\n== One\nfirst" << QStringList{"One"} << QStringList{"first"};
    QTest::newRow("lines of a paragraph are joined")
        << "== One\nfirst line\nsecond line" << QStringList{"One"} << QStringList{"first line second line"};
    // Three blank lines between paragraphs collapse to one break, and the trailing blanks vanish.
    QTest::newRow("blank lines separate paragraphs") << "== One\nfirst\n\n\nsecond\n\n"
                                                     << QStringList{"One"} << QStringList{"first\n\nsecond"};
    QTest::newRow("list items keep their lines")
        << "== One\nitems:\n- a\n- b" << QStringList{"One"} << QStringList{"items:\n- a\n- b"};
    // Titles lose their surrounding blanks and carriage returns. A title with no lines after it
    // gets empty text.
    QTest::newRow("carriage returns and blanks around titles")
        << "==  One  \r\ntext\r\n== Two\r\n"
        << QStringList{"One", "Two"} << QStringList{"text", ""};
    // Text with no title line gives no topics at all, not one untitled topic.
    QTest::newRow("no topics") << "just text" << QStringList{} << QStringList{};
}

void HelpViewerTest::topicsAreParsed() {
    QFETCH(QString, content);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, texts);
    QStringList parsedTitles;
    QStringList parsedTexts;
    for (const HelpTopic& topic : parseHelpTopics(content)) {
        parsedTitles << topic.title;
        parsedTexts << topic.text;
    }
    QCOMPARE(parsedTitles, titles);
    QCOMPARE(parsedTexts, texts);
}

void HelpViewerTest::shippedHelpFileHasEveryTopic() {
    // QUILLET_HELP_FILE is the path of the help file as built.
    QFile file(QStringLiteral(QUILLET_HELP_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList titles;
    for (const HelpTopic& topic : parseHelpTopics(QString::fromUtf8(file.readAll()))) {
        titles << topic.title;
        // The topic's title is the failure message, so a failure names the empty topic.
        QVERIFY2(!topic.text.isEmpty(), qPrintable(topic.title));
    }
    // This list pins the count and order of the topics. The lookup test relies on there being
    // eight of them and on the fifth being the security-level topic.
    QCOMPARE(titles, (QStringList{"Getting started", "Registering", "Logging in",
                                  "The administrator and the settings", "What the security level trades off",
                                  "Learning from each log-in", "The users file and its backup", "Privacy"}));
}

void HelpViewerTest::helpFileIsFoundBesideTheProgramOrInstalled_data() {
    QTest::addColumn<QString>("where");
    // Paths are relative to a temporary prefix. The viewer is always given the prefix's bin
    // folder, so the second row checks that it also finds share/quillet one level up from bin.
    QTest::newRow("beside the program") << "bin/Quillet.hlp";
    QTest::newRow("installed") << "share/quillet/Quillet.hlp";
}

void HelpViewerTest::helpFileIsFoundBesideTheProgramOrInstalled() {
    QFETCH(QString, where);
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QFileInfo(where).path()));
    // bin is made in both rows because the viewer is pointed at it even when the file lies under
    // share.
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QFile::copy(QStringLiteral(QUILLET_HELP_FILE), prefix.filePath(where)));

    QueuedAnswers answers;
    QtHelpViewer viewer(answers, prefix.filePath(QStringLiteral("bin")));
    viewer.showHelp("Quillet.hlp", 11);
    // An empty shown list means the file was found and no error was reported.
    QVERIFY(answers.shown.empty());
    HelpTopicsWindow* window = viewer.window();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->topicList().count(), 8);
    // Row 4 is the fifth topic, What the security level trades off, and its text must appear once
    // it is selected.
    window->topicList().setCurrentRow(4);
    QVERIFY(window->topicText().toPlainText().startsWith(QStringLiteral("The security level is")));
}

void HelpViewerTest::missingHelpFileIsReported() {
    QTemporaryDir empty;
    QueuedAnswers answers;
    // The empty temporary folder holds no help file. So no window is made, and exactly one message
    // titled Quillet Help names the file it looked for.
    QtHelpViewer viewer(answers, empty.path());
    viewer.showHelp("Quillet.hlp", 11);
    QVERIFY(viewer.window() == nullptr);
    QCOMPARE(answers.shown.size(), std::size_t(1));
    QCOMPARE(answers.shown[0].title, std::string("Quillet Help"));
    QVERIFY(answers.shown[0].prompt.find("Quillet.hlp") != std::string::npos);
}

void HelpViewerTest::f1OpensTheTopicOfTheScreen_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("topic");
    // Only the entry screen's topic depends on the mode, so the other screens get NotChosen.
    const int notChosen = int(EntryMode::NotChosen);
    QTest::newRow("welcome screen") << int(FormId::Form5) << notChosen << "Getting started";
    QTest::newRow("users menu") << int(FormId::Form2) << notChosen << "Getting started";
    QTest::newRow("entry screen, registering")
        << int(FormId::Form1) << int(EntryMode::Register) << "Registering";
    QTest::newRow("entry screen, logging in") << int(FormId::Form1) << int(EntryMode::LogIn) << "Logging in";
    QTest::newRow("administration screen")
        << int(FormId::Form4) << notChosen << "The administrator and the settings";
}

void HelpViewerTest::f1OpensTheTopicOfTheScreen() {
    QFETCH(int, screen);
    QFETCH(int, mode);
    QFETCH(QString, topic);
    MemorySettings settings;
    DesktopProgram desktop(settings, QStringLiteral(QUILLET_HELP_FOLDER));
    desktop.start();
    Program& program = desktop.program();
    // The mode is set on form1 before its window is looked up, since its topic depends on the
    // mode: Register leads to Registering.
    if (EntryMode(mode) == EntryMode::Register)
        program.form1().startRegistration();
    else if (EntryMode(mode) == EntryMode::LogIn)
        program.form1().startLogIn();
    Form& form = program.form(FormId(screen));
    // The welcome row needs no change here. Any other screen is shown in place of form5, which is
    // hidden.
    if (&form != &program.form5()) {
        program.form5().hide();
        form.show();
    }
    FormWindow* window = desktop.view().window(form);
    QVERIFY(window != nullptr);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* target = window->focusWidget();
    // In an entry field F1 is a key of the word; from the screen's buttons it asks for help.
    if (dynamic_cast<TypedField*>(target) != nullptr) {
        // findChild returns the first QPushButton it finds; any button of the screen will do.
        target = window->findChild<QPushButton*>();
        target->setFocus();
    }
    QTest::keyClick(target, Qt::Key_F1);

    HelpTopicsWindow* help = nullptr;
    // The help window is a top-level widget of its own, so all top levels are searched, and the
    // last visible one found is kept.
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (auto* found = dynamic_cast<HelpTopicsWindow*>(topLevel); found != nullptr && found->isVisible())
            help = found;
    }
    QVERIFY(help != nullptr);
    QCOMPARE(help->topicList().currentItem()->text(), topic);
}

QTEST_MAIN(HelpViewerTest)
#include "HelpViewerTest.moc"
