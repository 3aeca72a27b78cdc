/*
 * Ties the stamping filter's installation on the application to this object's construction and
 * destruction.
 */
#include "KeyStamps.h"

#include <QCoreApplication>

namespace quillet::bench {

KeyStamps::KeyStamps() {
    QCoreApplication::instance()->installEventFilter(&m_filter);
}

KeyStamps::~KeyStamps() {
    QCoreApplication::instance()->removeEventFilter(&m_filter);
}

} // namespace quillet::bench
