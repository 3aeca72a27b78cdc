/*
 * Hides every top-level widget first, then makes the event loop return 0.
 */
#include "desktop/EventLoopEnd.h"

#include <QApplication>
#include <QWidget>

namespace quillet {

void EventLoopEnd::endProgram() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace quillet
