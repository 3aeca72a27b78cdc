#pragma once

#include "eval/plots/PlotCanvas.h"
#include "evaluation/Evaluation.h"

namespace quillet::eval::drawing {

// eer-by-tries: the equal-error rate of each detector against the number of training typings.
bool drawSweepPlot(DrawnPlots& plots, const Dataset& dataset, const std::vector<Evaluation>& sweep);

} // namespace quillet::eval::drawing
