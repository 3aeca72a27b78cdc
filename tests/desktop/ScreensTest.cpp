/*
 * Runs the whole program through DesktopUnderTest and checks the Qt windows it builds for each
 * screen. It compares widget names, tooltips, captions, top-to-bottom order and tab order against
 * the form's controls, and covers the menu entries, button mnemonics, focus ring, slider range and
 * scale, the about box, help and timed keys. init starts a fresh program before each test and
 * cleanup drops it, so no screen state carries over between tests. The tests act through Qt
 * clicks, keys and triggered actions and read the results back from the widgets and from the
 * program's forms. Queued answers settle any message box a step opens.
 */
#include "FakePorts.h"
#include "ScreenRows.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyleOption>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

namespace {

// A button's text as a caption: the mnemonic's mark dropped, a doubled ampersand single.
QString captionOf(const QString& text) {
    // For example, "&Save" becomes "Save" and "A&&B" becomes "A&B"; an ampersand at the very end
    // is kept, since no character follows it.
    QString caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        caption += text[i];
    }
    return caption;
}

// The letter after the single ampersand of a text, or none.
QChar mnemonicOf(const QString& text) {
    // For example, "E&nter" gives 'n' and "A&&B" gives none; the letter is lowered so that
    // comparisons ignore case.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlIsShownTopToBottomAsTheModelHasIt_data();
    void everyControlIsShownTopToBottomAsTheModelHasIt();
    void enterProgramOpensTheFirstRegistration();
    void passwordIsShownAsStars();
    void sliderRunsFromOneToTenWithItsScale();
    void movingTheSliderReachesTheProgram();
    void aboutBoxOpensBesideTheScreenWithoutBlockingIt();
    void helpMenuOpensTheHelpFileTopics();
    void closingTheWelcomeScreenThroughItsFrameEndsTheRun();
    void onlyTheControlsAreTabStops_data() { addScreenRows(); }
    void onlyTheControlsAreTabStops();
    void everyButtonHasAMnemonicOfItsOwn_data() { addScreenRows(); }
    void everyButtonHasAMnemonicOfItsOwn();
    void aMnemonicPressesItsButton();
    void focusRingShowsFromTheStartAndAgain();
    void f1InAnEntryFieldIsAKeyOfTheWord();

private:
    std::unique_ptr<DesktopUnderTest> m_desktop;
};

void ScreensTest::init() {
    m_desktop = std::make_unique<DesktopUnderTest>();
    m_desktop->program.start();
}

void ScreensTest::cleanup() {
    m_desktop.reset();
}

void ScreensTest::everyControlIsShownTopToBottomAsTheModelHasIt_data() {
    QTest::addColumn<FormId>("id");
    QTest::addColumn<bool>("menu");
    QTest::newRow("entry screen") << FormId::Form1 << true;
    QTest::newRow("users menu") << FormId::Form2 << true;
    QTest::newRow("applications screen") << FormId::Form3 << false;
    QTest::newRow("administration screen") << FormId::Form4 << true;
    QTest::newRow("welcome screen") << FormId::Form5 << true;
    QTest::newRow("about box") << FormId::About << false;
}

