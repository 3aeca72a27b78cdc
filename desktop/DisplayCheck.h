#pragma once

#include <optional>
#include <string>

namespace quillet {

// Why the program cannot open a window here, if it cannot: Qt would abort
// instead. A platform chosen on the command line or by QT_QPA_PLATFORM is trusted.
std::optional<std::string> missingDisplay(int argc, char** argv);

} // namespace quillet
