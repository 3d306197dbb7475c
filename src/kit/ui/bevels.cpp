/*
 * Paints the line lists that kit/form_geometry computes for bevels and window borders, in the
 * painter's own coordinates.
 */
#include "kit/ui/bevels.h"

#include <QPainter>
#include <QWidget>

namespace rv {

void DrawFrameLines(QPainter& painter, const std::vector<FrameLine>& lines) {
    // List order matters: where lines share a corner pixel, the later colour stays.
    for (const FrameLine& line : lines) {
        painter.setPen(QColor(line.Color.Red, line.Color.Green, line.Color.Blue));
        painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
    }
}

void DrawBevelBox(QPainter& painter, bool raised, int thickness, int left, int width, int top, int height) {
    DrawFrameLines(painter, BevelBoxLines(raised, thickness, left, width, top, height));
}

void DrawFormBorder3D(QPainter& painter, const QWidget& window) {
    DrawFrameLines(painter, FormBorder3DLines(window.width(), window.height()));
}

}  // namespace rv
