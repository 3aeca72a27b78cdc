#pragma once

#include "core/base/Platform.h"

namespace quillet {

// The end of the program: every window is hidden and the event loop is left.
class EventLoopEnd : public ProgramEnd {
public:
    void endProgram() override;
};

} // namespace quillet
