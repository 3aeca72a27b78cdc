#pragma once

#include <QIcon>
#include <QPixmap>

namespace quillet {

// Quillet's logo, drawn from its SVG at the size asked for.
QPixmap logoPixmap(int logicalSize, qreal devicePixelRatio);
// The logo as the windows' icon, in the usual icon sizes.
QIcon logoIcon();

} // namespace quillet
