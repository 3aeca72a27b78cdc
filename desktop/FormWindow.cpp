#include "desktop/FormWindow.h"

#include "desktop/AccessibleTexts.h"
#include "desktop/ControlWidgets.h"
#include "desktop/KeyCodes.h"
#include "desktop/Logo.h"
#include "desktop/Mnemonics.h"
#include "desktop/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

constexpr int logoSize = 96;
// Wide enough for the longest instruction on two lines, in text widths so that it scales with the font.
constexpr int naturalWidthInCharacters = 64;
// The narrowest a window is made to fit beside another one.
constexpr int readableWidthInCharacters = 30;

// Runs of controls that are laid out together.
struct Group {
    enum class Kind { Single, LabelledField, Buttons, SliderWithScale };
    Kind kind;
    std::vector<Control*> controls;
};

bool isKind(const std::vector<Control*>& controls, std::size_t index, ControlKind kind) {
    return index < controls.size() && controls[index]->kind() == kind;
}

// A slider is given its scale by the two labels right before it (above its ends)
// and the two right after it (below its ends).
bool startsSliderWithScale(const std::vector<Control*>& controls, std::size_t i) {
    return isKind(controls, i, ControlKind::Label) && isKind(controls, i + 1, ControlKind::Label) &&
           isKind(controls, i + 2, ControlKind::Slider) && isKind(controls, i + 3, ControlKind::Label) &&
           isKind(controls, i + 4, ControlKind::Label);
}

std::vector<Group> groupControls(const std::vector<Control*>& controls) {
    std::vector<Group> groups;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto take = [&](Group::Kind kind, std::size_t count) {
            groups.push_back({kind,
                              {controls.begin() + static_cast<std::ptrdiff_t>(i),
                               controls.begin() + static_cast<std::ptrdiff_t>(i + count)}});
            i += count - 1;
        };
        if (startsSliderWithScale(controls, i)) {
            take(Group::Kind::SliderWithScale, 5);
        } else if (isKind(controls, i, ControlKind::Label) && isKind(controls, i + 1, ControlKind::TextBox)) {
            take(Group::Kind::LabelledField, 2);
        } else if (controls[i]->kind() == ControlKind::Button) {
            if (groups.empty() || groups.back().kind != Group::Kind::Buttons)
                groups.push_back({Group::Kind::Buttons, {}});
            groups.back().controls.push_back(controls[i]);
        } else {
            take(Group::Kind::Single, 1);
        }
    }
    return groups;
}

// Headings: captions in capitals and a screen's first control when it is a label.
bool isHeading(const Form& form, const Control& control) {
    const std::string& caption = control.caption();
    const bool hasLetters =
        std::any_of(caption.begin(), caption.end(), [](unsigned char c) { return std::isalpha(c); });
    const bool inCapitals =
        std::none_of(caption.begin(), caption.end(), [](unsigned char c) { return std::islower(c); });
    return (hasLetters && inCapitals) || form.controls().front() == &control;
}

// A line control draws a separator; it has no caption of its own.
bool isLine(const Control& control) {
    return control.name().starts_with("Line");
}

} // namespace

FormWindow::FormWindow(Form& form, FormEvents& events) : m_form(form), m_events(events) {
    setObjectName(QString::fromStdString(form.name()));
    if (form.hasMenu())
        buildMenu();
    buildControls();
    render();
}

void FormWindow::buildMenu() {
    QAction* help = menuBar()->addAction(tr("&Help"));
    // F1 asks for help on the screen, as on every desktop.
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, [this] { m_events.menuHelp(m_form); });
    QAction* about = menuBar()->addAction(tr("&About"));
    connect(about, &QAction::triggered, this, [this] { m_events.menuAbout(m_form); });
    for (const QAction* action : menuBar()->actions()) {
        const qsizetype mark = action->text().indexOf(QLatin1Char('&'));
        if (mark >= 0 && mark + 1 < action->text().size())
            m_menuLetters += action->text()[mark + 1];
    }
}

