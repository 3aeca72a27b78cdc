/*
 * Checks that a FormWindow turns Tab, mouse clicks and focus moves made by the form into exactly
 * one got-focus call per control, and one click per button press. CountingForm records got-focus
 * and click counts by control name. DirectEvents hands each window event straight to the form and
 * then renders the window. NoScreens ignores screen notifications. init builds and shows the form,
 * wraps it in a window wired to DirectEvents and waits until that window is active. cleanup
 * destroys the window before the form it was built over.
 */
#include "core/base/KeyCodes.h"
#include "desktop/FormWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <map>

using namespace quillet;

namespace {

class NoScreens : public ScreenHost {
public:
    void shown(Form&) override {}
    void hidden(Form&) override {}
    void unloaded(Form&) override {}
};

// A screen that counts how often each control gets the focus; Enter moves the
// focus on, as the entry screen's fields do.
class CountingForm : public Form {
public:
    // The label is added first, yet the tests expect Text1 to hold the focus after init, so the
    // label is passed over when the first focus is given.
    explicit CountingForm(ScreenHost& host) : Form(FormId::Form1, "Counting", "Counting", host) {
        for (Control* control : std::initializer_list<Control*>{&Label1, &Text1, &Text2, &OK})
            add(*control);
    }

    Label Label1{"Label1", "Name"};
    TextBox Text1{"Text1"};
    TextBox Text2{"Text2"};
    Button OK{"OK", "OK"};

    void click(Button& button) override { ++clicks[button.name()]; }
    void close() override {}
    bool timesKeys(const TextBox&) const override { return true; }

    std::map<std::string, int> gotFocus;
    std::map<std::string, int> clicks;

protected:
    // Any key but Enter returns true untouched. Enter calls focusNext and returns false, which
    // gives the tests a focus move made by the form rather than by Qt.
    bool onKeyDown(TextBox&, int keyCode) override {
        if (keyCode != key::Enter)
            return true;
        focusNext();
        return false;
    }
    // A control that never got the focus has no entry at all, so comparing against a one-entry map
    // also proves that no other control got it.
    void onGotFocus(Control& control) override { ++gotFocus[control.name()]; }
};

// Events straight into the form, then the window is rendered, as the desktop view does.
class DirectEvents : public FormEvents {
public:
    void click(Form& form, Button& button) override {
        after(form, [&] { form.clickWithFocus(button); });
    }
    void click(Form& form, CheckBox& box) override {
        after(form, [&] { form.clickWithFocus(box); });
    }
    void keyDown(Form& form, TextBox& box, int keyCode, const std::string& character) override {
        after(form, [&] { form.keyDown(box, keyCode, character); });
    }
    void edit(Form& form, TextBox& box, const std::string& text) override {
        after(form, [&] { form.setText(box, text); });
    }
    void focus(Form& form, Control& control) override {
        after(form, [&] { form.setFocus(control); });
    }
    void slide(int) override {}
    void menuHelp(Form&) override {}
    void menuAbout(Form&) override {}
    void close(Form&) override {}

    FormWindow* window = nullptr;

private:
    // The event runs first and the window renders after it, so the widgets show the form's state
    // after the event, including any focus the form moved itself.
    template <typename Event> void after(Form&, Event&& event) {
        event();
        window->render();
    }
};

} // namespace

class FocusWiringTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabGivesTheNextControlTheFocusOnce();
    void clickIntoAFieldGivesItTheFocusOnce();
    void clickOnAButtonFocusesItOnceThenClicks();
    void focusMovedByTheProgramRunsGotFocusOnce();
    void tabOrderFollowsTheControls();

private:
    QWidget& widget(const Control& control) { return *m_window->widgetOf(control); }

    NoScreens m_screens;
    std::unique_ptr<CountingForm> m_form;
    DirectEvents m_events;
    std::unique_ptr<FormWindow> m_window;
};

void FocusWiringTest::init() {
    m_form = std::make_unique<CountingForm>(m_screens);
    m_form->show();
    m_window = std::make_unique<FormWindow>(*m_form, m_events);
    m_events.window = m_window.get();
    m_window->show();
    m_window->activateWindow();
    // The later hasFocus checks need this window to be the active one.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Showing the window counts a got-focus for the first field; clearing here leaves each test
    // only the calls its own action causes.
    m_form->gotFocus.clear();
}

void FocusWiringTest::cleanup() {
    m_window.reset();
    m_form.reset();
}

void FocusWiringTest::tabGivesTheNextControlTheFocusOnce() {
    QVERIFY(widget(m_form->Text1).hasFocus());
    QTest::keyClick(&widget(m_form->Text1), Qt::Key_Tab);
    QVERIFY(widget(m_form->Text2).hasFocus());
    QCOMPARE(m_form->focused(), &m_form->Text2);
    // Exactly one entry shows that Tab focused Text2 once, and that Text1's loss of focus produced
    // no got-focus of its own.
    QCOMPARE(m_form->gotFocus, (std::map<std::string, int>{{"Text2", 1}}));
}

void FocusWiringTest::clickIntoAFieldGivesItTheFocusOnce() {
    QTest::mouseClick(&widget(m_form->Text2), Qt::LeftButton);
    QCOMPARE(m_form->focused(), &m_form->Text2);
    QCOMPARE(m_form->gotFocus, (std::map<std::string, int>{{"Text2", 1}}));
}

void FocusWiringTest::clickOnAButtonFocusesItOnceThenClicks() {
    QTest::mouseClick(&widget(m_form->OK), Qt::LeftButton);
    QCOMPARE(m_form->focused(), &m_form->OK);
    QCOMPARE(m_form->gotFocus, (std::map<std::string, int>{{"OK", 1}}));
    // A single mouse click must both move the focus to the button and click it, each once.
    QCOMPARE(m_form->clicks, (std::map<std::string, int>{{"OK", 1}}));
}

void FocusWiringTest::focusMovedByTheProgramRunsGotFocusOnce() {
    // Return reaches the form's key handler as Enter, whose focusNext must show up in the widgets
    // with a single got-focus.
    QTest::keyClick(&widget(m_form->Text1), Qt::Key_Return);
    QVERIFY(widget(m_form->Text2).hasFocus());
    QCOMPARE(m_form->gotFocus, (std::map<std::string, int>{{"Text2", 1}}));

    // This move bypasses DirectEvents, which renders after each event, so the test renders by hand
    // before checking the widget.
    m_form->setFocus(m_form->OK);
    m_window->render();
    QVERIFY(widget(m_form->OK).hasFocus());
    QCOMPARE(m_form->gotFocus, (std::map<std::string, int>{{"Text2", 1}, {"OK", 1}}));
}

void FocusWiringTest::tabOrderFollowsTheControls() {
    QList<QWidget*> order;
    QWidget* next = &widget(m_form->Text1);
    // Walks Qt's focus chain from Text1 to three widgets, skipping any that take no focus such as
    // the label; their order must match the order the controls were added in.
    for (int i = 0; i < 3; ++i, next = next->nextInFocusChain()) {
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        order.push_back(next);
    }
    QCOMPARE(order, (QList<QWidget*>{&widget(m_form->Text1), &widget(m_form->Text2), &widget(m_form->OK)}));
}

QTEST_MAIN(FocusWiringTest)
#include "FocusWiringTest.moc"
