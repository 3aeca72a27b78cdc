/*
 * Checks that FormWindow builds widgets from the LayoutRole each label carries, not from its
 * caption or its name. A fixture form mixes captions that point the wrong way with explicit roles.
 * For each test, init builds a fresh form and window and waits until the window is exposed, and
 * cleanup releases them. The tests read the widgets back through widgetOf and compare their font,
 * alignment, frame shape, geometry and accessible name.
 */
#include "desktop/FormWindow.h"
#include "support/FakePorts.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QtTest>

using namespace quillet;
using namespace quillet::testing;

namespace {

// Every FormEvents callback does nothing, so input during a test reaches no program logic.
class NoEvents : public FormEvents {
public:
    void click(Form&, Button&) override {}
    void click(Form&, CheckBox&) override {}
    void keyDown(Form&, TextBox&, int, const std::string&) override {}
    void edit(Form&, TextBox&, const std::string&) override {}
    void focus(Form&, Control&) override {}
    void slide(int) override {}
    void menuHelp(Form&) override {}
    void menuAbout(Form&) override {}
    void close(Form&) override {}
};

// Captions and names that would mislead a layout guessed from them: a plain line
// in capitals, a heading in small letters and not first, a line of text named
// like a separator, and a scale whose lower labels come first.
class MisleadingForm : public Form {
public:
    // Controls are added in this order. Low and High come before LowValue and the slider, so a
    // layout that followed add order would put the meanings above the slider, while the scale test
    // expects them below it.
    explicit MisleadingForm(ScreenHost& host) : Form(FormId::Form1, "Misleading", "Misleading", host) {
        for (Control* control :
             std::initializer_list<Control*>{&Shouted, &Title, &Line2, &Rule, &Name, &Field, &Level, &Low,
                                             &High, &LowValue, &Slider1, &HighValue, &OK})
            add(*control);
    }

    Label Shouted{"Shouted", "NOT A HEADING"};
    Label Title{"Title", "a heading all the same", LayoutRole::Heading};
    Label Line2{"Line2", "Text, not a line"};
    // Has an empty caption and the Separator role; the test expects a horizontal QFrame, not a
    // label.
    Label Rule{"Rule", {}, LayoutRole::Separator};
    Label Name{"Name", "Name", LayoutRole::FieldLabel};
    // Field is tied to the Name label, so the test expects it in the same row, to the right of
    // Name, with "Name" as its accessible name.
    TextBox Field{"Field", Name};
    Label Level{"Level", "Level"};
    Label Low{"Low", "Low", LayoutRole::ScaleLowEndMeaning};
    Label High{"High", "High", LayoutRole::ScaleHighEndMeaning};
    Label LowValue{"LowValue", "1", LayoutRole::ScaleLowEndValue};
    // Level itself has no role; the slider is tied to it and must take "Level" as its accessible
    // name.
    Slider Slider1{"Slider1", Level, 1, 5, {}, "Sets the level"};
    Label HighValue{"HighValue", "5", LayoutRole::ScaleHighEndValue};
    Button OK{"OK", "OK"};

    void click(Button&) override {}
    void close() override {}
};

QString accessibleName(QWidget* widget) {
    // Reads the name that assistive tools get for the widget, which the tests compare with the
    // caption of the label tied to the control.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

// A window is built from the layout roles its screen gives the controls, not from their captions or names.
class LayoutRolesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headingsAndSeparatorsComeFromRoles();
    void fieldStandsBesideTheLabelThatNamesIt();
    void scaleEndsStandAtTheirPlaces();

private:
    QWidget& widget(const Control& control) { return *m_window->widgetOf(control); }
    // The control's widget as the kind the window should have made of it; a test
    // cannot go on with another kind, so it stops there.
    template <typename Kind> const Kind& widgetAs(const Control& control) {
        // qobject_cast yields null when the widget is of another kind, and the check below catches
        // that.
        const auto* made = qobject_cast<Kind*>(&widget(control));
        if (made == nullptr)
            qFatal("%s is not made as a %s", control.name().c_str(), Kind::staticMetaObject.className());
        return *made;
    }

    NoScreens m_screens;
    NoEvents m_events;
    std::unique_ptr<MisleadingForm> m_form;
    std::unique_ptr<FormWindow> m_window;
};

void LayoutRolesTest::init() {
    m_form = std::make_unique<MisleadingForm>(m_screens);
    m_form->show();
    m_window = std::make_unique<FormWindow>(*m_form, m_events);
    m_window->show();
    // Geometry is read only after the window is exposed, so the layout has been applied before any
    // test measures it.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void LayoutRolesTest::cleanup() {
    // The window is released before the form it was built from, the reverse of the order in init.
    m_window.reset();
    m_form.reset();
}

void LayoutRolesTest::headingsAndSeparatorsComeFromRoles() {
    // Shouted is written in capitals but has no role, so it must not be bold.
    QVERIFY(!widgetAs<QLabel>(m_form->Shouted).font().bold());
    const auto& title = widgetAs<QLabel>(m_form->Title);
    QVERIFY(title.font().bold());
    // The mask keeps only the horizontal bits, so a vertical flag set next to AlignHCenter does
    // not break the comparison.
    QCOMPARE(title.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Line2 is named and worded like a line, yet it must stay a label that shows its text.
    QCOMPARE(widgetAs<QLabel>(m_form->Line2).text(), QStringLiteral("Text, not a line"));
    const auto& rule = widgetAs<QFrame>(m_form->Rule);
    // A QLabel is itself a QFrame, so the cast above would also pass for a label; this rules that
    // out.
    QVERIFY(qobject_cast<const QLabel*>(&rule) == nullptr);
    QCOMPARE(rule.frameShape(), QFrame::HLine);
}

void LayoutRolesTest::fieldStandsBesideTheLabelThatNamesIt() {
    const QRect label = widget(m_form->Name).geometry();
    const QRect field = widget(m_form->Field).geometry();
    // The label must end before the field starts, so the label stands to the left.
    QVERIFY(label.right() < field.left());
    // The vertical spans must overlap, which puts both in one row; for example, a label spanning
    // 10..30 and a field spanning 8..32 give 10 < 32 and 8 < 30.
    QVERIFY(label.top() < field.bottom() && field.top() < label.bottom());
    QCOMPARE(accessibleName(&widget(m_form->Field)), QStringLiteral("Name"));
}

void LayoutRolesTest::scaleEndsStandAtTheirPlaces() {
    const QRect slider = widget(m_form->Slider1).geometry();
    const QRect lowValue = widget(m_form->LowValue).geometry();
    const QRect highValue = widget(m_form->HighValue).geometry();
    const QRect low = widget(m_form->Low).geometry();
    const QRect high = widget(m_form->High).geometry();
    // The value labels go above the slider, even though LowValue is added before the slider and
    // HighValue after it.
    QVERIFY(lowValue.bottom() < slider.top() && highValue.bottom() < slider.top());
    QVERIFY(low.top() > slider.bottom() && high.top() > slider.bottom());
    QVERIFY(lowValue.right() < highValue.left() && low.right() < high.left());
    // The low value lines up with the slider's left edge, and the high meaning with its right
    // edge.
    QCOMPARE(lowValue.left(), slider.left());
    QCOMPARE(high.right(), slider.right());
    QCOMPARE(accessibleName(&widget(m_form->Slider1)), QStringLiteral("Level"));
}

QTEST_MAIN(LayoutRolesTest)
#include "LayoutRolesTest.moc"
