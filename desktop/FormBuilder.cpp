/*
 * Turns a form's controls into Qt widgets inside a QMainWindow. A throwaway FormBuilder first adds
 * the menu, then creates one widget per control in the form's order, and only then sets label
 * buddies, lays out and orders tab stops, because those steps look up the widgets of other
 * controls. The signal handlers capture the form, the events and the caller's rendering flag,
 * which must outlive the widgets; while that flag is true, changes made to fields, sliders and
 * check boxes are not passed on. The result lists each control's widget and companion for the
 * renderer.
 */
#include "desktop/FormBuilder.h"

#include "desktop/ControlWidgets.h"
#include "desktop/KeyCodes.h"
#include "desktop/Logo.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace quillet {

namespace {

// Side of the logo in device-independent pixels; logoPixmap gets it together with the device pixel
// ratio.
constexpr int logoSize = 96;

// The four roles that layOutScale places around a slider; together with sliders they make up one
// scale run in layOut.
bool isScaleEnd(const Control& control) {
    switch (control.layoutRole()) {
    case LayoutRole::ScaleLowEndValue:
    case LayoutRole::ScaleHighEndValue:
    case LayoutRole::ScaleLowEndMeaning:
    case LayoutRole::ScaleHighEndMeaning:
        return true;
    default:
        return false;
    }
}

// The builder of one window. The widgets it connects outlive it: their handlers
// hold the form and the events, never the builder.
class FormBuilder {
public:
    FormBuilder(QMainWindow& window, Form& form, FormEvents& events, const bool& rendering)
        : m_window(window), m_form(form), m_events(events), m_rendering(rendering) {}

    // The menu comes first, so that menuLetters are known; every widget exists before nameByLabels
    // and layOut, which may look up a label placed after its field.
    BuiltForm build() {
        if (m_form.hasMenu())
            buildMenu();
        for (Control* control : m_form.controls())
            m_built.controls.push_back(createWidget(*control));
        nameByLabels();
        layOut();
        orderTabStops();
        return std::move(m_built);
    }

private:
    void buildMenu();
    ControlWidget createWidget(Control& control);
    QWidget* createLabel(const Control& control);
    QLabel* createCompanion(const Control& control);
    void nameByLabels();
    void layOut();
    void layOutScale(QVBoxLayout& layout, const std::vector<Control*>& scale);
    void orderTabStops();
    const ControlWidget& entryOf(const Control& control) const;
    QWidget* widgetOf(const Control& control) const { return entryOf(control).widget; }

    QMainWindow& m_window;
    Form& m_form;
    FormEvents& m_events;
    const bool& m_rendering;
    BuiltForm m_built;
};

void FormBuilder::buildMenu() {
    QMenuBar* menu = m_window.menuBar();
    QAction* help = menu->addAction(QMainWindow::tr("&Help"));
    // F1 asks for help on the screen, as on every desktop.
    help->setShortcut(QKeySequence::HelpContents);
    // The window is the context object, so the connection ends with the window; the lambda holds
    // references to the events and the form, not to the builder.
    QObject::connect(help, &QAction::triggered, &m_window,
                     [&events = m_events, &form = m_form] { events.menuHelp(form); });
    QAction* about = menu->addAction(QMainWindow::tr("&About"));
    QObject::connect(about, &QAction::triggered, &m_window,
                     [&events = m_events, &form = m_form] { events.menuAbout(form); });
    // Collects the letter after the first '&' of each menu entry: "&Help" and "&About" give "HA"
    // when untranslated. A text whose only '&' is its last character adds nothing.
    for (const QAction* action : menu->actions()) {
        const qsizetype mark = action->text().indexOf(QLatin1Char('&'));
        if (mark >= 0 && mark + 1 < action->text().size())
            m_built.menuLetters += action->text()[mark + 1];
    }
}

QWidget* FormBuilder::createLabel(const Control& control) {
    // A separator is a sunken horizontal line, not a label; nameByLabels skips it because it is
    // not a QLabel.
    if (control.layoutRole() == LayoutRole::Separator) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    auto* label = new QLabel;
    // Plain text, so that a caption is shown as written and never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (control.layoutRole() == LayoutRole::Heading) {
        QFont font = label->font();
        font.setBold(true);
        // A heading is bold at one and a quarter times the font: 10 points become 12.5.
        font.setPointSizeF(font.pointSizeF() * 1.25);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter);
    } else if (control.layoutRole() == LayoutRole::Centred) {
        label->setAlignment(Qt::AlignHCenter);
    }
    return label;
}

