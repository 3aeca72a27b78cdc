/*
 * Draws every plot of a run in memory. drawPlots draws the rates plot, the DET plot and, when
 * there is a sweep, the sweep plot. drawReplayPlot draws the sessions plot for two replays. Files
 * are returned in drawing order, each as PNG then SVG. The first plot that fails stops the
 * drawing, and its error is returned.
 */
#include "eval/plots/Plots.h"

#include "eval/plots/DetPlot.h"
#include "eval/plots/RatesPlot.h"
#include "eval/plots/SessionsPlot.h"
#include "eval/plots/SweepPlot.h"

namespace quillet::eval {

Result<std::vector<PlotFile>> drawPlots(const Dataset& dataset, const Evaluation& evaluation,
                                        const std::vector<Evaluation>& sweep) {
    drawing::DrawnPlots plots;
    // Short-circuiting stops at the first plot that fails, so the error names that plot. An empty
    // sweep skips the sweep plot.
    if (!drawing::drawRatesPlot(plots, dataset, evaluation) ||
        !drawing::drawDetPlot(plots, dataset, evaluation) ||
        (!sweep.empty() && !drawing::drawSweepPlot(plots, dataset, sweep)))
        return Result<std::vector<PlotFile>>::failure(plots.error());
    return std::move(plots.files());
}

Result<std::vector<PlotFile>> drawReplayPlot(const Dataset& dataset, const Evaluation& frozen,
                                             const Evaluation& learning) {
    drawing::DrawnPlots plots;
    if (!drawing::drawSessionsPlot(plots, dataset, frozen, learning))
        return Result<std::vector<PlotFile>>::failure(plots.error());
    return std::move(plots.files());
}

} // namespace quillet::eval
