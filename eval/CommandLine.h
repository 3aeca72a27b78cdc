#pragma once

#include "core/base/Result.h"
#include "evaluation/Protocol.h"

#include <optional>
#include <span>
#include <string>

namespace quillet::eval {

struct Options {
    std::string dataFile;
    Protocol protocol;
    int tries = 0;
    bool sweep = false;
    bool replay = false;
    bool learn = false;
    std::optional<std::string> csvFile;
    std::optional<std::string> plotFolder;
    int threads = 0; // subjects evaluated at once
    bool help = false;
};

// The N of a sweep: every value of the program's Tries.
int fewestTries();
int mostTries();

// A failure is a usage error, naming the option.
Result<Options> parseCommandLine(std::span<const std::string> arguments);
std::string usageText();

} // namespace quillet::eval
