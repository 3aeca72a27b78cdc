#pragma once

#include "eval/plots/PlotCanvas.h"
#include "evaluation/Evaluation.h"

namespace quillet::eval::drawing {

// far-frr: FAR and FRR against the security value, the slider positions marked on
// their own axes, one for each way of leaving the administration screen.
bool drawRatesPlot(DrawnPlots& plots, const Dataset& dataset, const Evaluation& evaluation);

} // namespace quillet::eval::drawing
