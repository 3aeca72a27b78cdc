#include "desktop/ControlWidgets.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quillet {

TypedField::TypedField(KeyHandler onKeyPress, QWidget* parent)
    : QLineEdit(parent), m_onKeyPress(std::move(onKeyPress)) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool TypedField::event(QEvent* event) {
    // A function key typed into the field is a key of the word, timed like any
    // other, rather than a shortcut of the window (F1 for help).
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TypedField::keyPressEvent(QKeyEvent* event) {
    event->accept();
    m_onKeyPress(*event);
}

void TypedField::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}

void TypedField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TypedField::mouseReleaseEvent(QMouseEvent* event) {
    // The line edit pastes the selection on a middle-button release.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TypedField::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void TypedField::dragMoveEvent(QDragMoveEvent* event) {
    event->ignore();
}

void TypedField::dropEvent(QDropEvent* event) {
    event->ignore();
}

QSize CommandButton::sizeHint() const {
    // Two characters beside the caption on each side, half a line above and below it.
    const QFontMetrics metrics = fontMetrics();
    const QSize roomy(metrics.horizontalAdvance(text()) + 5 * metrics.averageCharWidth(),
                      metrics.height() * 2);
    return QPushButton::sizeHint().expandedTo(roomy);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace quillet
