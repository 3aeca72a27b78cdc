/*
 * Titles the window and records one stamp for each key press that reaches the field.
 */
#include "MinimalTypedWindow.h"

namespace quillet::bench {

MinimalTypedWindow::MinimalTypedWindow() {
    setWindowTitle(QString::fromLatin1(title));
}

void MinimalTypedWindow::keyPressEvent(QKeyEvent* event) {
    // The stamp is taken before the line edit handles the press.
    m_stamps.push_back(m_keyStamps.current());
    QLineEdit::keyPressEvent(event);
}

} // namespace quillet::bench