QLabel* FormBuilder::createCompanion(const Control& control) {
    auto* companion = new QLabel;
    // Named after its control with "Shown" added: a control named "level" gives "levelShown".
    companion->setObjectName(QString::fromStdString(control.name()) + QStringLiteral("Shown"));
    companion->setTextFormat(Qt::PlainText);
    companion->setAlignment(Qt::AlignCenter);
    if (control.kind() == ControlKind::Slider) {
        // Bold, and as wide as "10" needs, so that the slider keeps its length as the level changes.
        QFont font = companion->font();
        font.setBold(true);
        companion->setFont(font);
        companion->setMinimumWidth(companion->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    }
    return companion;
}

ControlWidget FormBuilder::createWidget(Control& control) {
    // Local references, so that each lambda captures the form, the events and the flag themselves,
    // never the builder, which is destroyed once build returns.
    Form& form = m_form;
    FormEvents& events = m_events;
    const bool& rendering = m_rendering;
    QWidget* widget = nullptr;
    QLabel* companion = nullptr;
    switch (control.kind()) {
    case ControlKind::Label:
        widget = createLabel(control);
        break;
    case ControlKind::TextBox: {
        auto& box = static_cast<TextBox&>(control);
        QLineEdit* field = nullptr;
        // A field whose keys are timed gets no text from edits: each key goes to keyDown, and a
        // key for which virtualKeyCode yields nothing is dropped.
        if (form.timesKeys(box)) {
            field = new TypedField([&events, &form, &box](const QKeyEvent& event) {
                if (const auto keyCode = virtualKeyCode(event))
                    events.keyDown(form, box, *keyCode, insertedCharacter(event));
            });
        } else {
            // Edited as any text field; the program gets the whole new text at every change.
            field = new QLineEdit;
            // textChanged fires on the renderer's setText too; the rendering flag keeps that echo
            // from coming back to the program as an edit.
            QObject::connect(field, &QLineEdit::textChanged, &m_window,
                             [&events, &form, &box, &rendering](const QString& text) {
                                 if (!rendering)
                                     events.edit(form, box, text.toStdString());
                             });
        }
        // A password character of 0 leaves the text shown as typed; any other turns on password
        // echo with that character through the style sheet.
        if (box.passwordChar() != 0) {
            field->setEchoMode(QLineEdit::Password);
            field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                     .arg(static_cast<unsigned char>(box.passwordChar())));
        }
        // Room for about 22 average characters, taken from the font so that it grows with it;
        // buttons below get 16.
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 22);
        widget = field;
        break;
    }
    case ControlKind::Button: {
        auto& button = static_cast<Button&>(control);
        auto* push = new CommandButton;
        push->setMinimumWidth(push->fontMetrics().averageCharWidth() * 16);
        // The renderer sets only a button's text, which does not click it, so this handler needs
        // no rendering check.
        QObject::connect(push, &QPushButton::clicked, &m_window,
                         [&events, &form, &button] { events.click(form, button); });
        widget = push;
        break;
    }
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar;
        // The count is shown beside the bar: drawn over it, it would cross the edge of the filled part.
        bar->setTextVisible(false);
        // Shown, not a label: the bar is named by what it counts, not by its count.
        companion = createCompanion(control);
        widget = bar;
        break;
    }
    case ControlKind::Slider: {
        const auto& model = static_cast<const Slider&>(control);
        auto* slider = new QSlider(Qt::Horizontal);
        // The model's range with steps of one, so that each arrow key or page key moves one level
        // and each level has a tick.
        slider->setRange(model.minimum(), model.maximum());
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        // slide carries no form or control: only the position goes to the events.
        QObject::connect(slider, &QSlider::valueChanged, &m_window, [&events, &rendering](int position) {
            if (!rendering)
                events.slide(position);
        });
        // Shown, not a label: the slider is named by what it sets, not by its level.
        companion = createCompanion(control);
        widget = slider;
        break;
    }
    case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(control);
        // Its caption is its accessible name; Tab reaches it and Space turns it over.
        auto* check = new QCheckBox(QString::fromStdString(control.caption()));
        QObject::connect(check, &QCheckBox::clicked, &m_window, [&events, &form, &box, &rendering] {
            if (!rendering)
                events.click(form, box);
        });
        widget = check;
        break;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel;
        // Drawn for the densest screen, so that the logo stays sharp on high-DPI monitors.
        picture->setPixmap(logoPixmap(logoSize, qApp->devicePixelRatio()));
        picture->setAlignment(Qt::AlignCenter);
        widget = picture;
        break;
    }
    }
    // Each widget is named after its control; tooltip and accessible texts are set only when the
    // control has them.
    widget->setObjectName(QString::fromStdString(control.name()));
    if (!control.toolTip().empty())
        widget->setToolTip(QString::fromStdString(control.toolTip()));
    if (!control.accessibleName().empty())
        widget->setAccessibleName(QString::fromStdString(control.accessibleName()));
    if (!control.accessibleDescription().empty())
        widget->setAccessibleDescription(QString::fromStdString(control.accessibleDescription()));
    // The companion stays null except for the slider and the progress bar.
    return {&control, widget, companion};
}

