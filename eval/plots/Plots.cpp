#include "eval/plots/Plots.h"

#include "evaluation/Curves.h"
#include "platform/QtTextFiles.h"

#include <QApplication>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillet::eval {

namespace {

constexpr int plotWidth = 1200;
constexpr int plotHeight = 760;

const QColor acceptanceColour(200, 40, 40);
const QColor rejectionColour(30, 90, 200);
const QColor detectorColours[] = {QColor(20, 20, 20), QColor(30, 140, 60), QColor(230, 120, 0),
                                  QColor(120, 60, 170), QColor(0, 150, 160)};

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

QString percent(double rate) {
    return QString::number(100 * rate, 'g', 4);
}

std::string subjectsText(const Evaluation& evaluation) {
    return std::to_string(evaluation.subjects.size()) + " subjects";
}

std::string trainingText(const Evaluation& evaluation) {
    return "trained on " +
           selectionDescription(evaluation.protocol.training, std::to_string(evaluation.tries));
}

QFont titleFont() {
    QFont font;
    font.setPointSize(14);
    font.setBold(true);
    return font;
}

QFont axisTitleFont() {
    QFont font;
    font.setPointSize(11);
    return font;
}

// A chart with a title and, below it in smaller type, what was measured on which data.
QChart* newChart(const std::string& title, const std::string& subtitle) {
    auto* chart = new QChart();
    chart->setTitle("<b>" + text(title).toHtmlEscaped() + "</b><br><span style=\"font-size: 11pt\">" +
                    text(subtitle).toHtmlEscaped() + "</span>");
    chart->setTitleFont(titleFont());
    QFont legendFont;
    legendFont.setPointSize(10);
    chart->legend()->setFont(legendFont);
    // The legend sits inside the plot, where the curves leave room (see Canvas::legendAt).
    chart->legend()->setAlignment(Qt::AlignLeft); // one entry a line
    chart->legend()->detachFromChart();
    chart->legend()->setBackgroundVisible(true);
    chart->legend()->setBrush(QColor(255, 255, 255, 235));
    chart->legend()->setPen(QPen(QColor(170, 170, 170)));
    chart->setBackgroundBrush(Qt::white);
    return chart;
}

std::string dataText(const Dataset& dataset, const Evaluation& evaluation) {
    const std::string name = dataset.format == DataFormat::Benchmark
                                 ? "CMU keystroke benchmark"
                                 : dataset.fileName.substr(dataset.fileName.find_last_of('/') + 1);
    return name + ", " + subjectsText(evaluation) + ", mean over the subjects";
}

void styleAxis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setTitleFont(axisTitleFont());
    QFont labels;
    labels.setPointSize(10);
    axis->setLabelsFont(labels);
}

QLineSeries* line(const QString& name, const QColor& colour, double width,
                  Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries();
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    series->setPen(pen);
    return series;
}

