// The font of the program's own windows: the dialog font their twips
// layouts were drawn for (Arial 8.25 points; on Linux the metric-compatible
// Liberation Sans stands in). Controls with a font of their own keep it.
#pragma once

#include <QFont>

namespace vanto::shell {

inline QFont formFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

} // namespace vanto::shell
