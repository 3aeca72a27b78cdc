#include "desktop/KeyStamp.h"

#include <QKeyEvent>

namespace quillet {

bool KeyStampFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        const std::int64_t now = m_live.ticks();
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Press press{key->timestamp(), key->key(), key->nativeScanCode(), key->modifiers(),
                          key->isAutoRepeat()};
        if (m_press != press) {
            m_press = press;
            m_stamped.stamp(now);
        }
    } else if (type == QEvent::KeyRelease) {
        // The next press of the same key is a new press even when it looks the same.
        m_press.reset();
        m_stamped.clearStamp();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillet
