#pragma once

#include <QRect>

class QWidget;

namespace quillet {

// Where windows open: every rectangle is a window's frame, and every result lies
// within the available area of the monitor given (its top-left corner when the
// window is larger than the area).
QRect centredOn(const QSize& frame, const QRect& anchor, const QRect& available);
// To the right of the anchor when there is room, else to its left, else over it.
QRect beside(const QSize& frame, const QRect& anchor, const QRect& available);

// The widest room beside the anchor, to its right or to its left.
int roomBeside(const QRect& anchor, const QRect& available);

// The available area of the monitor that shows the centre of the anchor (the
// primary monitor when none does).
QRect availableAreaAround(const QRect& anchor);

// Moves the window so that its frame is centred on the anchor, or beside it.
void centreWindowOn(QWidget& window, const QRect& anchor);
void placeWindowBeside(QWidget& window, const QRect& anchor);

} // namespace quillet