void ScreensTest::everyControlIsShownTopToBottomAsTheModelHasIt() {
    QFETCH(FormId, id);
    QFETCH(bool, menu);
    Form& form = m_desktop->program.form(id);
    form.show();
    FormWindow& window = m_desktop->window(form);
    QCOMPARE(window.windowTitle(), QString::fromStdString(form.caption()));

    // Starting at -1 lets the first visible widget pass; hidden widgets add nothing to the order.
    int previousTop = -1;
    QWidget* previousFocusable = nullptr;
    for (const Control* control : form.controls()) {
        const QString name = QString::fromStdString(control->name());
        QWidget* widget = window.widgetOf(*control);
        QVERIFY2(widget != nullptr, qPrintable(name));
        QCOMPARE(widget->objectName(), name);
        QCOMPARE(widget->toolTip(), QString::fromStdString(control->toolTip()));
        // The kind check keeps a QLabel made for a control of another kind out of this comparison.
        if (auto* label = qobject_cast<QLabel*>(widget); label && control->kind() == ControlKind::Label)
            QCOMPARE(label->text(), QString::fromStdString(control->caption()));
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(captionOf(button->text()), QString::fromStdString(control->caption()));
        if (!widget->isHidden()) {
            const int top = widget->mapTo(&window, QPoint(0, 0)).y();
            QVERIFY2(top >= previousTop, qPrintable(name + " is above the control before it"));
            previousTop = top;
        }
        if (control->takesFocus()) {
            if (previousFocusable != nullptr) {
                QWidget* next = previousFocusable->nextInFocusChain();
                // Widgets that take no focus are skipped, so the next focusable widget after the
                // previous control must be this one.
                while (next->focusPolicy() == Qt::NoFocus)
                    next = next->nextInFocusChain();
                QVERIFY2(next == widget, qPrintable(name + " is out of tab order"));
            }
            previousFocusable = widget;
        }
    }

    QStringList entries;
    // Only a window with a menu widget is asked for its menu bar, so a screen without a menu
    // yields an empty list.
    if (window.menuWidget() != nullptr) {
        for (const QAction* action : window.menuBar()->actions())
            entries << action->text().remove(QLatin1Char('&'));
    }
    // A screen with a menu must list Help and then About, in that order.
    const QStringList expected =
        menu ? QStringList{QStringLiteral("Help"), QStringLiteral("About")} : QStringList{};
    QCOMPARE(entries, expected);
}

void ScreensTest::enterProgramOpensTheFirstRegistration() {
    WelcomeScreen& welcome = m_desktop->program.form5();
    QVERIFY(m_desktop->window(welcome).isVisible());
    // Clicking Enter opens a message box; queuing No beforehand answers it, and the check at the
    // end reads its title.
    m_desktop->answers.queue(Answer::No);
    QTest::mouseClick(m_desktop->window(welcome).widgetOf(welcome.Enter), Qt::LeftButton);

    Form1& form1 = m_desktop->program.form1();
    FormWindow& entry = m_desktop->window(form1);
    QVERIFY(!m_desktop->window(welcome).isVisible());
    QVERIFY(entry.isVisible());
    QCOMPARE(entry.windowTitle(), QStringLiteral("Electronic Signature Registration"));
    // The widget is cast without a check, since the instruction must be made as a QLabel.
    const auto* instruction = static_cast<QLabel*>(entry.widgetOf(form1.Instruction));
    QCOMPARE(instruction->text(),
             QStringLiteral("Continue making entries until the program informs you that you are registered"));
    const auto* progress = static_cast<QProgressBar*>(entry.widgetOf(form1.ProgressBar1));
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->maximum(), 10);
    QCOMPARE(progress->value(), 0);
    QCOMPARE(entry.focusWidget(), entry.widgetOf(form1.Text1));
    QCOMPARE(m_desktop->answers.shown.back().title, std::string("Administration"));
}

void ScreensTest::passwordIsShownAsStars() {
    m_desktop->startFirstRegistration();
    Form1& form1 = m_desktop->program.form1();
    // Text3 is the password field: text keeps the typed characters, while displayText shows one
    // star for each.
    auto* password = static_cast<QLineEdit*>(m_desktop->window(form1).widgetOf(form1.Text3));
    QTest::keyClicks(password, QStringLiteral("Pa55"));
    QCOMPARE(password->text(), QStringLiteral("Pa55"));
    QCOMPARE(password->displayText(), QStringLiteral("****"));
    QCOMPARE(password->toolTip(), QStringLiteral("A word 8 - 15 characters is recommended"));
}