void FormWindow::buildControls() {
    const std::vector<Control*>& controls = m_form.controls();
    const bool centred = std::any_of(controls.begin(), controls.end(),
                                     [](const Control* c) { return c->kind() == ControlKind::Picture; });

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // Margins and spacing in text heights, so that they grow with the font.
    const int line = content->fontMetrics().height();
    layout->setContentsMargins(line, line * 3 / 4, line, line * 3 / 4);
    layout->setSpacing(line / 2);

    QGridLayout* fieldGrid = nullptr;
    const Control* lastLabel = nullptr;
    for (const Group& group : groupControls(controls)) {
        if (group.kind != Group::Kind::LabelledField)
            fieldGrid = nullptr;
        const Control* labelBefore = lastLabel;
        lastLabel = nullptr;
        switch (group.kind) {
        case Group::Kind::Single: {
            QWidget* widget = createWidget(*group.controls[0], centred);
            if (group.controls[0]->kind() == ControlKind::Label)
                lastLabel = group.controls[0];
            if (group.controls[0]->kind() == ControlKind::ProgressBar) {
                auto* row = new QHBoxLayout;
                row->addWidget(widget, 1);
                row->addWidget(addCompanion(*group.controls[0]));
                layout->addLayout(row);
            } else {
                layout->addWidget(widget);
            }
            break;
        }
        case Group::Kind::LabelledField: {
            // Consecutive labelled fields share one grid, so that their fields line up.
            if (fieldGrid == nullptr) {
                fieldGrid = new QGridLayout;
                fieldGrid->setColumnStretch(0, 1);
                layout->addLayout(fieldGrid);
            }
            const int row = fieldGrid->rowCount();
            auto* label = static_cast<QLabel*>(createWidget(*group.controls[0], false));
            QWidget* field = createWidget(*group.controls[1], false);
            // The label announces the field to a screen reader.
            label->setBuddy(field);
            fieldGrid->addWidget(label, row, 0);
            fieldGrid->addWidget(field, row, 1, Qt::AlignVCenter);
            break;
        }
        case Group::Kind::Buttons: {
            auto* row = new QHBoxLayout;
            row->addStretch();
            for (Control* button : group.controls)
                row->addWidget(createWidget(*button, false));
            row->addStretch();
            layout->addLayout(row);
            break;
        }
        case Group::Kind::SliderWithScale: {
            auto* grid = new QGridLayout;
            // The scale takes the width; the level stays right beside the slider.
            grid->setColumnStretch(0, 1);
            grid->setColumnStretch(1, 1);
            QWidget* slider = createWidget(*group.controls[2], false);
            // The label above the scale names the slider.
            if (labelBefore != nullptr) {
                slider->setAccessibleName(QString::fromStdString(labelBefore->caption()));
                if (auto* label = qobject_cast<QLabel*>(widgetOf(*labelBefore)))
                    label->setBuddy(slider);
            }
            grid->addWidget(createWidget(*group.controls[0], false), 0, 0, Qt::AlignLeft);
            grid->addWidget(createWidget(*group.controls[1], false), 0, 1, Qt::AlignRight);
            grid->addWidget(slider, 1, 0, 1, 2);
            grid->addWidget(addCompanion(*group.controls[2]), 1, 2);
            grid->addWidget(createWidget(*group.controls[3], false), 2, 0, Qt::AlignLeft);
            grid->addWidget(createWidget(*group.controls[4], false), 2, 1, Qt::AlignRight);
            layout->addLayout(grid);
            break;
        }
        }
    }
    layout->addStretch();

    // Scroll bars appear only where the monitor cannot hold the window at the size its controls need.
    m_scrollArea = new QScrollArea;
    // Only the controls take the focus: the area itself would be a Tab stop with nothing to do.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(content);
    setCentralWidget(m_scrollArea);

    QWidget* previous = nullptr;
    for (const ControlWidget& entry : m_widgets) {
        if (!entry.control->takesFocus())
            continue;
        entry.widget->installEventFilter(this);
        if (previous != nullptr)
            setTabOrder(previous, entry.widget);
        previous = entry.widget;
    }
}

