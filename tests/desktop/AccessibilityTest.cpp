/*
 * Qt Test cases that check what Qt's accessibility interfaces report for the program's windows:
 * names, descriptions, label relations and values. init builds a fresh DesktopUnderTest and starts
 * its program before each test function, and cleanup destroys it after, so no test sees another's
 * window state. Data-driven tests fetch a FormId column named id. Shown forms are reached through
 * m_desktop->window, and each control's widget through widgetOf.
 */
#include "FakePorts.h"
#include "ScreenRows.h"
#include "desktop/HelpViewer.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QSlider>
#include <QTextBrowser>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

namespace {

// Returns an empty string when Qt has no interface for the widget, so a missing interface fails
// the comparison instead of dereferencing null.
QString accessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface != nullptr ? interface->text(text) : QString();
}

// The names of what a screen reader reads as the widget's labels.
QStringList labelsOf(QWidget* widget) {
    // Follows each Label relation to the labelling object and collects that object's Name.
    QStringList labels;
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    for (const auto& [label, relation] : interface->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

} // namespace

// What a screen reader reads from the windows, through Qt's accessibility interfaces.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlIsAnnounced_data();
    void everyControlIsAnnounced();
    void sliderAnnouncesAndShowsItsLevel();
    void progressBarIsNamedByWhatItCounts();
    void logoHasAName_data();
    void logoHasAName();
    void helpWindowIsANamedDialog();

private:
    std::unique_ptr<DesktopUnderTest> m_desktop;
};

void AccessibilityTest::init() {
    m_desktop = std::make_unique<DesktopUnderTest>();
    m_desktop->program.start();
}

void AccessibilityTest::cleanup() {
    m_desktop.reset();
}

void AccessibilityTest::everyControlIsAnnounced_data() {
    // addScreenRows must supply the FormId column id that the test fetches.
    addScreenRows();
}

// A field by the label before it; a button and the slider by a name and a description.
void AccessibilityTest::everyControlIsAnnounced() {
    QFETCH(FormId, id);
    Form& form = m_desktop->program.form(id);
    form.show();
    FormWindow& window = m_desktop->window(form);
    // Walks the controls in form order, so a text box must come right after a label and its
    // accessible name must equal that label's caption. Kinds other than text boxes, buttons and
    // sliders are not checked, but every control still becomes previous.
    const Control* previous = nullptr;
    for (const Control* control : form.controls()) {
        QWidget* widget = window.widgetOf(*control);
        const QString name = QString::fromStdString(control->name());
        switch (control->kind()) {
        case ControlKind::TextBox:
            QVERIFY(previous != nullptr && previous->kind() == ControlKind::Label);
            QCOMPARE(accessibleText(widget, QAccessible::Name), QString::fromStdString(previous->caption()));
            break;
        case ControlKind::Button:
        case ControlKind::Slider:
            QVERIFY2(!accessibleText(widget, QAccessible::Name).isEmpty(), qPrintable(name));
            QVERIFY2(!accessibleText(widget, QAccessible::Description).isEmpty(), qPrintable(name));
            break;
        default:
            break;
        }
        previous = control;
    }
}

void AccessibilityTest::sliderAnnouncesAndShowsItsLevel() {
    AdministrationScreen& admin = m_desktop->program.form4();
    admin.show();
    FormWindow& window = m_desktop->window(admin);
    auto* slider = static_cast<QSlider*>(window.widgetOf(admin.Slider1));
    QCOMPARE(accessibleText(slider, QAccessible::Name), QStringLiteral("Security Level"));
    // Labelled by what it is, not by the level shown beside it.
    QCOMPARE(labelsOf(slider), QStringList{QStringLiteral("Security Level")});
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(slider);
    QVERIFY(interface->valueInterface() != nullptr);
    // The test expects level 4 at the start. One Right key press must then raise the control's
    // position, the value interface, the Value text and the shown label together to 5.
    QCOMPARE(interface->valueInterface()->currentValue().toInt(), 4);

    // The level is shown beside the slider, to its right.
    const auto levelLabel = [&] { return window.findChild<QLabel*>(QStringLiteral("Slider1Shown")); };
    QVERIFY(levelLabel() != nullptr);
    QVERIFY(levelLabel()->geometry().left() >= slider->geometry().right());
    QCOMPARE(levelLabel()->text(), QStringLiteral("4"));

    // What a screen reader reads out as the slider moves: its value, through the value interface.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(admin.Slider1.position(), 5);
    QCOMPARE(interface->valueInterface()->currentValue().toInt(), 5);
    QCOMPARE(interface->text(QAccessible::Value), QStringLiteral("5"));
    QCOMPARE(levelLabel()->text(), QStringLiteral("5"));
}

void AccessibilityTest::progressBarIsNamedByWhatItCounts() {
    m_desktop->startFirstRegistration();
    Form1& form1 = m_desktop->program.form1();
    QWidget* bar = m_desktop->window(form1).widgetOf(form1.ProgressBar1);
    QCOMPARE(accessibleText(bar, QAccessible::Name), QStringLiteral("Entries made"));
    // The name comes from the bar itself, since no label relation is reported.
    QCOMPARE(labelsOf(bar), QStringList{});
}

void AccessibilityTest::logoHasAName_data() {
    QTest::addColumn<FormId>("id");
    // One row each for the two forms expected to hold Picture1.
    QTest::newRow("users menu") << FormId::Form2;
    QTest::newRow("welcome screen") << FormId::Form5;
}

void AccessibilityTest::logoHasAName() {
    QFETCH(FormId, id);
    Form& form = m_desktop->program.form(id);
    form.show();
    Control* logo = form.find("Picture1");
    QVERIFY(logo != nullptr);
    QCOMPARE(accessibleText(m_desktop->window(form).widgetOf(*logo), QAccessible::Name),
             QStringLiteral("Quillet logo"));
}

void AccessibilityTest::helpWindowIsANamedDialog() {
    QtHelpViewer help(m_desktop->answers, QStringLiteral(QUILLET_HELP_FOLDER));
    help.showHelp("Quillet.hlp", 11);
    HelpTopicsWindow* window = help.window();
    QVERIFY(window != nullptr);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(interface->role(), QAccessible::Dialog);
    QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Quillet Help"));
    QCOMPARE(accessibleText(&window->topicList(), QAccessible::Name), QStringLiteral("Topics"));
    QCOMPARE(accessibleText(&window->topicText(), QAccessible::Name), QStringLiteral("Getting started"));
    // Selecting row 2 must rename the topic text after the chosen topic.
    window->topicList().setCurrentRow(2);
    QCOMPARE(accessibleText(&window->topicText(), QAccessible::Name), QStringLiteral("Logging in"));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
