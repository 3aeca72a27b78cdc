/*
 * Tests KeyStampFilter and StampedCounter. While a key press is being delivered, reads of the
 * stamped counter return the first live reading taken for that press, so a press passed through
 * several widgets is timed once. Outside a press the counter reads live. CounterProbe widgets
 * record what the counter returns when a press reaches them. Because SteppingCounter's steps grow
 * with each reading, a seen value matches exactly one live reading. The last two tests drive the
 * whole desktop program through DesktopUnderTest.
 */
#include "FakePorts.h"

#include "core/capture/KeyCapture.h"

#include <QLineEdit>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

namespace {

// A widget that reads the program's counter when a key press reaches it and
// passes the press on to its parent, as an unhandled key goes up the widgets.
class CounterProbe : public QWidget {
public:
    CounterProbe(TickCounter& counter, std::vector<std::int64_t>& seen, QWidget* parent = nullptr)
        : QWidget(parent), m_counter(counter), m_seen(seen) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Ignoring the event lets Qt pass the press up to the parent widget, so one press reaches both
    // probes.
    void keyPressEvent(QKeyEvent* event) override {
        m_seen.push_back(m_counter.ticks());
        event->ignore();
    }

private:
    TickCounter& m_counter;
    std::vector<std::int64_t>& m_seen;
};

} // namespace

class KeyStampTest : public QObject {
    Q_OBJECT

private slots:
    void everyDeliveryOfOnePressSeesTheReadingOfItsFirst();
    void autoRepeatedPressesAreStampedEach();
    void withoutAPressTheCounterIsLive();
    void typedKeysAreTimedByTheirStamps();
    void aRefusedKeyPutsNoCharacterIntoTheField();
};

void KeyStampTest::everyDeliveryOfOnePressSeesTheReadingOfItsFirst() {
    KeyStamping stamping;
    std::vector<std::int64_t>& readings = stamping.live.readings;
    std::vector<std::int64_t> seenByParent;
    std::vector<std::int64_t> seenByChild;
    CounterProbe parent(stamping.counter, seenByParent);
    CounterProbe child(stamping.counter, seenByChild, &parent);

    std::vector<std::int64_t> firstReadings;
    for (const char key : {'q', 'u', 'q'}) {
        const std::size_t before = readings.size();
        QTest::keyClick(&child, key);
        QVERIFY(readings.size() > before + 1); // the press was delivered more than once
        // readings[before] is the first live reading taken during this click.
        firstReadings.push_back(readings[before]);
    }

    // Both probes saw exactly these first readings, so no later reading of the same press reached
    // the widgets.
    QCOMPARE(seenByChild, firstReadings);
    QCOMPARE(seenByParent, firstReadings);
}

void KeyStampTest::autoRepeatedPressesAreStampedEach() {
    KeyStamping stamping;
    std::vector<std::int64_t> seen;
    CounterProbe probe(stamping.counter, seen);

    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks the second and third presses as auto-repeats, at timestamps
        // 1000, 1033 and 1066. Each must still get a fresh, larger stamp.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), repeat > 0);
        press.setTimestamp(1000 + 33 * static_cast<quint64>(repeat));
        QCoreApplication::sendEvent(&probe, &press);
    }

    QCOMPARE(seen.size(), std::size_t(3));
    QVERIFY(seen[0] < seen[1] && seen[1] < seen[2]);
}

void KeyStampTest::withoutAPressTheCounterIsLive() {
    SteppingCounter live;
    StampedCounter stamped(live);
    // A stamp set by hand wins over the live counter until it is cleared, so ticks returns 5. Once
    // cleared, each read takes a new live reading, so two reads differ.
    stamped.stamp(5);
    QCOMPARE(stamped.ticks(), std::int64_t(5));
    stamped.clearStamp();
    const std::int64_t first = stamped.ticks();
    QVERIFY(stamped.ticks() > first);
    QCOMPARE(stamped.ticksPerSecond(), live.ticksPerSecond());
}

void KeyStampTest::typedKeysAreTimedByTheirStamps() {
    DesktopUnderTest desktop;
    // Two untimed entries are made first, so the keys typed next fall in the first timed entry.
    desktop.startFirstRegistrationTimed();
    Form1& form1 = desktop.program.form1();
    QWidget* field = desktop.window(form1).widgetOf(form1.Text1);
    std::vector<std::int64_t>& readings = desktop.stamping.live.readings;

    std::vector<std::int64_t> firstReadings;
    for (const char key : {'a', 'd', 'a'}) {
        const std::size_t before = readings.size();
        QTest::keyClick(field, key);
        // at throws if the click took no live reading, which keeps a missing stamp from reading
        // past the end.
        firstReadings.push_back(readings.at(before));
    }
    QCOMPARE(form1.Text1.text(), std::string("ada"));
    QCOMPARE(static_cast<QLineEdit*>(field)->text(), QStringLiteral("ada"));

    // The live counter's steps grow with every reading, so only the first reading
    // of each press gives these intervals.
    const TimingTable& table = form1.timingTable(1);
    // Row NumTries, columns 1 and 2, must hold the a-to-d and d-to-a intervals. These are the
    // differences of the first readings, run through roundedSeconds at the live counter's
    // frequency.
    const int row = form1.NumTries();
    const std::int64_t frequency = desktop.stamping.live.ticksPerSecond();
    QCOMPARE(table.value(row, 1), roundedSeconds(firstReadings[1] - firstReadings[0], frequency));
    QCOMPARE(table.value(row, 2), roundedSeconds(firstReadings[2] - firstReadings[1], frequency));
}

void KeyStampTest::aRefusedKeyPutsNoCharacterIntoTheField() {
    DesktopUnderTest desktop;
    desktop.startFirstRegistrationTimed();
    Form1& form1 = desktop.program.form1();
    auto* field = static_cast<QLineEdit*>(desktop.window(form1).widgetOf(form1.Text1));
    // ab is typed first so that Backspace has something it could delete.
    QTest::keyClicks(field, QStringLiteral("ab"));
    QCOMPARE(field->text(), QStringLiteral("ab"));

    // Earlier messages are dropped so that only the ones raised by Backspace are counted.
    desktop.answers.shown.clear();
    QTest::keyClick(field, Qt::Key_Backspace);
    // Backspace is refused with one Error message, and the field ends empty rather than holding a.
    QCOMPARE(field->text(), QString());
    QCOMPARE(desktop.answers.shown.size(), std::size_t(1));
    QCOMPARE(desktop.answers.shown[0].title, std::string("Error"));

    // A Left press on the emptied field must leave it empty as well.
    QTest::keyClick(field, Qt::Key_Left);
    QCOMPARE(field->text(), QString());
}

QTEST_MAIN(KeyStampTest)
#include "KeyStampTest.moc"
