#include "FakePorts.h"
#include "desktop/HelpViewer.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

Q_DECLARE_METATYPE(quillet::FormId)

// Every screen is whole at the scale this test runs at (QT_SCALE_FACTOR) and with
// a large font: no label is cut, no window is larger than the monitor, and sizes
// come out whole in device pixels, so that a window manager keeps them.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noLabelIsCut_data();
    void noLabelIsCut();
    void windowComesOutWholeWithoutNeedlessScrollBars_data() { noLabelIsCut_data(); }
    void windowComesOutWholeWithoutNeedlessScrollBars();
    void helpWindowFitsTheMonitor_data();
    void helpWindowFitsTheMonitor();
    void progressCountIsBesideTheBar();

private:
    void setFontScale(qreal fontScale);
    // The screen as a registration shows it (the longest instruction and the progress bar), on the monitor.
    FormWindow& showScreen(FormId id, qreal fontScale);

    QFont m_defaultFont;
    std::unique_ptr<DesktopUnderTest> m_desktop;
};

namespace {

QString describe(const QWidget& widget, const QSize& needed) {
    return QStringLiteral("%1 needs %2 x %3 and has %4 x %5")
        .arg(widget.objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget.width())
        .arg(widget.height());
}

// Whether a window manager that sizes windows in steps of the scale rounded (the
// step Qt gives it) keeps this length: a whole number of device pixels and of steps.
bool keptByWindowManager(int length, qreal ratio) {
    const qreal device = length * ratio;
    const auto step = static_cast<qint64>(std::max<qreal>(1, std::round(ratio)));
    return std::abs(device - std::round(device)) < 1e-6 &&
           static_cast<qint64>(std::round(device)) % step == 0;
}

QString placement(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect available = window.screen()->availableGeometry();
    return QStringLiteral("the window is %1 x %2 at %3, %4 on a monitor of %5 x %6")
        .arg(frame.width())
        .arg(frame.height())
        .arg(frame.x())
        .arg(frame.y())
        .arg(available.width())
        .arg(available.height());
}

void addFontRows(const char* name, FormId id) {
    QTest::newRow(name) << id << 1.0;
    QTest::newRow(qPrintable(QStringLiteral("%1, large font").arg(QLatin1String(name)))) << id << 1.6;
}

} // namespace

void LayoutTest::init() {
    m_defaultFont = QApplication::font();
}

void LayoutTest::cleanup() {
    m_desktop.reset();
    QApplication::setFont(m_defaultFont);
}

void LayoutTest::setFontScale(qreal fontScale) {
    QFont font = m_defaultFont;
    font.setPointSizeF(font.pointSizeF() * fontScale);
    QApplication::setFont(font);
    m_desktop = std::make_unique<DesktopUnderTest>();
    m_desktop->program.start();
}

void LayoutTest::noLabelIsCut_data() {
    QTest::addColumn<FormId>("id");
    QTest::addColumn<qreal>("fontScale");
    addFontRows("entry screen", FormId::Form1);
    addFontRows("users menu", FormId::Form2);
    addFontRows("applications screen", FormId::Form3);
    addFontRows("administration screen", FormId::Form4);
    addFontRows("welcome screen", FormId::Form5);
    addFontRows("about box", FormId::About);
}

FormWindow& LayoutTest::showScreen(FormId id, qreal fontScale) {
    setFontScale(fontScale);
    Form1& form1 = m_desktop->program.form1();
    form1.Instruction.setCaption(
        "Continue making entries until the program informs you that you are registered");
    form1.ProgressBar1.setVisible(true);
    Form& form = m_desktop->program.form(id);
    form.show();
    FormWindow& window = m_desktop->window(form);
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the window was not exposed");
    QCoreApplication::processEvents();
    return window;
}

void LayoutTest::noLabelIsCut() {
    QFETCH(FormId, id);
    QFETCH(qreal, fontScale);
    FormWindow& window = showScreen(id, fontScale);
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()), qPrintable(placement(window)));

    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        if (label->wordWrap()) {
            const QSize needed(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(describe(*label, needed)));
        } else {
            const QSize needed = label->sizeHint();
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(describe(*label, needed)));
        }
    }
    // Buttons leave room around their text: two characters on each side and half a line above and below.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QFontMetrics metrics = button->fontMetrics();
        const QSize needed(metrics.horizontalAdvance(button->text()) + 4 * metrics.averageCharWidth(),
                           metrics.height() * 2);
        QVERIFY2(needed.width() <= button->width() && needed.height() <= button->height(),
                 qPrintable(describe(*button, needed)));
    }
}

void LayoutTest::windowComesOutWholeWithoutNeedlessScrollBars() {
    QFETCH(FormId, id);
    QFETCH(qreal, fontScale);
    FormWindow& window = showScreen(id, fontScale);
    const qreal ratio = window.devicePixelRatioF();
    QVERIFY2(keptByWindowManager(window.width(), ratio) && keptByWindowManager(window.height(), ratio),
             qPrintable(QStringLiteral("%1 x %2 at scale %3 is not whole")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(ratio)));
    // Scroll bars only where the monitor is too small for the window: where the
    // window is as tall as a whole size can be on it.
    const auto* area = window.findChild<QScrollArea*>();
    QVERIFY(area != nullptr);
    QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(placement(window)));
    int wholeStep = 1;
    while (!keptByWindowManager(wholeStep, ratio))
        ++wholeStep;
    if (window.frameGeometry().height() + wholeStep <= window.screen()->availableGeometry().height())
        QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(placement(window)));
}

void LayoutTest::helpWindowFitsTheMonitor_data() {
    QTest::addColumn<qreal>("fontScale");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("large font") << 1.6;
}

void LayoutTest::helpWindowFitsTheMonitor() {
    QFETCH(qreal, fontScale);
    setFontScale(fontScale);
    QtHelpViewer help(m_desktop->answers, QStringLiteral(QUILLET_HELP_FOLDER));
    help.showHelp("Quillet.hlp", 11);
    QWidget* window = help.window();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()), qPrintable(placement(*window)));
    const qreal ratio = window->devicePixelRatioF();
    QVERIFY2(keptByWindowManager(window->width(), ratio) && keptByWindowManager(window->height(), ratio),
             qPrintable(placement(*window)));
}

void LayoutTest::progressCountIsBesideTheBar() {
    setFontScale(1.0);
    m_desktop->startFirstRegistration();
    Form1& form1 = m_desktop->program.form1();
    FormWindow& window = m_desktop->window(form1);
    auto* bar = static_cast<QProgressBar*>(window.widgetOf(form1.ProgressBar1));
    // Text drawn over the bar would run across the edge of its filled part.
    QVERIFY(!bar->isTextVisible());
    const auto labels = window.findChildren<QLabel*>();
    const auto count = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("0 / 10");
    });
    QVERIFY(count != labels.end());
    QVERIFY((*count)->isVisible());
    QVERIFY((*count)->geometry().left() >= bar->geometry().right());
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
