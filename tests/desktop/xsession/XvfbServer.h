#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>

namespace quillet::xsession {

// An Xvfb server on a display number it chooses itself among the free ones;
// killed when the object goes.
class XvfbServer {
public:
    XvfbServer(int width, int height);

    // The display name, such as ":5".
    const std::string& display() const { return m_display; }

private:
    std::unique_ptr<ChildProcess> m_process;
    std::string m_display;
};

} // namespace quillet::xsession
