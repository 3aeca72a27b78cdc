#pragma once

#include <chrono>
#include <optional>
#include <string>

// Xlib's display; its header stays out of here, since its macros clash with Qt's.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier): the name is Xlib's own

namespace quillet::xsession {

// A client connection to the X server, for looking at the program's windows.
class XConnection {
public:
    explicit XConnection(const std::string& display);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    _XDisplay* display() const { return m_display; }

    // The title of the window that has the keyboard focus, if any.
    std::optional<std::string> focusedTitle() const;
    // Waits until the window titled title has the keyboard focus.
    bool waitForFocus(const std::string& title, std::chrono::milliseconds timeout) const;
    // Waits until some window is shown, and returns when it was first seen.
    std::optional<std::chrono::steady_clock::time_point>
    waitForAnyWindow(std::chrono::milliseconds timeout) const;
    // Where the window titled title is shown, in screen coordinates, without the
    // frame that a window manager adds.
    struct Rectangle {
        int left;
        int top;
        int width;
        int height;
    };
    std::optional<Rectangle> shownWindow(const std::string& title) const;
    // Waits until a window manager has started and awaits windows (as openbox
    // shows it: the focus on its own supporting window).
    bool waitForWindowManager(std::chrono::milliseconds timeout) const;
    // Writes a PNG of the part of the screen that the shown windows cover.
    bool saveScreenshot(const std::string& path) const;

private:
    _XDisplay* m_display;
};

} // namespace quillet::xsession
