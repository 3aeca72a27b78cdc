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

// What a window opens against: the frame of the window given, else the available
// area of the primary monitor (an empty rectangle when there is no monitor).
QRect anchorOf(const QWidget* window);

// A window size that comes out whole at the device pixel ratio: a whole number
// of device pixels in each direction, and a multiple of the resize step that Qt
// gives window managers (the ratio rounded), so that a window manager keeps the
// size asked for. The smallest such size from the one given, or the largest up to
// the limit where that is smaller.
QSize wholeSize(const QSize& size, qreal devicePixelRatio, const QSize& limit);
int wholeLength(int length, qreal devicePixelRatio, int limit);

// Moves the window so that its frame is centred on the anchor, or beside it.
void centreWindowOn(QWidget& window, const QRect& anchor);
void placeWindowBeside(QWidget& window, const QRect& anchor);

} // namespace quillet
