/*
 * Sets the look shared by every plot. It provides the fonts, a fixed palette indexed by detector,
 * a chart whose title carries an HTML subtitle and whose legend is detached, and factories for
 * line and scatter series. It also builds the subtitle texts that name the data set, the subject
 * count, the training selection and each detector's feature count. The series and charts are
 * created with new and handed to the caller.
 */
#include "eval/plots/PlotStyle.h"

#include <QAbstractAxis>
#include <QLegend>

#include <iterator>

namespace quillet::eval::drawing {

namespace {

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

std::string subjectsText(const Evaluation& evaluation) {
    return std::to_string(evaluation.subjects.size()) + " subjects";
}

} // namespace

QColor detectorColour(std::size_t detector) {
    static const QColor colours[] = {QColor(20, 20, 20), QColor(30, 140, 60), QColor(230, 120, 0),
                                     QColor(120, 60, 170), QColor(0, 150, 160)};
    // The palette has five colours, which repeat by index. For example, detector 5 gets detector
    // 0's near-black.
    return colours[detector % std::size(colours)];
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

QString percent(double rate) {
    // Four significant digits in general format drop trailing zeros. For example, 0.005 becomes
    // "0.5" and 0.999 becomes "99.9".
    return QString::number(100 * rate, 'g', 4);
}

QChart* newChart(const std::string& title, const std::string& subtitle) {
    auto* chart = new QChart();
    // Title and subtitle are HTML-escaped, so a '<' or '&' in a file name shows as text and does
    // not break the markup.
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

void styleAxis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setTitleFont(axisTitleFont());
    QFont labels;
    labels.setPointSize(10);
    axis->setLabelsFont(labels);
}

QLineSeries* line(const QString& name, const QColor& colour, double width, Qt::PenStyle style) {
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
    // The series is added to the chart before its axes are attached, as Qt Charts requires.
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

std::string dataText(const Dataset& dataset, const Evaluation& evaluation) {
    // For a file, only the part after the last '/' is shown. For example, "data/x.csv" becomes
    // "x.csv". A name with no '/' is kept whole, since npos + 1 wraps to 0.
    const std::string name = dataset.format == DataFormat::Benchmark
                                 ? "CMU keystroke benchmark"
                                 : dataset.fileName.substr(dataset.fileName.find_last_of('/') + 1);
    return name + ", " + subjectsText(evaluation) + ", mean over the subjects";
}

std::string trainingText(const Evaluation& evaluation) {
    // The evaluation's tries is the N of a "first or last N" training selection.
    return "trained on " +
           selectionDescription(evaluation.protocol.training, std::to_string(evaluation.tries));
}

std::string detectorTitle(const Dataset& dataset, const DetectorChoice& detector) {
    // For benchmark features the count is the size of the first typing's benchmark vector, which
    // assumes the data set has typings. For the program's features it is twice the interval count;
    // for example, 10 intervals give 20.
    const std::size_t features = detector.features == FeatureSet::Benchmark
                                     ? dataset.typings.front().benchmarkFeatures.size()
                                     : static_cast<std::size_t>(2 * dataset.intervalCount);
    return detectorName(detector.kind) + " (" + featureSetName(detector.features) + " features, " +
           std::to_string(features) + ")";
}

} // namespace quillet::eval::drawing
