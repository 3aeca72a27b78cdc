/*
 * Works out where a window's frame goes, relative to an anchor rectangle inside a monitor's
 * available area, and picks window lengths that come out whole at a device pixel ratio. within,
 * centredOn, beside, roomBeside and wholeLength use rectangles and numbers only.
 * availableAreaAround and anchorOf ask QGuiApplication about monitors. centreWindowOn and
 * placeWindowBeside join the two and move the widget to the top-left corner of the computed frame,
 * with within applied last.
 */
#include "desktop/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quillet {

namespace {

// Kept between a window and the one it opens beside.
constexpr int gap = 12;

// Moves the frame without resizing it. QRect's right and bottom are inclusive, hence the +1. The
// min keeps the far edge inside, and the max then wins for a frame larger than the area. Example:
// area 0..1919, frame 800 wide at left 1500 gives min(1500, 1120) = 1120.
QRect within(QRect frame, const QRect& available) {
    frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    return frame;
}

// Whether a length in logical pixels is a whole number of device pixels and of resize steps.
bool isWhole(int length, qreal devicePixelRatio) {
    // Example: ratio 1.5 gives step 2, so length 102 (153 device pixels) is refused for being odd
    // and 104 (156) is accepted. The 1e-6 allows for rounding error in the product.
    const qreal device = length * devicePixelRatio;
    const qreal rounded = std::round(device);
    // Kept at least 1 so that a ratio below 0.5 cannot make the modulo divide by zero.
    const auto step = static_cast<qint64>(std::max<qreal>(1, std::round(devicePixelRatio)));
    return std::abs(device - rounded) < 1e-6 && static_cast<qint64>(rounded) % step == 0;
}

} // namespace

// Searches up from length to the limit, at most 64 steps, and then down from the smaller of length
// and limit, never below 1. Example: ratio 1.5, length 101 gives 101 (151.5), 102 (odd), 103
// (154.5), 104 (yes) = 104. When the limit is below length, the upward loop never runs.
int wholeLength(int length, qreal devicePixelRatio, int limit) {
    // A whole length comes at least every 64 pixels for the ratios of eighths and tenths.
    constexpr int search = 64;
    for (int candidate = length; candidate <= std::min(limit, length + search); ++candidate) {
        if (isWhole(candidate, devicePixelRatio))
            return candidate;
    }
    const int largest = std::min(length, limit);
    for (int candidate = largest; candidate >= std::max(1, largest - search); --candidate) {
        if (isWhole(candidate, devicePixelRatio))
            return candidate;
    }
    return largest;
}

// Each direction is chosen independently against its own limit.
QSize wholeSize(const QSize& size, qreal devicePixelRatio, const QSize& limit) {
    return {wholeLength(size.width(), devicePixelRatio, limit.width()),
            wholeLength(size.height(), devicePixelRatio, limit.height())};
}

QRect centredOn(const QSize& frame, const QRect& anchor, const QRect& available) {
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(anchor.center());
    return within(placed, available);
}

// The right-hand frame starts one gap past the anchor's inclusive right edge, level with its top.
// within still clamps it vertically.
QRect beside(const QSize& frame, const QRect& anchor, const QRect& available) {
    const QRect right(QPoint(anchor.right() + 1 + gap, anchor.top()), frame);
    if (right.right() <= available.right())
        return within(right, available);
    const QRect left(QPoint(anchor.left() - gap - frame.width(), anchor.top()), frame);
    if (left.left() >= available.left())
        return within(left, available);
    return centredOn(frame, anchor, available);
}

// Negative when the anchor leaves less than a gap on both sides.
int roomBeside(const QRect& anchor, const QRect& available) {
    return std::max(available.right() - anchor.right() - gap, anchor.left() - available.left() - gap);
}

QRect availableAreaAround(const QRect& anchor) {
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // With no monitor at all, the anchor itself serves as the area.
    return screen != nullptr ? screen->availableGeometry() : anchor;
}

QRect anchorOf(const QWidget* window) {
    if (window != nullptr)
        return window->frameGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->availableGeometry() : QRect();
}

void centreWindowOn(QWidget& window, const QRect& anchor) {
    window.move(centredOn(window.frameGeometry().size(), anchor, availableAreaAround(anchor)).topLeft());
}

void placeWindowBeside(QWidget& window, const QRect& anchor) {
    window.move(beside(window.frameGeometry().size(), anchor, availableAreaAround(anchor)).topLeft());
}

} // namespace quillet
