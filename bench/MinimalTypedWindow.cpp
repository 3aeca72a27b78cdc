#include "MinimalTypedWindow.h"

#include <QCoreApplication>

namespace quillet::bench {

MinimalTypedWindow::MinimalTypedWindow() {
    QCoreApplication::instance()->installEventFilter(&m_filter);
    setWindowTitle(QString::fromLatin1(title));
}

MinimalTypedWindow::~MinimalTypedWindow() {
    QCoreApplication::instance()->removeEventFilter(&m_filter);
}

void MinimalTypedWindow::keyPressEvent(QKeyEvent* event) {
    m_stamps.emplace_back(std::chrono::nanoseconds(m_stamped.QueryPerformanceCounter()));
    QLineEdit::keyPressEvent(event);
}

} // namespace quillet::bench
