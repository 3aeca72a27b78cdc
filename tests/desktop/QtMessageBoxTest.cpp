/*
 * Tests buildMessageBox and QtMessageBox. It checks the built box's title, text, buttons, icon and
 * modality for several Buttons and Icon pairs, and what show returns when a key or a click closes
 * the modal box. show blocks in the box's own event loop, so each test arms a zero-delay timer
 * before calling show; the timer fires once the box is the active modal widget and answers it. The
 * function given to the QtMessageBox constructor supplies the box's parent, and one test counts
 * its calls.
 */
#include "desktop/QtMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace quillet;

// Registering these enums lets them serve as QFETCH columns.
Q_DECLARE_METATYPE(quillet::Buttons)
Q_DECLARE_METATYPE(quillet::Icon)
Q_DECLARE_METATYPE(quillet::Answer)

namespace {

// Presses a key in the message box as soon as it is up.
void pressInNextBox(int key) {
    // A zero-delay timer fires on the next event loop pass, which happens inside the modal loop
    // that show starts, so the box is already up.
    QTimer::singleShot(0, [key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Inside the lambda, QVERIFY returns from the lambda only, not from the test function.
        QVERIFY(box != nullptr);
        // The key travels as an int in the test data and is cast back to Qt::Key here.
        QTest::keyClick(box, Qt::Key(key));
    });
}

} // namespace

class QtMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void boxShowsExactlyWhatWasAsked_data();
    void boxShowsExactlyWhatWasAsked();
    void showReturnsThePressedButton_data();
    void showReturnsThePressedButton();
    void theScreenBehindIsPreparedFirst();
    void boxIsWideEnoughForItsTitle();
};

void QtMessageBoxTest::boxShowsExactlyWhatWasAsked_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("standardButtons");
    QTest::addColumn<QMessageBox::Icon>("qtIcon");
    // Each row pairs a program Buttons and Icon with the QMessageBox buttons and icon they must
    // become.
    QTest::newRow("OK, no icon") << Buttons::OK << Icon::None << QMessageBox::StandardButtons(QMessageBox::Ok)
                                 << QMessageBox::NoIcon;
    QTest::newRow("OK, exclamation") << Buttons::OK << Icon::Exclamation
                                     << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Warning;
    QTest::newRow("Yes and No, stop")
        << Buttons::YesNo << Icon::Stop << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)
        << QMessageBox::Critical;
}

void QtMessageBoxTest::boxShowsExactlyWhatWasAsked() {
    QFETCH(Buttons, buttons);
    QFETCH(Icon, icon);
    QFETCH(QMessageBox::StandardButtons, standardButtons);
    QFETCH(QMessageBox::Icon, qtIcon);
    const auto box =
        buildMessageBox("Backspace or delete was used.\r\nEntries ignored.", buttons, icon, "Error", nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Error"));
    QCOMPARE(box->text(), QStringLiteral("Backspace or delete was used.\nEntries ignored."));
    // Plain text format keeps the message from being read as rich text.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->standardButtons(), standardButtons);
    QCOMPARE(box->icon(), qtIcon);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void QtMessageBoxTest::showReturnsThePressedButton_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Yes by Return") << Buttons::YesNo << int(Qt::Key_Return) << Answer::Yes;
    // Key_N presses No through its letter, and Escape must also give No.
    QTest::newRow("No by its letter") << Buttons::YesNo << int(Qt::Key_N) << Answer::No;
    QTest::newRow("Escape answers No") << Buttons::YesNo << int(Qt::Key_Escape) << Answer::No;
    QTest::newRow("OK") << Buttons::OK << int(Qt::Key_Return) << Answer::OK;
}

void QtMessageBoxTest::showReturnsThePressedButton() {
    QFETCH(Buttons, buttons);
    QFETCH(int, key);
    QFETCH(Answer, answer);
    // The provider returns nullptr, so the box gets no parent widget.
    QtMessageBox messageBox([] { return nullptr; });
    pressInNextBox(key);
    QCOMPARE(messageBox.show("Do you wish to save the electronic signatures of these Users?", buttons,
                             Icon::None, "Saving Users Information"),
             answer);
}

void QtMessageBoxTest::theScreenBehindIsPreparedFirst() {
    QWidget screen;
    screen.show();
    int prepared = 0;
    // The provider counts its calls; the timer checks that it ran exactly once before the box
    // appeared and that the box sits on the returned screen.
    QtMessageBox messageBox([&] {
        ++prepared;
        return &screen;
    });
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QCOMPARE(prepared, 1);
        QCOMPARE(box->parentWidget(), &screen);
        // Clicking Ok ends the modal loop, which lets show return Answer::OK.
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(messageBox.show("You are successfully registered", Buttons::OK, Icon::None, "Registration"),
             Answer::OK);
}

void QtMessageBoxTest::boxIsWideEnoughForItsTitle() {
    QtMessageBox messageBox([] { return nullptr; });
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        // A window manager's title bar: the title, in bold, and the frame's icon and three buttons.
        QFont bold = box->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // For example, a title 100 pixels wide in a font 16 pixels high needs 100 + 64 = 164
        // pixels.
        needed = metrics.horizontalAdvance(box->windowTitle()) + 4 * metrics.height();
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    messageBox.show("Too long.", Buttons::OK, Icon::Exclamation, "Error Message");
    // width and needed were captured inside the timer while the box existed, because it is gone
    // once show returns.
    QVERIFY2(width >= needed,
             qPrintable(QStringLiteral("%1 wide for a title that needs %2").arg(width).arg(needed)));
}

QTEST_MAIN(QtMessageBoxTest)
#include "QtMessageBoxTest.moc"
