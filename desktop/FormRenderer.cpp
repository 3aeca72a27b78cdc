/*
 * Copies the program's state into a window built by buildForm: the title, each button's caption
 * with window-chosen mnemonics, each other control's value, and finally the keyboard focus. It
 * only writes to widgets and passes nothing back; the builder's rendering flag is what keeps the
 * signals these writes raise from reaching the program.
 */
#include "desktop/FormRenderer.h"

#include "desktop/Mnemonics.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace quillet {

namespace {

// Sets one non-button widget from its control; buttons get their text in renderForm, and a picture
// has nothing to update.
void renderControl(const ControlWidget& entry) {
    const Control& control = *entry.control;
    QWidget& widget = *entry.widget;
    switch (control.kind()) {
    case ControlKind::Label:
        // A separator's widget is a QFrame, so the cast fails and nothing is set.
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
        // The range is set before the value, because QProgressBar ignores a value outside its
        // current range.
        bar.setRange(0, model.maximum());
        bar.setValue(model.value());
        bar.setVisible(model.visible());
        if (entry.companion != nullptr) {
            // A value of 3 out of 10 reads "3 / 10".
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

} // namespace

void renderForm(QMainWindow& window, const Form& form, const BuiltForm& built) {
    window.setWindowTitle(QString::fromStdString(form.caption()));
    QStringList buttonCaptions;
    for (const ControlWidget& entry : built.controls) {
        if (entry.control->kind() == ControlKind::Button)
            buttonCaptions.push_back(QString::fromStdString(entry.control->caption()));
    }
    // Mnemonics belong to the windows: the captions stay as the program has them.
    const QStringList buttonTexts = withMnemonics(buttonCaptions, built.menuLetters);
    qsizetype button = 0;
    for (const ControlWidget& entry : built.controls) {
        if (entry.control->kind() == ControlKind::Button)
            static_cast<QPushButton&>(*entry.widget).setText(buttonTexts[button++]);
        else
            renderControl(entry);
    }
    // Focus moves only when the program's focused control is not already the focused widget, so
    // repeated renders do not reselect a field the person is typing in.
    const Control* focused = form.focused();
    const auto shown = std::find_if(built.controls.begin(), built.controls.end(),
                                    [&](const ControlWidget& entry) { return entry.control == focused; });
    if (focused != nullptr && shown != built.controls.end() && QApplication::focusWidget() != shown->widget) {
        shown->widget->setFocus(Qt::OtherFocusReason);
        // A field given the focus by the program is ready to be typed over, as after Tab.
        if (auto* field = qobject_cast<QLineEdit*>(shown->widget))
            field->selectAll();
    }
}

} // namespace quillet
