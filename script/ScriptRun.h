#pragma once

#include "core/base/Platform.h"

#include <istream>
#include <ostream>

namespace quillet::script {

inline constexpr int exitRanToEnd = 0;
inline constexpr int exitLineFailed = 1;
inline constexpr int exitWrongCommandLine = 2;

// Runs the program from start-up through the script, the transcript going to
// out and the message about a line that failed to errors; returns the exit status.
int runScript(std::istream& script, std::ostream& out, std::ostream& errors, SettingsStore& settings,
              TextFiles& files);

} // namespace quillet::script