QScatterSeries* points(const QString& name, const QColor& colour, QScatterSeries::MarkerShape shape,
                       double size) {
    auto* series = new QScatterSeries();
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(colour);
    series->setBorderColor(Qt::black);
    return series;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// A label drawn beside a point of the plot, once the chart has its geometry.
struct PointLabel {
    QPointF value;
    QString label;
    QAbstractSeries* series;
    QPointF offset;
};

// A chart laid out in a scene of its own, drawn into images without any window.
class Canvas {
public:
    explicit Canvas(QChart* chart) : m_chart(chart) {
        m_scene.addItem(chart);
        chart->setGeometry(0, 0, plotWidth, plotHeight);
        QApplication::processEvents();
    }

    // Puts the legend's corner at a point given in the values of the axes.
    void legendAt(QPointF value, QAbstractSeries* series, Qt::Corner corner) {
        QLegend* legend = m_chart->legend();
        // A detached legend fills the rectangle it is given column by column; size
        // it for one entry a line, each whole.
        const QFontMetricsF metrics(legend->font());
        constexpr double markerAndSpacing = 40;
        constexpr double lineSpacing = 9;
        constexpr double margins = 20;
        QSizeF size(0, margins);
        for (QLegendMarker* marker : legend->markers()) {
            size.setWidth(std::max(size.width(),
                                   metrics.horizontalAdvance(marker->label()) + markerAndSpacing + margins));
            size.rheight() += metrics.height() + lineSpacing;
        }
        QPointF at = m_chart->mapToPosition(value, series);
        if (corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner)
            at.rx() -= size.width();
        if (corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner)
            at.ry() -= size.height();
        legend->setGeometry(QRectF(at, size));
        legend->update();
    }

    void label(const std::vector<PointLabel>& labels) {
        QFont font;
        font.setPointSize(10);
        font.setBold(true);
        for (const PointLabel& label : labels) {
            auto* box = new QGraphicsRectItem(m_chart);
            box->setBrush(QColor(255, 255, 255, 220));
            box->setPen(Qt::NoPen);
            auto* item = new QGraphicsSimpleTextItem(label.label, box);
            item->setFont(font);
            const QRectF bounds = item->boundingRect().adjusted(-2, 0, 2, 0);
            box->setRect(bounds);
            box->setPos(m_chart->mapToPosition(label.value, label.series) + label.offset -
                        QPointF(bounds.width() / 2, bounds.height() / 2));
        }
    }

    QByteArray png() {
        QImage image(plotWidth, plotHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        draw(image);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QByteArray svg() {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(plotWidth, plotHeight));
        generator.setViewBox(QRect(0, 0, plotWidth, plotHeight));
        generator.setTitle(m_chart->title());
        draw(generator);
        return bytes;
    }

private:
    void draw(QPaintDevice& device) {
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        m_scene.render(&painter, QRectF(0, 0, plotWidth, plotHeight), QRectF(0, 0, plotWidth, plotHeight));
    }

    QGraphicsScene m_scene;
    QChart* m_chart;
};

// The plots drawn so far, each as PNG and SVG, held in memory until all are drawn.
class DrawnPlots {
public:
    bool add(Canvas& canvas, const std::string& name) {
        return keep(name + ".png", canvas.png()) && keep(name + ".svg", canvas.svg());
    }

    std::vector<PlotFile>& files() { return m_files; }
    const std::string& error() const { return m_error; }

private:
    bool keep(const std::string& name, const QByteArray& bytes) {
        if (bytes.isEmpty()) {
            m_error = name + ": the plot could not be drawn";
            return false;
        }
        m_files.push_back({name, bytes.toStdString()});
        return true;
    }

    std::vector<PlotFile> m_files;
    std::string m_error;
};

constexpr double highestSecurityShown = 12;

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
    y->setTickCount(11);
    y->setLabelFormat("%.0f");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // The slider positions along the top, one axis for each of the screen's two exits.
    const auto sliderAxis = [&](SecurityColumn column, const QString& title, const QColor& grid) {
        auto* axis = new QCategoryAxis();
        styleAxis(axis, title);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setRange(0, highestSecurityShown);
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

    const RateCurves curves = rateCurves(evaluation, highestSecurityShown, 600);
    QLineSeries* acceptance = line("FAR: someone else with the password gets in", acceptanceColour, 2.5);
    QLineSeries* rejection = line("FRR: the genuine user is turned away", rejectionColour, 2.5);
    for (const CurvePoint& point : curves.falseAcceptance)
        acceptance->append(point.x, 100 * point.y);
    for (const CurvePoint& point : curves.falseRejection)
        rejection->append(point.x, 100 * point.y);
    attach(chart, acceptance, x, y);
    attach(chart, rejection, x, y);
    usersMenu->setRange(0, highestSecurityShown);
    systemApplications->setRange(0, highestSecurityShown);

    QScatterSeries* usersMenuPoints = points("Slider positions, leaving by \"Users Menu\"",
                                             QColor(255, 255, 255), QScatterSeries::MarkerShapeCircle, 10);
    QScatterSeries* systemPoints = points("Positions 1 to 3, leaving by \"System Applications\"",
                                          QColor(150, 150, 150), QScatterSeries::MarkerShapeRectangle, 9);
    for (const SliderRates& rates : sliderRates(evaluation)) {
        const bool viaUsersMenu = rates.column == SecurityColumn::UsersMenu;
        if (!viaUsersMenu && rates.security == securityLevel(rates.position, SecurityColumn::UsersMenu))
            continue;
        QScatterSeries* target = viaUsersMenu ? usersMenuPoints : systemPoints;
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
    constexpr double lowest = 0.0005;
    if (acceptance > lowest && acceptance < 1 - lowest && rejection > lowest && rejection < 1 - lowest)
        series->append(probit(acceptance), probit(rejection));
}

std::string detectorTitle(const Dataset& dataset, const DetectorChoice& detector) {
    const std::size_t features = detector.features == FeatureSet::Benchmark
                                     ? dataset.typings.front().benchmarkFeatures.size()
                                     : static_cast<std::size_t>(2 * dataset.intervalCount);
    return detectorName(detector.kind) + " (" + featureSetName(detector.features) + " features, " +
           std::to_string(features) + ")";
}

bool drawDetPlot(DrawnPlots& plots, const Dataset& dataset, const Evaluation& evaluation) {
    QChart* chart = newChart("DET curves: genuine users turned away against others let in",
                             dataText(dataset, evaluation) + ", " + trainingText(evaluation));
    QCategoryAxis* x = probitAxis("False acceptance rate, FAR (%, probit scale)");
    QCategoryAxis* y = probitAxis("False rejection rate, FRR (%, probit scale)");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    for (std::size_t detector = 0; detector < evaluation.detectors.size(); ++detector) {
        const DetectorChoice& choice = evaluation.detectors[detector];
        const std::string eer =
            QString::number(equalErrorRates(evaluation, detector).mean, 'f', 3).toStdString();
        QLineSeries* series =
            line(text(detectorTitle(dataset, choice) + ": EER " + eer),
                 detectorColours[detector % std::size(detectorColours)], detector == 0 ? 3 : 2,
                 choice.features == FeatureSet::Benchmark ? Qt::DashLine : Qt::SolidLine);
        for (const CurvePoint& point : detCurve(evaluation, detector, 1500))
            appendProbit(series, point.x, point.y);
        attach(chart, series, x, y);
    }
    QLineSeries* equal = line("FAR = FRR", QColor(160, 160, 160), 1, Qt::DotLine);
    equal->append(probit(detTicks[0]), probit(detTicks[0]));
    const double top = probit(detTicks[std::size(detTicks) - 1]);
    equal->append(top, top);
    attach(chart, equal, x, y);

    QScatterSeries* positions = points("Quillet's slider positions (leaving by \"Users Menu\")",
                                       QColor(255, 220, 0), QScatterSeries::MarkerShapeCircle, 11);
    std::vector<PointLabel> labels;
    for (const SliderRates& rates : sliderRates(evaluation)) {
        if (rates.column != SecurityColumn::UsersMenu)
            continue;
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
    return plots.add(canvas, "det");
}

bool drawSweepPlot(DrawnPlots& plots, const Dataset& dataset, const std::vector<Evaluation>& sweep) {
    const Evaluation& first = sweep.front();
    QChart* chart =
        newChart("Equal-error rate against the number of training typings (the program's Tries)",
                 dataText(dataset, first) + ", trained on " + selectionDescription(first.protocol.training));
    auto* x = new QValueAxis();
    styleAxis(x, "N, training typings of each subject (Tries)");
    x->setRange(sweep.front().tries, sweep.back().tries);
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
        const QColor colour = detectorColours[detector % std::size(detectorColours)];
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
    const double top = std::ceil(highest / 10) * 10;
    QLineSeries* defaultTries =
        line("N = " + QString::number(triesSetting.defaultValue) + ", the program's default Tries",
             QColor(120, 120, 120), 1.5, Qt::DotLine);
    defaultTries->append(triesSetting.defaultValue, 0);
    defaultTries->append(triesSetting.defaultValue, top);
    attach(chart, defaultTries, x, y);
    y->setRange(0, top);
    y->setTickCount(static_cast<int>(std::ceil(highest / 10)) + 1);
    y->setLabelFormat("%.0f");
    Canvas canvas(chart);
    canvas.legendAt(QPointF(first.tries + 0.1, 1), any, Qt::BottomLeftCorner);
    return plots.add(canvas, "eer-by-tries");
}

bool drawSessionsPlot(DrawnPlots& plots, const Dataset& dataset, const Evaluation& frozen,
                      const Evaluation& learning) {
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
        const bool learns = evaluation == &learning;
        const Qt::PenStyle style = learns ? Qt::SolidLine : Qt::DashLine;
        const QString mode = learns ? "with learning (solid)" : "without learning (dashed)";
        QLineSeries* rejection =
            line("FRR, genuine log-ins turned away, " + mode, rejectionColour, 2.5, style);
        QLineSeries* acceptance = line("FAR, impostors let in, " + mode, acceptanceColour, 2.5, style);
        for (const SessionRates& session : sessionRates(*evaluation, security)) {
            rejection->append(session.session, 100 * session.falseRejection.mean);
            acceptance->append(session.session, 100 * session.falseAcceptance.mean);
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
    x->setRange(firstSession, std::max(lastSession, firstSession + 1));
    x->setTickCount(std::max(lastSession, firstSession + 1) - firstSession + 1);
    x->setLabelFormat("%.0f");
    y->setRange(0, 100);
    y->setTickCount(11);
    y->setLabelFormat("%.0f");
    Canvas canvas(chart);
    canvas.legendAt(QPointF(firstSession + 0.05, 99), first, Qt::TopLeftCorner);
    return plots.add(canvas, "replay-sessions");
}

} // namespace

Result<std::vector<PlotFile>> drawPlots(const Dataset& dataset, const Evaluation& evaluation,
                                        const std::vector<Evaluation>& sweep) {
    DrawnPlots plots;
    if (!drawRatesPlot(plots, dataset, evaluation) || !drawDetPlot(plots, dataset, evaluation) ||
        (!sweep.empty() && !drawSweepPlot(plots, dataset, sweep)))
        return Result<std::vector<PlotFile>>::failure(plots.error());
    return std::move(plots.files());
}

Result<std::vector<PlotFile>> drawReplayPlot(const Dataset& dataset, const Evaluation& frozen,
                                             const Evaluation& learning) {
    DrawnPlots plots;
    if (!drawSessionsPlot(plots, dataset, frozen, learning))
        return Result<std::vector<PlotFile>>::failure(plots.error());
    return std::move(plots.files());
}

std::optional<std::string> preparePlotFolder(const std::string& folder) {
    if (!QDir().mkpath(text(folder)))
        return folder + ": the folder cannot be made";
    if (!QFileInfo(text(folder)).isWritable())
        return folder + ": the folder cannot be written";
    return std::nullopt;
}

Result<std::vector<std::string>> writePlots(const std::string& folder, const std::vector<PlotFile>& plots) {
    std::vector<std::string> written;
    QtTextFiles files;
    for (const PlotFile& plot : plots) {
        const std::string path = QDir(text(folder)).filePath(text(plot.name)).toStdString();
        const TextFiles::WriteResult result = files.replace(path, plot.bytes);
        if (!result.ok) {
            std::string wasWritten;
            for (const std::string& earlier : written)
                wasWritten += (wasWritten.empty() ? "" : ", ") + earlier;
            return Result<std::vector<std::string>>::failure(
                path + ": cannot be written: " + result.error +
                (written.empty() ? "; no plot was written" : "; written before it: " + wasWritten));
        }
        written.push_back(path);
    }
    return written;
}

} // namespace quillet::eval
