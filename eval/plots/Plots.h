#pragma once

#include "evaluation/Evaluation.h"
#include "evaluation/Result.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet::eval {

// A plot drawn in memory: its file name in the plot folder and its bytes.
struct PlotFile {
    std::string name;
    std::string bytes;
};

// Draws the plots of an evaluation, each as PNG and SVG: far-frr (FAR and FRR
// against the security value, the slider positions marked), det (FRR against FAR
// on probit axes, the slider positions as points) and, for a sweep,
// eer-by-tries. Needs a QApplication. Returns the files, or why one could not be
// drawn.
Result<std::vector<PlotFile>> drawPlots(const Dataset& dataset, const Evaluation& evaluation,
                                        const std::vector<Evaluation>& sweep);

// Makes the plot folder when missing. Returns why it cannot be made or written.
std::optional<std::string> preparePlotFolder(const std::string& folder);

// Writes drawn plots into the folder, one file replaced after the other.
// Returns the files written, or why one could not be, naming those written before it.
Result<std::vector<std::string>> writePlots(const std::string& folder, const std::vector<PlotFile>& plots);

// Draws the plot of a replay, replay-sessions (PNG and SVG): FAR and FRR session
// by session at the default slider position, without and with learning.
Result<std::vector<PlotFile>> drawReplayPlot(const Dataset& dataset, const Evaluation& frozen,
                                             const Evaluation& learning);

} // namespace quillet::eval
