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
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            attributes.c_class == InputOutput && attributes.width > 1 && attributes.height > 1)
            shown.push_back(attributes);
    }
    if (children != nullptr)
        XFree(children);
    return shown;
}

} // namespace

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
        if (!XQueryTree(m_display, focus, &root, &parent, &children, &count))
            return std::nullopt;
        if (children != nullptr)
            XFree(children);
        if (parent == root || parent == None)
            return std::nullopt;
        focus = parent;
    }
}

bool XConnection::waitForFocus(const std::string& title, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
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

bool XConnection::saveScreenshot(const std::string& path) const {
    const std::vector<XWindowAttributes> windows = shownWindows(m_display);
    if (windows.empty())
        return false;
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
    XDestroyImage(image);
    return picture.save(QString::fromStdString(path), "PNG");
}

} // namespace quillet::xsession