// Linear search by control pointer; it expects the control to be one of the form's, all of which
// build created.
const ControlWidget& FormBuilder::entryOf(const Control& control) const {
    return *std::find_if(m_built.controls.begin(), m_built.controls.end(),
                         [&](const ControlWidget& entry) { return entry.control == &control; });
}

// A label that names a control is its buddy: a screen reader announces the
// control by the label's caption.
void FormBuilder::nameByLabels() {
    // A label is made the buddy only when its widget is a QLabel, so a separator names nothing.
    for (const ControlWidget& entry : m_built.controls) {
        if (const Label* label = entry.control->label()) {
            if (auto* labelWidget = qobject_cast<QLabel*>(widgetOf(*label)))
                labelWidget->setBuddy(entry.widget);
        }
    }
}

void FormBuilder::layOut() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // Margins and spacing in text heights, so that they grow with the font.
    const int line = content->fontMetrics().height();
    layout->setContentsMargins(line, line * 3 / 4, line, line * 3 / 4);
    layout->setSpacing(line / 2);

    const std::vector<Control*>& controls = m_form.controls();
    // The run of controls from i on that pass the test.
    const auto runFrom = [&](std::size_t i, auto inRun) {
        std::vector<Control*> run;
        for (; i < controls.size() && inRun(*controls[i]); ++i)
            run.push_back(controls[i]);
        return run;
    };
    // Fields already placed beside their label in a grid; when the loop reaches one of them, it is
    // skipped so it is not laid out twice.
    std::vector<const Control*> besideTheirLabels;
    QGridLayout* fieldGrid = nullptr;
    for (std::size_t i = 0; i < controls.size();) {
        Control& control = *controls[i];
        if (std::find(besideTheirLabels.begin(), besideTheirLabels.end(), &control) !=
            besideTheirLabels.end()) {
            ++i;
            continue;
        }
        // A field label goes in column 0 of a new grid row and its field in column 1; column 0
        // takes the spare width.
        if (control.layoutRole() == LayoutRole::FieldLabel) {
            // Consecutive labelled fields share one grid, so that their fields line up.
            if (fieldGrid == nullptr) {
                fieldGrid = new QGridLayout;
                fieldGrid->setColumnStretch(0, 1);
                layout->addLayout(fieldGrid);
            }
            const int row = fieldGrid->rowCount();
            fieldGrid->addWidget(widgetOf(control), row, 0);
            // The field is the first control whose label is this one; a label that names none
            // fills only column 0 of its row.
            const auto field = std::find_if(controls.begin(), controls.end(),
                                            [&](const Control* c) { return c->label() == &control; });
            if (field != controls.end()) {
                fieldGrid->addWidget(widgetOf(**field), row, 1, Qt::AlignVCenter);
                besideTheirLabels.push_back(*field);
            }
            ++i;
            continue;
        }
        // Any control other than a field label ends the grid, so labelled fields after it start a
        // new one.
        fieldGrid = nullptr;
        if (isScaleEnd(control) || control.kind() == ControlKind::Slider) {
            const std::vector<Control*> scale =
                runFrom(i, [](const Control& c) { return isScaleEnd(c) || c.kind() == ControlKind::Slider; });
            layOutScale(*layout, scale);
            i += scale.size();
        } else if (control.kind() == ControlKind::Button) {
            const std::vector<Control*> buttons =
                runFrom(i, [](const Control& c) { return c.kind() == ControlKind::Button; });
            // Stretches on both sides centre a run of consecutive buttons in one row.
            auto* row = new QHBoxLayout;
            row->addStretch();
            for (const Control* button : buttons)
                row->addWidget(widgetOf(*button));
            row->addStretch();
            layout->addLayout(row);
            i += buttons.size();
        } else if (control.kind() == ControlKind::ProgressBar) {
            auto* row = new QHBoxLayout;
            // The bar takes the row's width; its count keeps its own width at the right.
            row->addWidget(widgetOf(control), 1);
            row->addWidget(entryOf(control).companion);
            layout->addLayout(row);
            ++i;
        } else {
            layout->addWidget(widgetOf(control));
            ++i;
        }
    }
    // The closing stretch keeps the controls at the top when the window is taller than they need.
    layout->addStretch();

    auto* scrollArea = new QScrollArea;
    // Only the controls take the focus: the area itself would be a Tab stop with nothing to do.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Resizable, so the content follows the window's size and scroll bars appear only when the
    // window is smaller than the content.
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(content);
    m_window.setCentralWidget(scrollArea);
    m_built.scrollArea = scrollArea;
}

