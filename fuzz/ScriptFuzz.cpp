// Any bytes as a script of quillet-script, run in-process over ports in memory:
// the run must end with the status of a script that ran to its end or of a line
// that failed, and a failed line must say so on the error stream.
#include "FuzzCheck.h"
#include "script/ScriptRun.h"
#include "support/FakePorts.h"

#include <cstdint>
#include <sstream>
#include <string>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream transcript;
    std::ostringstream errors;
    testing::MemorySettings settings;
    testing::MemoryFiles files;
    const int status = script::runScript(script, transcript, errors, settings, files);
    fuzzCheck(status == script::exitRanToEnd || status == script::exitLineFailed,
              "the exit status is 0 or 1");
    const std::string message = errors.str();
    fuzzCheck((status == script::exitLineFailed) == !message.empty(),
              "a failed line, and only that, says so");
    fuzzCheck(message.find('\0') == std::string::npos, "the message holds no NUL");
    return 0;
}
