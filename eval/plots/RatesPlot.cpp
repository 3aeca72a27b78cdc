/*
 * Builds the far-frr chart for one evaluation. It draws the mean FAR and FRR curves from
 * rateCurves as percentages against a security axis from 0 to 12, with two category axes along the
 * top marking where each slider position falls for each way of leaving the screen, and scatter
 * points for the rates measured at each slider position. Every axis is added to the chart before
 * any series is attached to it. The chart then goes into a Canvas, its legend is placed, and the
 * result of DrawnPlots::add under the name far-frr is returned.
 */
#include "eval/plots/RatesPlot.h"

#include "eval/plots/PlotStyle.h"
#include "evaluation/Curves.h"

#include <QCategoryAxis>
#include <QValueAxis>

namespace quillet::eval::drawing {

namespace {

// Right end of the security axis and of both slider axes; as a whole number it also sets the tick
// count, 12 giving 13 ticks, one on each whole value.
constexpr double highestSecurityShown = 12;

} // namespace

bool drawRatesPlot(DrawnPlots& plots, const Dataset& dataset, const Evaluation& evaluation) {
    QChart* chart = newChart("Quillet's security level: who gets in, who is turned away",
                             dataText(dataset, evaluation) + ", " + trainingText(evaluation));
    auto* x = new QValueAxis();
    styleAxis(x, "Security value (a log-in is accepted when its signature distance is below it)");
    x->setRange(0, highestSecurityShown);
    x->setTickCount(static_cast<int>(highestSecurityShown) + 1);
    x->setLabelFormat("%.0f");
    auto* y = new QValueAxis();
    styleAxis(y, "Rate (%)");
    y->setRange(0, 100);
    // Eleven ticks over 0 to 100 put one every 10 percent.
    y->setTickCount(11);
    y->setLabelFormat("%.0f");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // The slider positions along the top, one axis for each of the screen's two exits.
    const auto sliderAxis = [&](SecurityColumn column, const QString& title, const QColor& grid) {
        auto* axis = new QCategoryAxis();
        styleAxis(axis, title);
        // Labels sit on their values rather than between them, so each position number lands
        // exactly on its security value.
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setRange(0, highestSecurityShown);
        // Each label is placed at that position's security value in the given column, so the two
        // top axes differ only where the columns do.
        for (int position = 1; position <= sliderPositions; ++position)
            axis->append(QString::number(position), securityLevel(position, column));
        QPen pen(grid);
        pen.setStyle(Qt::DotLine);
        axis->setGridLinePen(pen);
        axis->setGridLineVisible(true);
        chart->addAxis(axis, Qt::AlignTop);
        return axis;
    };
    QCategoryAxis* usersMenu =
        sliderAxis(SecurityColumn::UsersMenu, "Slider position, leaving by \"Users Menu\" (and at start)",
                   QColor(90, 90, 90));
    QCategoryAxis* systemApplications =
        sliderAxis(SecurityColumn::SystemApplications, "Slider position, leaving by \"System Applications\"",
                   QColor(170, 170, 170));

    // 600 steps over 0 to 12 sample every 0.02, giving 601 points on each curve, both ends
    // included.
    const RateCurves curves = rateCurves(evaluation, highestSecurityShown, 600);
    QLineSeries* acceptance = line("FAR: someone else with the password gets in", acceptanceColour, 2.5);
    QLineSeries* rejection = line("FRR: the genuine user is turned away", rejectionColour, 2.5);
    for (const CurvePoint& point : curves.falseAcceptance)
        acceptance->append(point.x, 100 * point.y);
    for (const CurvePoint& point : curves.falseRejection)
        rejection->append(point.x, 100 * point.y);
    attach(chart, acceptance, x, y);
    attach(chart, rejection, x, y);
    // Kept at the same 0 to 12 as the security axis so the position marks line up with the curves
    // below them.
    usersMenu->setRange(0, highestSecurityShown);
    systemApplications->setRange(0, highestSecurityShown);

    QScatterSeries* usersMenuPoints = points("Slider positions, leaving by \"Users Menu\"",
                                             QColor(255, 255, 255), QScatterSeries::MarkerShapeCircle, 10);
    QScatterSeries* systemPoints = points("Positions 1 to 3, leaving by \"System Applications\"",
                                          QColor(150, 150, 150), QScatterSeries::MarkerShapeRectangle, 9);
    for (const SliderRates& rates : sliderRates(evaluation)) {
        const bool viaUsersMenu = rates.column == SecurityColumn::UsersMenu;
        // A System Applications position whose security value equals the Users Menu value at the
        // same position would only repeat a point already drawn, so it is skipped.
        if (!viaUsersMenu && rates.security == securityLevel(rates.position, SecurityColumn::UsersMenu))
            continue;
        QScatterSeries* target = viaUsersMenu ? usersMenuPoints : systemPoints;
        // Each slider position gives two points at the same x, its mean FAR and its mean FRR, so
        // they lie on the two curves.
        target->append(rates.security, 100 * rates.falseAcceptance.mean);
        target->append(rates.security, 100 * rates.falseRejection.mean);
    }
    attach(chart, usersMenuPoints, x, y);
    attach(chart, systemPoints, x, y);

    Canvas canvas(chart);
    // Right of the crossing, between the falling FRR and the rising FAR.
    canvas.legendAt(QPointF(highestSecurityShown - 0.1, 45), acceptance, Qt::TopRightCorner);
    return plots.add(canvas, "far-frr");
}

} // namespace quillet::eval::drawing
