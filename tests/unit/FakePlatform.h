#pragma once

#include "support/FakePorts.h"

namespace quillet::testing {

// Every port in memory, with no windows.
struct FakePlatform {
    Platform platform() { return {answers, counter, settings, files, help, end, screens}; }

    QueuedAnswers answers;
    ManualCounter counter;
    MemorySettings settings;
    MemoryFiles files;
    RecordingHelp help;
    RecordingEnd end;
    NoScreens screens;
};

} // namespace quillet::testing
