/*
 * Draws the DET plot. For each detector of an evaluation, the false-rejection rate is plotted
 * against the false-acceptance rate, with both axes on the probit scale. A grey FAR = FRR diagonal
 * is added, and each slider position's mean rates in the Users Menu column appear as a numbered
 * yellow point. The chart is laid out by a Canvas, which puts the legend in the top-right corner
 * and labels the points. It is then kept as "det" in PNG and SVG.
 */
#include "eval/plots/DetPlot.h"

#include "eval/plots/PlotStyle.h"
#include "evaluation/Curves.h"

#include <QCategoryAxis>

#include <iterator>

namespace quillet::eval::drawing {

namespace {

// The ticks run from 0.1 % to 99.9 % and mirror each other around 0.5. The first and last ticks
// also bound both axes.
constexpr double detTicks[] = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1,  0.2,   0.3,   0.4,  0.5,
                               0.6,   0.7,   0.8,   0.9,  0.95, 0.98, 0.99, 0.995, 0.998, 0.999};

QCategoryAxis* probitAxis(const QString& title) {
    auto* axis = new QCategoryAxis();
    styleAxis(axis, title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(probit(detTicks[0]), probit(detTicks[std::size(detTicks) - 1]));
    for (double tick : detTicks)
        axis->append(percent(tick), probit(tick));
    axis->setGridLineVisible(true);
    return axis;
}

void appendProbit(QXYSeries* series, double acceptance, double rejection) {
    // A point is kept only when both rates lie strictly between 0.0005 and 0.9995, just outside
    // the outermost ticks. A rate of 0 or 1 is therefore never passed to probit.
    constexpr double lowest = 0.0005;
    if (acceptance > lowest && acceptance < 1 - lowest && rejection > lowest && rejection < 1 - lowest)
        series->append(probit(acceptance), probit(rejection));
}

} // namespace

bool drawDetPlot(DrawnPlots& plots, const Dataset& dataset, const Evaluation& evaluation) {
    QChart* chart = newChart("DET curves: genuine users turned away against others let in",
                             dataText(dataset, evaluation) + ", " + trainingText(evaluation));
    QCategoryAxis* x = probitAxis("False acceptance rate, FAR (%, probit scale)");
    QCategoryAxis* y = probitAxis("False rejection rate, FRR (%, probit scale)");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    for (std::size_t detector = 0; detector < evaluation.detectors.size(); ++detector) {
        const DetectorChoice& choice = evaluation.detectors[detector];
        // Gives the mean equal error rate over the subjects to three decimals, for the legend.
        const std::string eer =
            QString::number(equalErrorRates(evaluation, detector).mean, 'f', 3).toStdString();
        // Detector 0, the program's own, has the thicker line. Curves on benchmark features are
        // dashed.
        QLineSeries* series = line(text(detectorTitle(dataset, choice) + ": EER " + eer),
                                   detectorColour(detector), detector == 0 ? 3 : 2,
                                   choice.features == FeatureSet::Benchmark ? Qt::DashLine : Qt::SolidLine);
        for (const CurvePoint& point : detCurve(evaluation, detector, 1500))
            appendProbit(series, point.x, point.y);
        attach(chart, series, x, y);
    }
    // The diagonal runs between the lowest and highest ticks, which are the same on both axes.
    QLineSeries* equal = line("FAR = FRR", QColor(160, 160, 160), 1, Qt::DotLine);
    equal->append(probit(detTicks[0]), probit(detTicks[0]));
    const double top = probit(detTicks[std::size(detTicks) - 1]);
    equal->append(top, top);
    attach(chart, equal, x, y);

    QScatterSeries* positions = points("Quillet's slider positions (leaving by \"Users Menu\")",
                                       QColor(255, 220, 0), QScatterSeries::MarkerShapeCircle, 11);
    std::vector<PointLabel> labels;
    // sliderRates returns both columns for every position; only the Users Menu column is plotted.
    for (const SliderRates& rates : sliderRates(evaluation)) {
        if (rates.column != SecurityColumn::UsersMenu)
            continue;
        // Comparing the count before and after shows whether appendProbit kept the point. Only
        // kept points get a number label, set 13 pixels left of and below the point.
        const std::size_t before = static_cast<std::size_t>(positions->count());
        appendProbit(positions, rates.falseAcceptance.mean, rates.falseRejection.mean);
        if (static_cast<std::size_t>(positions->count()) > before)
            labels.push_back({positions->at(positions->count() - 1), QString::number(rates.position),
                              positions, QPointF(-13, 13)});
    }
    attach(chart, positions, x, y);

    Canvas canvas(chart);
    // High rates on both axes, above the line FAR = FRR: the corner no detector goes to.
    canvas.legendAt(QPointF(probit(0.9985), probit(0.9985)), equal, Qt::TopRightCorner);
    canvas.label(labels);
    // Returns false when either image comes out empty; the error is kept in plots.
    return plots.add(canvas, "det");
}

} // namespace quillet::eval::drawing
