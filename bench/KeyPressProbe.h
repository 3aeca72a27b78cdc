#pragma once

#include "KeyStamps.h"

#include <QObject>

#include <chrono>
#include <optional>
#include <vector>

namespace quillet::bench {

// Stamps every key press that reaches the application, once however many times Qt
// delivers it, with the same filter the desktop program stamps its key-downs with.
// Installed after the program's own filter, it runs just before it.
class KeyPressProbe : public QObject {
public:
    KeyPressProbe();
    ~KeyPressProbe() override;
    KeyPressProbe(const KeyPressProbe&) = delete;
    KeyPressProbe& operator=(const KeyPressProbe&) = delete;

    const std::vector<std::chrono::steady_clock::time_point>& stamps() const { return m_stamps; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Made after this filter is installed, so that its own filter runs first.
    std::optional<KeyStamps> m_keyStamps;
    std::vector<std::chrono::steady_clock::time_point> m_stamps;
};

} // namespace quillet::bench
