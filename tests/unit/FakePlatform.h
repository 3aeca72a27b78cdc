#pragma once

#include "support/FakePorts.h"

namespace quillet::testing {

// Every port in memory, with no windows.
struct FakePlatform : MemoryPorts {
    Platform platform() { return platformWith(counter, screens); }

    ManualCounter counter;
    NoScreens screens;
};

} // namespace quillet::testing
