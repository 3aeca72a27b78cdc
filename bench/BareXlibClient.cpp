/*
 * The reader thread starts in the constructor and holds the whole X connection. It opens the
 * display, maps a window, stamps key presses until the expected count has arrived, then closes the
 * window and the connection. stamps() and the destructor both join that thread. stamps() therefore
 * blocks until the count is reached, and reports a display that could not be opened as an
 * exception.
 */
#include "BareXlibClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace quillet::bench {

BareXlibClient::BareXlibClient(const std::string& display, std::size_t expectedPresses)
    : m_reader(&BareXlibClient::read, this, display, expectedPresses) {}

BareXlibClient::~BareXlibClient() {
    if (m_reader.joinable())
        m_reader.join();
}

std::vector<std::chrono::steady_clock::time_point> BareXlibClient::stamps() {
    // Once the thread has been joined, m_stamps and m_failure can be read. A second call finds the
    // thread no longer joinable and returns the same stamps.
    if (m_reader.joinable())
        m_reader.join();
    if (!m_failure.empty())
        throw std::runtime_error(m_failure);
    return m_stamps;
}

void BareXlibClient::read(const std::string& displayName, std::size_t expectedPresses) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) {
        m_failure = "the bare Xlib client cannot open the display " + displayName;
        return;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 100, 100, 320, 60, 1,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, title);
    // StructureNotifyMask is asked for only so that MapNotify arrives; KeyPressMask brings the
    // presses.
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
    XMapWindow(display, window);
    // Reserved up front so that no reallocation falls between a key press and its stamp.
    m_stamps.reserve(expectedPresses);
    XEvent event;
    while (m_stamps.size() < expectedPresses) {
        XNextEvent(display, &event);
        if (event.type == KeyPress)
            m_stamps.push_back(std::chrono::steady_clock::now());
        else if (event.type == MapNotify)
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

} // namespace quillet::bench
