/*
 * Draws the replay-sessions chart. It takes the frozen and then the learning evaluation, and for
 * each it draws an FRR and a FAR line, dashed for the frozen one and solid for the learning one.
 * Each line holds one point per session from sessionRates, all at one fixed security value. The
 * lowest and highest session seen across both passes set the x axis afterwards. The legend is
 * anchored to the first series made, the frozen evaluation's FRR, and the result of
 * DrawnPlots::add under replay-sessions is returned.
 */
#include "eval/plots/SessionsPlot.h"

#include "eval/plots/PlotStyle.h"
#include "evaluation/Curves.h"

#include <QValueAxis>

#include <algorithm>

namespace quillet::eval::drawing {

bool drawSessionsPlot(DrawnPlots& plots, const Dataset& dataset, const Evaluation& frozen,
                      const Evaluation& learning) {
    // One threshold, that of the default slider position when leaving by Users Menu, is used for
    // both evaluations so that their lines compare like for like.
    const double security = securityLevel(defaultSliderPosition, SecurityColumn::UsersMenu);
    QChart* chart = newChart("FAR and FRR session by session at slider position " +
                                 std::to_string(defaultSliderPosition) + ", without and with learning",
                             dataText(dataset, frozen) + ", " + trainingText(frozen));
    auto* x = new QValueAxis();
    styleAxis(x, "Session of the log-ins");
    auto* y = new QValueAxis();
    styleAxis(y, "Rate (%)");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    int firstSession = 0;
    int lastSession = 0;
    QLineSeries* first = nullptr;
    for (const Evaluation* evaluation : {&frozen, &learning}) {
        // Addresses are compared rather than contents, so if the same object is passed as both
        // arguments, both passes are drawn as with learning.
        const bool learns = evaluation == &learning;
        const Qt::PenStyle style = learns ? Qt::SolidLine : Qt::DashLine;
        const QString mode = learns ? "with learning (solid)" : "without learning (dashed)";
        QLineSeries* rejection =
            line("FRR, genuine log-ins turned away, " + mode, rejectionColour, 2.5, style);
        QLineSeries* acceptance = line("FAR, impostors let in, " + mode, acceptanceColour, 2.5, style);
        for (const SessionRates& session : sessionRates(*evaluation, security)) {
            rejection->append(session.session, 100 * session.falseRejection.mean);
            acceptance->append(session.session, 100 * session.falseAcceptance.mean);
            // A value of 0 means no session has been seen yet, since parsed sessions start at 1;
            // with sessions 3 to 8 this ends at 3.
            firstSession = firstSession == 0 ? session.session : std::min(firstSession, session.session);
            lastSession = std::max(lastSession, session.session);
        }
        for (QLineSeries* series : {rejection, acceptance}) {
            series->setPointsVisible(true);
            attach(chart, series, x, y);
        }
        if (first == nullptr)
            first = rejection;
    }
    // The range is at least one unit wide: a single session 5 gives 5 to 6 with 2 ticks, and
    // sessions 1 to 8 give 1 to 8 with 8 ticks, one per session.
    x->setRange(firstSession, std::max(lastSession, firstSession + 1));
    x->setTickCount(std::max(lastSession, firstSession + 1) - firstSession + 1);
    x->setLabelFormat("%.0f");
    y->setRange(0, 100);
    y->setTickCount(11);
    y->setLabelFormat("%.0f");
    Canvas canvas(chart);
    // The legend's top-left corner is anchored just right of the first session, at 99 percent.
    canvas.legendAt(QPointF(firstSession + 0.05, 99), first, Qt::TopLeftCorner);
    return plots.add(canvas, "replay-sessions");
}

} // namespace quillet::eval::drawing
