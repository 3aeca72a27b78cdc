#pragma once

#include "eval/plots/PlotWriter.h"

#include <QAbstractSeries>
#include <QByteArray>
#include <QChart>
#include <QGraphicsScene>
#include <QPointF>
#include <QString>

#include <string>
#include <vector>

class QPaintDevice;

namespace quillet::eval::drawing {

constexpr int plotWidth = 1200;
constexpr int plotHeight = 760;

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
    explicit Canvas(QChart* chart);

    // Puts the legend's corner at a point given in the values of the axes.
    void legendAt(QPointF value, QAbstractSeries* series, Qt::Corner corner);
    void label(const std::vector<PointLabel>& labels);
    QByteArray png();
    QByteArray svg();

private:
    void draw(QPaintDevice& device);

    QGraphicsScene m_scene;
    QChart* m_chart;
};

// The plots drawn so far, each as PNG and SVG, held in memory until all are drawn.
class DrawnPlots {
public:
    // Returns false, with the error kept, when the canvas could not be drawn.
    bool add(Canvas& canvas, const std::string& name);

    std::vector<PlotFile>& files() { return m_files; }
    const std::string& error() const { return m_error; }

private:
    bool keep(const std::string& name, const QByteArray& bytes);

    std::vector<PlotFile> m_files;
    std::string m_error;
};

} // namespace quillet::eval::drawing