QLabel* FormWindow::addCompanion(const Control& control) {
    auto* companion = new QLabel;
    companion->setObjectName(QString::fromStdString(control.name()) + QStringLiteral("Shown"));
    companion->setTextFormat(Qt::PlainText);
    companion->setAlignment(Qt::AlignCenter);
    // Shown, not a label: the control is named by what it is, not by its count or level.
    const auto found = std::find_if(m_widgets.begin(), m_widgets.end(),
                                    [&](const ControlWidget& entry) { return entry.control == &control; });
    if (found != m_widgets.end())
        found->companion = companion;
    if (control.kind() == ControlKind::Slider) {
        // Bold, and as wide as "10" needs, so that the slider keeps its length as the level changes.
        QFont font = companion->font();
        font.setBold(true);
        companion->setFont(font);
        companion->setMinimumWidth(companion->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    }
    return companion;
}

void FormWindow::fitInto(const QRect& available, int widest) {
    // The native window exists from here on, so that its frame is known where the platform knows it.
    winId();
    QWidget* content = m_scrollArea->widget();
    if (content->layout() != nullptr)
        content->layout()->activate();
    const QSize frameExtra = frameGeometry().size() - size();
    const int maximumWidth = std::min(available.width(), widest) - frameExtra.width();
    const int maximumHeight = available.height() - frameExtra.height();
    const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
    const qreal ratio = devicePixelRatioF();

    const int natural = content->fontMetrics().averageCharWidth() * naturalWidthInCharacters;
    int width = wholeLength(std::min(std::max(natural, content->minimumSizeHint().width()), maximumWidth),
                            ratio, maximumWidth);
    const int contentHeight = content->heightForWidth(width);
    int height = menuHeight + (contentHeight > 0 ? contentHeight : content->sizeHint().height());
    if (height > maximumHeight) {
        height = maximumHeight;
        width = std::min(width + m_scrollArea->verticalScrollBar()->sizeHint().width(), maximumWidth);
    }
    resize(wholeSize(QSize(width, height), ratio, QSize(maximumWidth, maximumHeight)));
}

int FormWindow::readableWidth() const {
    return m_scrollArea->widget()->fontMetrics().averageCharWidth() * readableWidthInCharacters;
}

QWidget* FormWindow::createWidget(Control& control, bool centred) {
    QWidget* widget = nullptr;
    switch (control.kind()) {
    case ControlKind::Label: {
        if (isLine(control)) {
            auto* line = new QFrame;
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            widget = line;
            break;
        }
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        if (isHeading(m_form, control)) {
            QFont font = label->font();
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * 1.25);
            label->setFont(font);
            label->setAlignment(Qt::AlignHCenter);
        } else if (centred) {
            label->setAlignment(Qt::AlignHCenter);
        }
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto& box = static_cast<TextBox&>(control);
        QLineEdit* field = nullptr;
        if (m_form.timesKeys(box)) {
            field = new TypedField([this, &box](const QKeyEvent& event) {
                if (const auto keyCode = virtualKeyCode(event))
                    m_events.keyDown(m_form, box, *keyCode, insertedCharacter(event));
            });
        } else {
            // Edited as any text field; the program gets the whole new text at every change.
            field = new QLineEdit;
            connect(field, &QLineEdit::textChanged, this, [this, &box](const QString& text) {
                if (!m_rendering)
                    m_events.edit(m_form, box, text.toStdString());
            });
        }
        if (box.passwordChar() != 0) {
            field->setEchoMode(QLineEdit::Password);
            field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                     .arg(static_cast<unsigned char>(box.passwordChar())));
        }
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 22);
        widget = field;
        break;
    }
    case ControlKind::Button: {
        auto& button = static_cast<Button&>(control);
        auto* push = new CommandButton;
        push->setMinimumWidth(push->fontMetrics().averageCharWidth() * 16);
        push->setAccessibleDescription(quillet::accessibleDescription(m_form.name(), control.name()));
        connect(push, &QPushButton::clicked, this, [this, &button] { m_events.click(m_form, button); });
        widget = push;
        break;
    }
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar;
        // The count is shown beside the bar: drawn over it, it would cross the edge of the filled part.
        bar->setTextVisible(false);
        bar->setAccessibleName(tr("Entries made"));
        widget = bar;
        break;
    }
    case ControlKind::Slider: {
        const auto& model = static_cast<const Slider&>(control);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(model.minimum(), model.maximum());
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setAccessibleDescription(quillet::accessibleDescription(m_form.name(), control.name()));
        connect(slider, &QSlider::valueChanged, this, [this](int position) {
            if (!m_rendering)
                m_events.slide(position);
        });
        widget = slider;
        break;
    }
    case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(control);
        // Its caption is its accessible name; Tab reaches it and Space turns it over.
        auto* check = new QCheckBox(QString::fromStdString(control.caption()));
        check->setAccessibleDescription(quillet::accessibleDescription(m_form.name(), control.name()));
        connect(check, &QCheckBox::clicked, this, [this, &box] {
            if (!m_rendering)
                m_events.click(m_form, box);
        });
        widget = check;
        break;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel;
        // Drawn for the densest screen, so that the logo stays sharp on high-DPI monitors.
        picture->setPixmap(logoPixmap(logoSize, qApp->devicePixelRatio()));
        picture->setAlignment(Qt::AlignCenter);
        picture->setAccessibleName(tr("Quillet logo"));
        widget = picture;
        break;
    }
    }
    widget->setObjectName(QString::fromStdString(control.name()));
    if (!control.toolTip().empty())
        widget->setToolTip(QString::fromStdString(control.toolTip()));
    m_widgets.push_back({&control, widget});
    return widget;
}

