#include "desktop/Logo.h"

#include <QPainter>
#include <QSvgRenderer>

// The resource is compiled into a static library, so it is registered by hand,
// outside any namespace as Q_INIT_RESOURCE requires.
static void registerLogoResource() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(quillet);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace quillet {

QPixmap logoPixmap(int logicalSize, qreal devicePixelRatio) {
    registerLogoResource();
    const int side = qRound(logicalSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/quillet/logo.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon logoIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(logoPixmap(size, 1.0));
    return icon;
}

} // namespace quillet
