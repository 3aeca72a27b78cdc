#pragma once

#include "eval/plots/PlotWriter.h"
#include "evaluation/Evaluation.h"

#include <vector>

namespace quillet::eval {

// Draws the plots of an evaluation, each as PNG and SVG: far-frr (FAR and FRR
// against the security value, the slider positions marked), det (FRR against FAR
// on probit axes, the slider positions as points) and, for a sweep,
// eer-by-tries. Needs a QApplication. Returns the files, or why one could not be
// drawn.
Result<std::vector<PlotFile>> drawPlots(const Dataset& dataset, const Evaluation& evaluation,
                                        const std::vector<Evaluation>& sweep);

// Draws the plot of a replay, replay-sessions (PNG and SVG): FAR and FRR session
// by session at the default slider position, without and with learning.
Result<std::vector<PlotFile>> drawReplayPlot(const Dataset& dataset, const Evaluation& frozen,
                                             const Evaluation& learning);

} // namespace quillet::eval
