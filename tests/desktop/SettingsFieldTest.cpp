/*
 * Drives the administration screen's number fields through a desktop under test. It sends real key
 * and mouse events to their line edits, then reads the shown text, the screen's own text boxes and
 * the values the first form holds. Each test starts from init, which starts the program, shows the
 * administration screen, tabs into the warning field and puts "25" on the clipboard. cleanup
 * destroys the whole desktop so no window or answer carries over. The refusal tests read the
 * messages the fake answers recorded instead of waiting for a real message box.
 */
#include "FakePorts.h"

#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

// The administration screen's fields edit like every text field; each change
// hands the program the field's whole new text.
class SettingsFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editsLikeAnyTextField_data();
    void editsLikeAnyTextField();
    void doubleClickSelectsTheNumber();
    void leavingWithANumberOutOfRangeSaysTheRange();
    void aClickAwayFromARefusedValueDoesNotAct();

private:
    AdministrationScreen& admin() { return m_desktop->program.form4(); }
    // Finds the widget the window made for a text box; the cast holds only for boxes shown as line
    // edits.
    QLineEdit& field(const TextBox& box) {
        return static_cast<QLineEdit&>(*m_desktop->window(admin()).widgetOf(box));
    }

    std::unique_ptr<DesktopUnderTest> m_desktop;
};

void SettingsFieldTest::init() {
    m_desktop = std::make_unique<DesktopUnderTest>();
    m_desktop->program.start();
    admin().show();
    FormWindow& window = m_desktop->window(admin());
    window.activateWindow();
    // Key events sent before the window is active could go nowhere, so the wait comes before the
    // Tab.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // From the slider, which has the focus first, Tab goes to the warning field.
    QTest::keyClick(window.widgetOf(admin().Slider1), Qt::Key_Tab);
    QCOMPARE(admin().focused(), &admin().warning);
    // Read only by the Ctrl+V row, which pastes it over the selected text.
    QGuiApplication::clipboard()->setText(QStringLiteral("25"));
}

void SettingsFieldTest::cleanup() {
    m_desktop.reset();
}

void SettingsFieldTest::editsLikeAnyTextField_data() {
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");

    QTestEventList replace;
    replace.addKeyClicks(QStringLiteral("3"));
    // Every row starts with "4" selected by the Tab in init, so the first key typed replaces it.
    QTest::newRow("Tab selects the text, typing replaces it") << replace << QStringLiteral("3");

    QTestEventList selectAll;
    // End first drops the selection Tab made, so only Ctrl+A can be what selects the text again
    // before "12" replaces it.
    selectAll.addKeyClick(Qt::Key_End);
    selectAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    selectAll.addKeyClicks(QStringLiteral("12"));
    QTest::newRow("Ctrl+A") << selectAll << QStringLiteral("12");

    QTestEventList home;
    home.addKeyClick(Qt::Key_Home);
    home.addKeyClicks(QStringLiteral("1"));
    // Home drops the selection and puts the cursor before "4", so typing "1" gives "14".
    QTest::newRow("Home, then typing inserts at the start") << home << QStringLiteral("14");

    QTestEventList shiftHome;
    shiftHome.addKeyClick(Qt::Key_End);
    shiftHome.addKeyClick(Qt::Key_Home, Qt::ShiftModifier);
    shiftHome.addKeyClicks(QStringLiteral("7"));
    QTest::newRow("Shift+Home selects back to the start") << shiftHome << QStringLiteral("7");

    QTestEventList middle;
    middle.addKeyClicks(QStringLiteral("1234"));
    middle.addKeyClick(Qt::Key_Left);
    middle.addKeyClick(Qt::Key_Left);
    middle.addKeyClick(Qt::Key_Backspace);
    middle.addKeyClick(Qt::Key_Delete);
    // "1234" replaces "4"; two Lefts put the cursor between 2 and 3, Backspace takes the 2 and
    // Delete the 3, leaving "14".
    QTest::newRow("Backspace and Delete in the middle") << middle << QStringLiteral("14");

    QTestEventList paste;
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("Ctrl+V pastes over the selection") << paste << QStringLiteral("25");
}

