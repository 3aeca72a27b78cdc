/*
 * Checks that the registration entry field, once the timed first registration is running, takes
 * text only as key-downs. Paste keys, a drop and an input method commit must all leave it as "ab".
 * init types "ab" and fills the clipboard so any paste would show as a change. expectUntouched
 * checks both the line edit and the form's text box, so text that slipped into either one fails.
 */
#include "FakePorts.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

// Text reaches the entry fields only through timed key-downs.
class TypedFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pasteKeysAreTimedButPasteNothing_data();
    void pasteKeysAreTimedButPasteNothing();
    void noContextMenuOffersPaste();
    void droppedTextIsRefused();
    void inputMethodTextIsRefused();

private:
    QLineEdit& firstName() {
        return static_cast<QLineEdit&>(*m_desktop->window(form1()).widgetOf(form1().Text1));
    }
    Form1& form1() { return m_desktop->program.form1(); }
    void expectUntouched() {
        QCOMPARE(firstName().text(), QStringLiteral("ab"));
        QCOMPARE(form1().Text1.text(), std::string("ab"));
    }

    std::unique_ptr<DesktopUnderTest> m_desktop;
};

void TypedFieldTest::init() {
    m_desktop = std::make_unique<DesktopUnderTest>();
    // The timed start is what makes the program record key-down times in its timing tables.
    m_desktop->startFirstRegistrationTimed();
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(&firstName(), QStringLiteral("ab"));
}

void TypedFieldTest::cleanup() {
    m_desktop.reset();
}

void TypedFieldTest::pasteKeysAreTimedButPasteNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Both common paste shortcuts go through the same test body.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TypedFieldTest::pasteKeysAreTimedButPasteNothing() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QTest::keyClick(&firstName(), Qt::Key(key), modifiers);
    expectUntouched();
    // The key itself went to the program like any other key-down: a, b and this one.
    QCOMPARE(m_desktop->program.form1().timingTable(1).value(form1().NumTries(), 0), 0.0);
    // Return ends the entry; before it the table read 0 for this try, which value() also gives
    // when nothing is stored.
    QTest::keyClick(&firstName(), Qt::Key_Return);
    QCOMPARE(m_desktop->program.form1().timingTable(1).value(form1().NumTries(), 0), 3.0);
}

void TypedFieldTest::noContextMenuOffersPaste() {
    QCOMPARE(firstName().contextMenuPolicy(), Qt::NoContextMenu);
}

void TypedFieldTest::droppedTextIsRefused() {
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    QVERIFY(!firstName().acceptDrops());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&firstName(), &enter);
    // A real drag refused at enter gets no drop, but the drop below is sent anyway to show that it
    // changes nothing either.
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&firstName(), &drop);
    expectUntouched();
}

void TypedFieldTest::inputMethodTextIsRefused() {
    // With input methods off no composed text should arrive; the commit is sent straight to the
    // widget to show it is ignored even so.
    QVERIFY(!firstName().testAttribute(Qt::WA_InputMethodEnabled));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("composed"));
    QCoreApplication::sendEvent(&firstName(), &composed);
    expectUntouched();
}

QTEST_MAIN(TypedFieldTest)
#include "TypedFieldTest.moc"