void ScreensTest::sliderRunsFromOneToTenWithItsScale() {
    AdministrationScreen& admin = m_desktop->program.form4();
    admin.show();
    FormWindow& window = m_desktop->window(admin);
    auto* slider = static_cast<QSlider*>(window.widgetOf(admin.Slider1));
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 10);
    QCOMPARE(slider->singleStep(), 1);
    // A page step of 1 makes Page Up and Page Down move one notch, like the arrow keys.
    QCOMPARE(slider->pageStep(), 1);
    // The slider starts at 4, so one Right press below must give 5.
    QCOMPARE(slider->value(), 4);
    const auto at = [&](const Control& control) {
        return window.widgetOf(control)->mapTo(&window, QPoint(0, 0));
    };
    // Label6 and Label8 must sit above the slider and Label4 and Label5 below it; the lines after
    // this check that each pair runs left to right.
    QVERIFY(at(admin.Label6).y() < at(admin.Slider1).y() && at(admin.Label8).y() < at(admin.Slider1).y());
    QVERIFY(at(admin.Label4).y() > at(admin.Slider1).y() && at(admin.Label5).y() > at(admin.Slider1).y());
    QVERIFY(at(admin.Label6).x() < at(admin.Label8).x());
    QVERIFY(at(admin.Label4).x() < at(admin.Label5).x());
}

void ScreensTest::movingTheSliderReachesTheProgram() {
    AdministrationScreen& admin = m_desktop->program.form4();
    admin.show();
    auto* slider = static_cast<QSlider*>(m_desktop->window(admin).widgetOf(admin.Slider1));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(admin.Slider1.position(), 5);
    // End jumps to the maximum of 10, and the program's Slider1 must follow it.
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(admin.Slider1.position(), 10);
}

void ScreensTest::aboutBoxOpensBesideTheScreenWithoutBlockingIt() {
    WelcomeScreen& welcome = m_desktop->program.form5();
    FormWindow& screen = m_desktop->window(welcome);
    // Action 1 is About, given the menu order Help, About checked above.
    screen.menuBar()->actions().at(1)->trigger();

    AboutBox& about = m_desktop->program.about();
    FormWindow& box = m_desktop->window(about);
    QVERIFY(box.isVisible());
    QVERIFY(screen.isVisible());
    QCOMPARE(box.windowModality(), Qt::NonModal);
    QCOMPARE(box.windowTitle(), QStringLiteral("About Quillet"));
    QCOMPARE(static_cast<QLabel*>(box.widgetOf(about.lblTitle))->text(), QStringLiteral("Quillet"));
    // The box opens further right than the screen, so the screen stays visible beside it.
    QVERIFY(box.geometry().left() > screen.geometry().left());

    QTest::mouseClick(box.widgetOf(about.cmdOK), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QVERIFY(screen.isVisible());
}

void ScreensTest::helpMenuOpensTheHelpFileTopics() {
    // Action 0 is Help; the fake help records one request, for topic 11 of the help file.
    m_desktop->window(m_desktop->program.form5()).menuBar()->actions().at(0)->trigger();
    QCOMPARE(m_desktop->help.requests, (std::vector<std::pair<std::string, int>>{{"Quillet.hlp", 11}}));
}

void ScreensTest::closingTheWelcomeScreenThroughItsFrameEndsTheRun() {
    // close returns false because the window refuses to close, yet the program's run must be
    // marked as ended.
    QVERIFY(!m_desktop->window(m_desktop->program.form5()).close());
    QVERIFY(m_desktop->end.ended);
}

void ScreensTest::onlyTheControlsAreTabStops() {
    QFETCH(FormId, id);
    Form& form = m_desktop->program.form(id);
    form.show();
    FormWindow& window = m_desktop->window(form);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The walk starts at the form's focused control and follows the circular focus chain back to
    // it. Every visible stop that takes Tab must be the widget of some control.
    QWidget* start = window.widgetOf(*form.focused());
    QWidget* next = start;
    do {
        next = next->nextInFocusChain();
        // The check uses the TabFocus bit, so widgets with StrongFocus count and those with
        // ClickFocus only do not.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(&window)) {
            const bool isControl = std::any_of(form.controls().begin(), form.controls().end(),
                                               [&](const Control* c) { return window.widgetOf(*c) == next; });
            QVERIFY2(isControl, qPrintable(QStringLiteral("Tab stops at %1 (%2)")
                                               .arg(next->objectName(), next->metaObject()->className())));
        }
    } while (next != start);
}

