#include "KeyPressProbe.h"

#include <QCoreApplication>
#include <QEvent>

namespace quillet::bench {

KeyPressProbe::KeyPressProbe() {
    // Filters run in the reverse order of their installation: the stamping filter
    // first, then this one reads what it stamped.
    QCoreApplication::instance()->installEventFilter(this);
    m_keyStamps.emplace();
}

KeyPressProbe::~KeyPressProbe() {
    m_keyStamps.reset();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyPressProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const std::chrono::steady_clock::time_point stamp = m_keyStamps->current();
        if (m_stamps.empty() || m_stamps.back() != stamp)
            m_stamps.push_back(stamp);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillet::bench
