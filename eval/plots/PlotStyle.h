#pragma once

#include "evaluation/Evaluation.h"

#include <QChart>
#include <QColor>
#include <QLineSeries>
#include <QScatterSeries>
#include <QString>

#include <cstddef>
#include <string>

// The look that every plot shares: its title, axes, series and colours, and the
// texts that say what was measured on which data.
namespace quillet::eval::drawing {

inline const QColor acceptanceColour(200, 40, 40);
inline const QColor rejectionColour(30, 90, 200);
// The colour of each detector's curve, the same in every plot.
QColor detectorColour(std::size_t detector);

QString text(const std::string& value);
QString percent(double rate);

// A chart with a title and, below it in smaller type, what was measured on which data.
QChart* newChart(const std::string& title, const std::string& subtitle);
void styleAxis(QAbstractAxis* axis, const QString& title);
QLineSeries* line(const QString& name, const QColor& colour, double width,
                  Qt::PenStyle style = Qt::SolidLine);
QScatterSeries* points(const QString& name, const QColor& colour, QScatterSeries::MarkerShape shape,
                       double size);
void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y);

// The data set, its subjects and how the rates were averaged.
std::string dataText(const Dataset& dataset, const Evaluation& evaluation);
std::string trainingText(const Evaluation& evaluation);
std::string detectorTitle(const Dataset& dataset, const DetectorChoice& detector);

} // namespace quillet::eval::drawing