void ScreensTest::everyButtonHasAMnemonicOfItsOwn() {
    QFETCH(FormId, id);
    Form& form = m_desktop->program.form(id);
    form.show();
    FormWindow& window = m_desktop->window(form);
    QString letters;
    // Menu letters are collected first, so no button may reuse one of them.
    if (window.menuWidget() != nullptr) {
        for (const QAction* action : window.menuBar()->actions())
            letters += mnemonicOf(action->text());
    }
    for (const Control* control : form.controls()) {
        if (control->kind() != ControlKind::Button)
            continue;
        const QString text = static_cast<QPushButton*>(window.widgetOf(*control))->text();
        const QChar letter = mnemonicOf(text);
        // A null letter means the text has no single ampersand.
        QVERIFY2(!letter.isNull(), qPrintable(text));
        QVERIFY2(!letters.contains(letter), qPrintable(text + QStringLiteral(" shares its letter")));
        letters += letter;
    }
}

void ScreensTest::aMnemonicPressesItsButton() {
    WelcomeScreen& welcome = m_desktop->program.form5();
    FormWindow& window = m_desktop->window(welcome);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QChar letter = mnemonicOf(static_cast<QPushButton*>(window.widgetOf(welcome.Enter))->text());
    m_desktop->answers.queue(Answer::No);
    // Qt's letter keys run in order from Key_A, so 'n' gives Key_A + 13, which is Key_N.
    QTest::keyClick(&window, Qt::Key(Qt::Key_A + (letter.unicode() - u'a')), Qt::AltModifier);
    // QTRY_VERIFY keeps the event loop running until the entry screen shows or the timeout passes.
    QTRY_VERIFY(m_desktop->program.form1().visible());
}

void ScreensTest::focusRingShowsFromTheStartAndAgain() {
    const auto ringShown = [](FormWindow& window) {
        QStyleOption option;
        option.initFrom(window.focusWidget());
        // initFrom sets State_KeyboardFocusChange when the window shows keyboard focus cues, which
        // is what draws the ring.
        return (option.state & QStyle::State_KeyboardFocusChange) != 0;
    };
    WelcomeScreen& welcome = m_desktop->program.form5();
    FormWindow& window = m_desktop->window(welcome);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.focusWidget(), window.widgetOf(welcome.Enter));
    QVERIFY(ringShown(window));

    // The screen shown again after a click shows it again.
    m_desktop->answers.queue(Answer::No);
    QTest::mouseClick(window.widgetOf(welcome.Enter), Qt::LeftButton);
    Form1& form1 = m_desktop->program.form1();
    QVERIFY(form1.visible());
    QVERIFY(ringShown(m_desktop->window(form1)));
    // The exit is sent through the program's own click handler, which brings the welcome screen
    // back.
    m_desktop->view.click(form1, form1.ExitBut);
    QVERIFY(welcome.visible());
    QVERIFY(ringShown(window));
}

void ScreensTest::f1InAnEntryFieldIsAKeyOfTheWord() {
    m_desktop->startFirstRegistrationTimed();
    Form1& form1 = m_desktop->program.form1();
    FormWindow& window = m_desktop->window(form1);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.focusWidget(), window.widgetOf(form1.Text1));
    QWidget* firstName = window.widgetOf(form1.Text1);
    QTest::keyClicks(firstName, QStringLiteral("ab"));
    QTest::keyClick(firstName, Qt::Key_F1);
    // Every key-down in the field is timed, function keys too; help stays in the menu.
    QVERIFY(m_desktop->help.requests.empty());
    QTest::keyClicks(firstName, QStringLiteral("c"));
    QTest::keyClick(firstName, Qt::Key_Return);
    // The expected 4.0 matches the four keys typed before Return: a, b, F1 and c.
    QCOMPARE(form1.timingTable(1).value(form1.NumTries(), 0), 4.0);
}

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
