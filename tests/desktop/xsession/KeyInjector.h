#pragma once

#include "XConnection.h"

#include <chrono>
#include <string>
#include <vector>

namespace quillet::xsession {

using Clock = std::chrono::steady_clock;

// Real X key events through the XTest extension, sent on a schedule of the
// monotonic clock that the program's counter also reads.
class KeyInjector {
public:
    explicit KeyInjector(const XConnection& connection);

    // Presses and releases the key of a character (Shift held for the characters
    // that need it) or of a named key ("Return", "Tab", "Escape"), with Alt held
    // for "Alt+KEY" and Ctrl for "Ctrl+KEY", the key-down at the time given. Returns when the key-down was
    // sent.
    Clock::time_point tap(const std::string& key, Clock::time_point at);
    Clock::time_point tap(const std::string& key) { return tap(key, Clock::now()); }

    // Types a word: the first key-down at start, each following one the matching
    // gap later. Returns the times the key-downs were sent.
    std::vector<Clock::time_point> type(const std::string& word, Clock::time_point start,
                                        const std::vector<std::chrono::microseconds>& gaps);

private:
    void send(unsigned int keyCode, bool down);

    _XDisplay* m_display;
    unsigned int m_shift;
};

} // namespace quillet::xsession
