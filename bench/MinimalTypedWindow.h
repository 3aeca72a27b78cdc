#pragma once

#include "KeyStamps.h"

#include <QLineEdit>

#include <chrono>
#include <vector>

namespace quillet::bench {

// The yardstick of key timing in Qt Widgets: one line edit in a window, its key
// presses stamped by the same application-wide filter as the desktop program's,
// and the stamp read when the press reaches the field, as the program's entry
// fields read theirs.
class MinimalTypedWindow : public QLineEdit {
public:
    static constexpr const char* title = "Minimal typing";

    MinimalTypedWindow();

    const std::vector<std::chrono::steady_clock::time_point>& stamps() const { return m_stamps; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyStamps m_keyStamps;
    std::vector<std::chrono::steady_clock::time_point> m_stamps;
};

} // namespace quillet::bench
