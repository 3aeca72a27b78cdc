#pragma once

#include "core/base/Result.h"

#include <string>
#include <vector>

namespace quillet::eval {

// A plot drawn in memory: its file name in the plot folder and its bytes.
struct PlotFile {
    std::string name;
    std::string bytes;
};

// Makes the plot folder when missing; fails when it cannot be made or written.
Result<void> preparePlotFolder(const std::string& folder);

// Writes drawn plots into the folder, one file replaced after the other.
// Returns the files written, or why one could not be, naming those written before it.
Result<std::vector<std::string>> writePlots(const std::string& folder, const std::vector<PlotFile>& plots);

} // namespace quillet::eval
