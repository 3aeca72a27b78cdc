#pragma once

#include "core/base/Platform.h"

#include <QObject>
#include <QtGlobal>

#include <optional>

namespace quillet {

// The counter that the program reads: the reading stamped on the key press being
// delivered, or the live counter when no press is.
class StampedCounter : public TickCounter {
public:
    explicit StampedCounter(TickCounter& live) : m_live(live) {}

    std::int64_t ticks() override { return m_stamp ? *m_stamp : m_live.ticks(); }
    std::int64_t ticksPerSecond() override { return m_live.ticksPerSecond(); }

    void stamp(std::int64_t reading) { m_stamp = reading; }
    void clearStamp() { m_stamp.reset(); }

private:
    TickCounter& m_live;
    std::optional<std::int64_t> m_stamp;
};

// An application-wide event filter that reads the counter as the very first thing
// when a key press reaches the program. Qt delivers one press several times (the
// shortcut override, then the press to the window, the focus widget and its
// parents); all of them carry the same stamp.
class KeyStampFilter : public QObject {
public:
    KeyStampFilter(TickCounter& live, StampedCounter& stamped) : m_live(live), m_stamped(stamped) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the deliveries of one press share.
    struct Press {
        quint64 timestamp;
        int key;
        quint32 nativeScanCode;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool operator==(const Press&) const = default;
    };

    TickCounter& m_live;
    StampedCounter& m_stamped;
    std::optional<Press> m_press;
};

} // namespace quillet