void SettingsFieldTest::editsLikeAnyTextField() {
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);
    QLineEdit& warning = field(admin().warning);
    // Every row relies on init leaving the old value selected.
    QCOMPARE(warning.selectedText(), QStringLiteral("4"));
    events.simulate(&warning);
    QCOMPARE(warning.text(), expected);
    QCOMPARE(QString::fromStdString(admin().warning.text()), expected);
    // The change rule ran on the whole new text.
    QCOMPARE(m_desktop->program.form1().warning(), expected.toShort());
}

void SettingsFieldTest::doubleClickSelectsTheNumber() {
    QLineEdit& shutdown = field(admin().shutdown);
    // The double-click both focuses the shutdown field and selects its number, so the typed 6
    // replaces it instead of joining it.
    QTest::mouseDClick(&shutdown, Qt::LeftButton);
    QCOMPARE(admin().focused(), &admin().shutdown);
    QTest::keyClicks(&shutdown, QStringLiteral("6"));
    QCOMPARE(admin().shutdown.text(), std::string("6"));
    QCOMPARE(m_desktop->program.form1().shutdown(), 6);
}

void SettingsFieldTest::leavingWithANumberOutOfRangeSaysTheRange() {
    QLineEdit& warning = field(admin().warning);
    // The digits replace the selected "4"; the number they make is above the 32767 limit the
    // message gives.
    QTest::keyClicks(&warning, QStringLiteral("433567"));
    QTest::keyClick(&warning, Qt::Key_Tab);
    // Tabbing out runs the range check, which shows exactly one message.
    QCOMPARE(m_desktop->answers.shown.size(), std::size_t{1});
    QCOMPARE(
        m_desktop->answers.shown.back().prompt,
        std::string("The number of rejected log in attempts before the imposter warning must be a whole "
                    "number, such as 4 (at most 32767; 0 or less means no warning).\r\nThe last accepted "
                    "value, 4, has been put back."));
    // The refused number never reached the first form.
    QCOMPARE(m_desktop->program.form1().warning(), 4);
    // The focus is back in the field, its text ready to be typed over.
    QCOMPARE(admin().focused(), &admin().warning);
    QVERIFY(warning.hasFocus());
    QCOMPARE(warning.text(), QStringLiteral("4"));
    QCOMPARE(warning.selectedText(), QStringLiteral("4"));
    // Because the restored value is selected, one key replaces it.
    QTest::keyClicks(&warning, QStringLiteral("5"));
    QCOMPARE(admin().warning.text(), std::string("5"));
}

void SettingsFieldTest::aClickAwayFromARefusedValueDoesNotAct() {
    QLineEdit& tries = field(admin().Tries);
    // Selects the current value so "20" replaces it; that value is refused, as the one message
    // below shows.
    QTest::mouseDClick(&tries, Qt::LeftButton);
    QTest::keyClicks(&tries, QStringLiteral("20"));
    QWidget* applications = m_desktop->window(admin()).widgetOf(admin().Command2);
    // Pressing the button takes the focus from Tries, which runs the check on Tries first.
    QTest::mouseClick(applications, Qt::LeftButton);
    QCOMPARE(m_desktop->answers.shown.size(), std::size_t{1});
    // The administration screen is still shown, so the click did not go on to the button's action.
    QVERIFY(admin().visible());
    QCOMPARE(admin().focused(), &admin().Tries);
    QVERIFY(tries.hasFocus());
    // "8" is the last accepted value, put back and selected.
    QCOMPARE(tries.selectedText(), QStringLiteral("8"));
    // With the value put back the button acts.
    QTest::mouseClick(applications, Qt::LeftButton);
    // With a valid value in Tries the same click now opens the third form.
    QVERIFY(m_desktop->program.form3().visible());
}

QTEST_MAIN(SettingsFieldTest)
#include "SettingsFieldTest.moc"
