#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace quillet::bench {

// The floor of key timing on an X server: a window of plain Xlib that takes the
// keyboard focus and stamps each key press with the monotonic clock as soon as a
// blocking XNextEvent returns it, on a thread of its own.
class BareXlibClient {
public:
    static constexpr const char* title = "Bare Xlib";

    // Opens the window and starts reading; stops after expectedPresses key presses.
    BareXlibClient(const std::string& display, std::size_t expectedPresses);
    ~BareXlibClient();
    BareXlibClient(const BareXlibClient&) = delete;
    BareXlibClient& operator=(const BareXlibClient&) = delete;

    // Waits for the last press and returns the stamps, one a press.
    std::vector<std::chrono::steady_clock::time_point> stamps();

private:
    void read(const std::string& display, std::size_t expectedPresses);

    // Declared before the thread, which fills them from its first moment.
    std::vector<std::chrono::steady_clock::time_point> m_stamps;
    std::string m_failure;
    std::thread m_reader;
};

} // namespace quillet::bench
