/*
 * Renders a chart into PNG and SVG bytes without a window. A Canvas puts the chart into a scene of
 * its own at the fixed plot size, so axis values can be mapped to positions. legendAt and label
 * are meant to be called after construction and before png or svg, so they can place the legend
 * and labels in those mapped positions. DrawnPlots collects each named image and records the first
 * one that comes out empty.
 */
#include "eval/plots/PlotCanvas.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace quillet::eval::drawing {

Canvas::Canvas(QChart* chart) : m_chart(chart) {
    m_scene.addItem(chart);
    chart->setGeometry(0, 0, plotWidth, plotHeight);
    // Lets the chart handle the events its new geometry posted. After this, mapToPosition uses the
    // laid-out plot area.
    QApplication::processEvents();
}

void Canvas::legendAt(QPointF value, QAbstractSeries* series, Qt::Corner corner) {
    QLegend* legend = m_chart->legend();
    // A detached legend fills the rectangle it is given column by column; size
    // it for one entry a line, each whole.
    const QFontMetricsF metrics(legend->font());
    constexpr double markerAndSpacing = 40;
    constexpr double lineSpacing = 9;
    constexpr double margins = 20;
    // The height starts at the margins, and each entry adds one text line plus spacing. The width
    // is the widest label plus the marker and margins. For example, three entries 15 pixels high
    // give 20 + 3 × 24 = 92.
    QSizeF size(0, margins);
    for (QLegendMarker* marker : legend->markers()) {
        size.setWidth(
            std::max(size.width(), metrics.horizontalAdvance(marker->label()) + markerAndSpacing + margins));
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

void Canvas::label(const std::vector<PointLabel>& labels) {
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    for (const PointLabel& label : labels) {
        // The box is a child of the chart, so it is drawn with it. Its nearly opaque white keeps
        // the number readable over curves.
        auto* box = new QGraphicsRectItem(m_chart);
        box->setBrush(QColor(255, 255, 255, 220));
        box->setPen(Qt::NoPen);
        auto* item = new QGraphicsSimpleTextItem(label.label, box);
        item->setFont(font);
        // Pads the text by 2 pixels on each side.
        const QRectF bounds = item->boundingRect().adjusted(-2, 0, 2, 0);
        box->setRect(bounds);
        // The box is centred on the mapped point after the offset is added.
        box->setPos(m_chart->mapToPosition(label.value, label.series) + label.offset -
                    QPointF(bounds.width() / 2, bounds.height() / 2));
    }
}

QByteArray Canvas::png() {
    QImage image(plotWidth, plotHeight, QImage::Format_ARGB32);
    // An ARGB image is cleared to white first, so the PNG has no transparent background.
    image.fill(Qt::white);
    draw(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Canvas::svg() {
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

void Canvas::draw(QPaintDevice& device) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Source and target are both the full plot size, so the scene is drawn at scale 1.
    m_scene.render(&painter, QRectF(0, 0, plotWidth, plotHeight), QRectF(0, 0, plotWidth, plotHeight));
}

bool DrawnPlots::add(Canvas& canvas, const std::string& name) {
    // The SVG is drawn only when the PNG succeeded, so at most one error is recorded.
    return keep(name + ".png", canvas.png()) && keep(name + ".svg", canvas.svg());
}

bool DrawnPlots::keep(const std::string& name, const QByteArray& bytes) {
    // Empty bytes are the only failure detected for either format.
    if (bytes.isEmpty()) {
        m_error = name + ": the plot could not be drawn";
        return false;
    }
    m_files.push_back({name, bytes.toStdString()});
    return true;
}

} // namespace quillet::eval::drawing
