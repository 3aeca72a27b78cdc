/*
 * Draws the eer-by-tries chart from a sweep of evaluations that differ in the number of training
 * typings. Each detector of the first evaluation gets one line, with one point per evaluation at
 * its tries and its mean equal-error rate from equalErrorRates. The same detector index is used in
 * every evaluation. The x axis runs from the first evaluation's tries to the last's with a tick on
 * each whole value, and a dotted vertical line marks the program's default Tries. The y axis is
 * fitted to the highest rate once all lines are drawn.
 */
#include "eval/plots/SweepPlot.h"

#include "eval/plots/PlotStyle.h"
#include "evaluation/Curves.h"

#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quillet::eval::drawing {

bool drawSweepPlot(DrawnPlots& plots, const Dataset& dataset, const std::vector<Evaluation>& sweep) {
    const Evaluation& first = sweep.front();
    QChart* chart =
        newChart("Equal-error rate against the number of training typings (the program's Tries)",
                 dataText(dataset, first) + ", trained on " + selectionDescription(first.protocol.training));
    auto* x = new QValueAxis();
    styleAxis(x, "N, training typings of each subject (Tries)");
    x->setRange(sweep.front().tries, sweep.back().tries);
    // One tick per whole number of tries: a sweep from 2 to 10 gives 9 ticks.
    x->setTickCount(sweep.back().tries - sweep.front().tries + 1);
    x->setLabelFormat("%.0f");
    auto* y = new QValueAxis();
    styleAxis(y, "Equal-error rate, EER (%)");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    double highest = 0;
    QLineSeries* any = nullptr;
    for (std::size_t detector = 0; detector < first.detectors.size(); ++detector) {
        const DetectorChoice& choice = first.detectors[detector];
        const QColor colour = detectorColour(detector);
        // Detector 0 is drawn thicker, 3 against 2, and detectors on the benchmark feature set are
        // dashed.
        QLineSeries* series = line(text(detectorTitle(dataset, choice)), colour, detector == 0 ? 3 : 2,
                                   choice.features == FeatureSet::Benchmark ? Qt::DashLine : Qt::SolidLine);
        series->setPointsVisible(true);
        for (const Evaluation& evaluation : sweep) {
            const double eer = 100 * equalErrorRates(evaluation, detector).mean;
            highest = std::max(highest, eer);
            series->append(evaluation.tries, eer);
        }
        attach(chart, series, x, y);
        any = series;
    }
    // The top is the highest rate rounded up to a multiple of 10: 23.4 gives 30 with 4 ticks, 0 to
    // 30, and exactly 20 stays at 20 with 3 ticks.
    const double top = std::ceil(highest / 10) * 10;
    QLineSeries* defaultTries =
        line("N = " + QString::number(triesSetting.defaultValue) + ", the program's default Tries",
             QColor(120, 120, 120), 1.5, Qt::DotLine);
    // Two points at the same x make a vertical line spanning the full height of the axis.
    defaultTries->append(triesSetting.defaultValue, 0);
    defaultTries->append(triesSetting.defaultValue, top);
    attach(chart, defaultTries, x, y);
    y->setRange(0, top);
    y->setTickCount(static_cast<int>(std::ceil(highest / 10)) + 1);
    y->setLabelFormat("%.0f");
    Canvas canvas(chart);
    // The legend's bottom-left corner is anchored just right of the first tries at 1 percent; any
    // is the last detector's series.
    canvas.legendAt(QPointF(first.tries + 0.1, 1), any, Qt::BottomLeftCorner);
    return plots.add(canvas, "eer-by-tries");
}

} // namespace quillet::eval::drawing
