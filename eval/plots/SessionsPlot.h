#pragma once

#include "eval/plots/PlotCanvas.h"
#include "evaluation/Evaluation.h"

namespace quillet::eval::drawing {

// replay-sessions: FAR and FRR session by session at the default slider position,
// without and with learning.
bool drawSessionsPlot(DrawnPlots& plots, const Dataset& dataset, const Evaluation& frozen,
                      const Evaluation& learning);

} // namespace quillet::eval::drawing
