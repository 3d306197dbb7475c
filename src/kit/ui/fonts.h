#pragma once

#include <QFont>

namespace rv {

// The windows' face. "Arial" resolves to a metric-compatible face (Liberation Sans) where Arial
// itself is not installed, so texts keep their designed widths.
inline QFont ArialFont(double points, bool bold = true) {
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace rv
