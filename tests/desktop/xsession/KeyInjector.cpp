#include "KeyInjector.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>
#include <thread>
#include <utility>

namespace quillet::xsession {

namespace {

// How long a key is held, and how long before it Shift or Alt goes down.
constexpr auto holdTime = std::chrono::milliseconds(30);
constexpr auto shiftLead = std::chrono::milliseconds(15);

KeySym keySymOf(const std::string& key) {
    if (key.size() == 1) {
        const unsigned char character = static_cast<unsigned char>(key[0]);
        // Latin-1 characters are their own key symbols.
        return character == ' ' ? XK_space : static_cast<KeySym>(character);
    }
    const KeySym symbol = XStringToKeysym(key.c_str());
    if (symbol == NoSymbol)
        throw std::invalid_argument("no key named " + key);
    return symbol;
}

} // namespace

KeyInjector::KeyInjector(const XConnection& connection)
    : m_display(connection.display()), m_shift(XKeysymToKeycode(connection.display(), XK_Shift_L)) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
}

void KeyInjector::send(unsigned int keyCode, bool down) {
    XTestFakeKeyEvent(m_display, keyCode, down ? True : False, CurrentTime);
    XFlush(m_display);
}

Clock::time_point KeyInjector::tap(const std::string& key, Clock::time_point at) {
    // "Alt+" and "Ctrl+" hold those modifiers; the key named after them may not be one.
    static const std::pair<std::string, KeySym> prefixes[] = {{"Alt+", XK_Alt_L}, {"Ctrl+", XK_Control_L}};
    std::vector<unsigned int> modifiers;
    std::string name = key;
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, modifier] : prefixes) {
            if (name.size() > prefix.size() && name.starts_with(prefix)) {
                modifiers.push_back(XKeysymToKeycode(m_display, modifier));
                name = name.substr(prefix.size());
                found = true;
            }
        }
    }
    const KeySym symbol = keySymOf(name);
    const unsigned int code = XKeysymToKeycode(m_display, symbol);
    if (code == 0)
        throw std::invalid_argument("no key types " + key);
    if (XkbKeycodeToKeysym(m_display, static_cast<KeyCode>(code), 0, 0) != symbol)
        modifiers.push_back(m_shift);

    if (!modifiers.empty()) {
        std::this_thread::sleep_until(at - shiftLead);
        for (const unsigned int modifier : modifiers)
            send(modifier, true);
    }
    std::this_thread::sleep_until(at);
    // Read right before the request: after the flush the X server may already run
    // on this processor and the reading would count its work as the program's.
    const Clock::time_point sent = Clock::now();
    send(code, true);
    std::this_thread::sleep_for(holdTime);
    send(code, false);
    for (const unsigned int modifier : modifiers)
        send(modifier, false);
    return sent;
}

std::vector<Clock::time_point> KeyInjector::type(const std::string& word, Clock::time_point start,
                                                 const std::vector<std::chrono::microseconds>& gaps) {
    std::vector<Clock::time_point> sent;
    Clock::time_point at = start;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (i > 0)
            at += gaps.at(i - 1);
        sent.push_back(tap(word.substr(i, 1), at));
    }
    return sent;
}

} // namespace quillet::xsession
