/*
 * Checks before Qt starts whether an X display can be reached. A platform chosen explicitly, or a
 * set WAYLAND_DISPLAY, skips the check; an unset DISPLAY or a failed test connection yields a
 * message.
 */
#include "desktop/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quillet {

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool platformChosen(int argc, char** argv) {
    // Starts at 1 to skip the program name; only the exact spellings "-platform" and "--platform"
    // count.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return isSet("QT_QPA_PLATFORM");
}

} // namespace

std::optional<std::string> missingDisplay(int argc, char** argv) {
    if (platformChosen(argc, argv) || isSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    if (!isSet("DISPLAY"))
        return "no display to open a window on: DISPLAY is not set (Quillet needs a graphical desktop)";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    // xcb_connect hands back a connection object even when it fails, so it is released in both
    // cases.
    xcb_disconnect(connection);
    if (!reachable)
        return std::string("cannot open the display ") + std::getenv("DISPLAY") +
               " (is the X server running?)";
    return std::nullopt;
}

} // namespace quillet
