/*
 * Answers questions about an X display for tests: which window has the focus, when any window or a
 * window manager is ready, where a titled window is shown and what the screen looks like. Each
 * call queries the server afresh through the one Display opened in the constructor and closed in
 * the destructor. Titles come from the UTF-8 _NET_WM_NAME first and from WM_NAME second. Waits
 * poll the steady clock until a deadline and report failure as false or an empty optional, not as
 * an exception.
 */
#include "XConnection.h"

// Qt comes before Xlib, whose macros would break its headers.
#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quillet::xsession {

namespace {

std::optional<std::string> titleOf(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Asks for at most 1024 32-bit units of the UTF-8 name; a window without it falls through to
    // WM_NAME.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr) {
        std::string title(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        std::string title(name);
        XFree(name);
        return title;
    }
    // nullopt when neither name is set, so callers treat the window as untitled.
    return std::nullopt;
}

// The shown top-level windows: the root's children that are viewable.
std::vector<XWindowAttributes> shownWindows(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<XWindowAttributes> shown;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return shown;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Unmapped windows, input-only ones and ones a single pixel or less across are left out.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            attributes.c_class == InputOutput && attributes.width > 1 && attributes.height > 1)
            shown.push_back(attributes);
    }
    if (children != nullptr)
        XFree(children);
    return shown;
}

// The viewable window titled title among window and its descendants; a window
// manager puts the program's windows inside frames of its own.
std::optional<Window> findShown(Display* display, Window window, const std::string& title) {
    XWindowAttributes attributes;
    // An unviewable window hides its whole subtree, so none of it is searched.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    if (titleOf(display, window) == title)
        return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // The topmost child first: it is the one that was shown last.
        for (unsigned int i = count; i > 0 && !found; --i)
            found = findShown(display, children[i - 1], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

} // namespace

// XOpenDisplay returns null when the display cannot be reached; throwing keeps m_display non-null
// for every other method.
XConnection::XConnection(const std::string& display) : m_display(XOpenDisplay(display.c_str())) {
    if (m_display == nullptr)
        throw std::runtime_error("cannot open display " + display);
}

XConnection::~XConnection() {
    XCloseDisplay(m_display);
}

std::optional<std::string> XConnection::focusedTitle() const {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    // None and PointerRoot name no real window, so there is no title to find.
    if (focus == None || focus == PointerRoot)
        return std::nullopt;
    // The focus may rest on a child of the top-level window that carries the title.
    while (true) {
        if (auto title = titleOf(m_display, focus))
            return title;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // Only the parent is needed from XQueryTree; the children list is freed at once.
        if (!XQueryTree(m_display, focus, &root, &parent, &children, &count))
            return std::nullopt;
        if (children != nullptr)
            XFree(children);
        // A window directly under the root is top-level; if it has no title there is nothing
        // higher to look at.
        if (parent == root || parent == None)
            return std::nullopt;
        focus = parent;
    }
}

bool XConnection::waitForFocus(const std::string& title, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // An untitled focus gives nullopt, which never equals the title.
        if (focusedTitle() == title)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::optional<std::chrono::steady_clock::time_point>
XConnection::waitForAnyWindow(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!shownWindows(m_display).empty())
            return std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

std::optional<XConnection::Rectangle> XConnection::shownWindow(const std::string& title) const {
    const Window root = DefaultRootWindow(m_display);
    Window* children = nullptr;
    Window unused = 0;
    unsigned int count = 0;
    std::optional<Window> found;
    if (XQueryTree(m_display, root, &unused, &unused, &children, &count)) {
        // Searches from the top of the stacking order, so the window shown last wins when titles
        // repeat.
        for (unsigned int i = count; i > 0 && !found; --i)
            found = findShown(m_display, children[i - 1], title);
    }
    if (children != nullptr)
        XFree(children);
    XWindowAttributes attributes;
    if (!found || !XGetWindowAttributes(m_display, *found, &attributes))
        return std::nullopt;
    int left = 0;
    int top = 0;
    Window child = 0;
    // Window coordinates are relative to the parent frame; translating the origin gives a position
    // on the root. Width and height leave out the border.
    XTranslateCoordinates(m_display, *found, root, 0, 0, &left, &top, &child);
    return Rectangle{left, top, attributes.width, attributes.height};
}

bool XConnection::waitForWindowManager(std::chrono::milliseconds timeout) const {
    const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::optional<Window> supporting;
        if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False, XA_WINDOW, &type,
                               &format, &count, &remaining, &data) == Success &&
            count == 1)
            supporting = *reinterpret_cast<Window*>(data);
        if (data != nullptr)
            XFree(data);
        // Openbox announces itself before it has finished starting; once it has, with
        // no window to manage yet, it gives the focus to its own supporting window.
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        // The property alone is not enough; the focus must also rest on that supporting window.
        if (supporting && focus == *supporting)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool XConnection::saveScreenshot(const std::string& path) const {
    const std::vector<XWindowAttributes> windows = shownWindows(m_display);
    if (windows.empty())
        return false;
    // Windows at (100, 50) sized 300 by 200 and at (350, 80) sized 400 by 300 give left 100, top
    // 50, right 750 and bottom 380, a 650 by 330 picture.
    int left = windows.front().x;
    int top = windows.front().y;
    int right = left;
    int bottom = top;
    for (const XWindowAttributes& window : windows) {
        left = std::min(left, window.x);
        top = std::min(top, window.y);
        right = std::max(right, window.x + window.width);
        bottom = std::max(bottom, window.y + window.height);
    }
    const Screen* screen = DefaultScreenOfDisplay(m_display);
    // Clipped to the screen, since XGetImage fails for an area outside the root window.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, WidthOfScreen(screen));
    bottom = std::min(bottom, HeightOfScreen(screen));
    XImage* image =
        XGetImage(m_display, DefaultRootWindow(m_display), left, top, static_cast<unsigned>(right - left),
                  static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    QImage picture(right - left, bottom - top, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u);
    }
    // The pixels have been copied, so the X image can be freed before the PNG is written.
    XDestroyImage(image);
    return picture.save(QString::fromStdString(path), "PNG");
}

} // namespace quillet::xsession