QWidget* FormWindow::widgetOf(const Control& control) const {
    const auto found = std::find_if(m_widgets.begin(), m_widgets.end(),
                                    [&](const ControlWidget& entry) { return entry.control == &control; });
    return found == m_widgets.end() ? nullptr : found->widget;
}

void FormWindow::render() {
    m_rendering = true;
    setWindowTitle(QString::fromStdString(m_form.caption()));
    QStringList buttonCaptions;
    for (const ControlWidget& entry : m_widgets) {
        if (entry.control->kind() == ControlKind::Button)
            buttonCaptions.push_back(QString::fromStdString(entry.control->caption()));
    }
    // Mnemonics belong to the windows: the captions stay as the program has them.
    const QStringList buttonTexts = withMnemonics(buttonCaptions, m_menuLetters);
    qsizetype button = 0;
    for (const ControlWidget& entry : m_widgets) {
        if (entry.control->kind() == ControlKind::Button)
            static_cast<QPushButton&>(*entry.widget).setText(buttonTexts[button++]);
        else
            renderControl(entry);
    }
    if (const Control* focused = m_form.focused()) {
        QWidget* widget = widgetOf(*focused);
        if (widget != nullptr && QApplication::focusWidget() != widget) {
            widget->setFocus(Qt::OtherFocusReason);
            // A field given the focus by the program is ready to be typed over, as after Tab.
            if (auto* field = qobject_cast<QLineEdit*>(widget))
                field->selectAll();
        }
    }
    m_rendering = false;
}

void FormWindow::renderControl(const ControlWidget& entry) {
    const Control& control = *entry.control;
    QWidget& widget = *entry.widget;
    switch (control.kind()) {
    case ControlKind::Label:
        if (auto* label = qobject_cast<QLabel*>(&widget))
            label->setText(QString::fromStdString(control.caption()));
        break;
    case ControlKind::TextBox: {
        auto& field = static_cast<QLineEdit&>(widget);
        const QString text = QString::fromStdString(static_cast<const TextBox&>(control).text());
        // Only a text that differs is set, so that the cursor and the selection stay.
        if (field.text() != text)
            field.setText(text);
        break;
    }
    case ControlKind::Button:
        break;
    case ControlKind::ProgressBar: {
        const auto& model = static_cast<const ProgressBar&>(control);
        auto& bar = static_cast<QProgressBar&>(widget);
        bar.setRange(0, model.maximum());
        bar.setValue(model.value());
        bar.setVisible(model.visible());
        if (entry.companion != nullptr) {
            entry.companion->setText(QStringLiteral("%1 / %2").arg(model.value()).arg(model.maximum()));
            entry.companion->setVisible(model.visible());
        }
        break;
    }
    case ControlKind::Slider: {
        const int position = static_cast<const Slider&>(control).position();
        static_cast<QSlider&>(widget).setValue(position);
        if (entry.companion != nullptr)
            entry.companion->setText(QString::number(position));
        break;
    }
    case ControlKind::CheckBox:
        static_cast<QCheckBox&>(widget).setChecked(static_cast<const CheckBox&>(control).checked());
        break;
    case ControlKind::Picture:
        break;
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The program decides what closing a screen through its frame does.
    event->ignore();
    m_events.close(m_form);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    Button* cancel = m_form.cancelButton();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancel != nullptr) {
        event->accept();
        m_events.click(m_form, *cancel);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    // The focus ring shows from the start, not only after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QMainWindow::showEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && !m_rendering) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A window that becomes active again gives back the focus it had; nothing moved.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const auto found =
                std::find_if(m_widgets.begin(), m_widgets.end(),
                             [&](const ControlWidget& entry) { return entry.widget == watched; });
            if (found != m_widgets.end()) {
                m_events.focus(m_form, *found->control);
                m_refusedFocus = m_form.focused() != found->control ? found->widget : nullptr;
            }
        }
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // The press that tried to move the focus to a control which the program refused
        // it (a field keeps it while its value is put back) does not act on the control.
        if (watched == m_refusedFocus) {
            m_refusedFocus = nullptr;
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quillet
