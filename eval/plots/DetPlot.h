#pragma once

#include "eval/plots/PlotCanvas.h"
#include "evaluation/Evaluation.h"

namespace quillet::eval::drawing {

// det: FRR against FAR on probit axes, one curve for each detector, the slider
// positions as points.
bool drawDetPlot(DrawnPlots& plots, const Dataset& dataset, const Evaluation& evaluation);

} // namespace quillet::eval::drawing