// The slider with its level beside it; the values of its ends above them and what
// they mean below them.
void FormBuilder::layOutScale(QVBoxLayout& layout, const std::vector<Control*>& scale) {
    // Row 0 holds the end values, row 1 the slider across columns 0 and 1 with its level in column
    // 2, and row 2 what the ends mean.
    auto* grid = new QGridLayout;
    // The scale takes the width; the level stays right beside the slider.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (const Control* control : scale) {
        QWidget* widget = widgetOf(*control);
        switch (control->layoutRole()) {
        case LayoutRole::ScaleLowEndValue:
            grid->addWidget(widget, 0, 0, Qt::AlignLeft);
            break;
        case LayoutRole::ScaleHighEndValue:
            grid->addWidget(widget, 0, 1, Qt::AlignRight);
            break;
        case LayoutRole::ScaleLowEndMeaning:
            grid->addWidget(widget, 2, 0, Qt::AlignLeft);
            break;
        case LayoutRole::ScaleHighEndMeaning:
            grid->addWidget(widget, 2, 1, Qt::AlignRight);
            break;
        default:
            // The only other kind in a scale run is the slider.
            grid->addWidget(widget, 1, 0, 1, 2);
            grid->addWidget(entryOf(*control).companion, 1, 2);
            break;
        }
    }
    layout.addLayout(grid);
}

// Chains the tab order in the form's order over the controls that take focus: with a field, a
// label and a button, Tab goes from the field to the button.
void FormBuilder::orderTabStops() {
    QWidget* previous = nullptr;
    for (const ControlWidget& entry : m_built.controls) {
        if (!entry.control->takesFocus())
            continue;
        if (previous != nullptr)
            QWidget::setTabOrder(previous, entry.widget);
        previous = entry.widget;
    }
}

} // namespace

// The builder lives only for this call; the widgets it made belong to the window through its menu
// bar and central widget.
BuiltForm buildForm(QMainWindow& window, Form& form, FormEvents& events, const bool& rendering) {
    return FormBuilder(window, form, events, rendering).build();
}

} // namespace quillet
