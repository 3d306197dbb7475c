/*
 * Paints a green rounded tile with two red dice on it, each measure a fraction of the requested
 * size, so the picture keeps its proportions at any scale.
 */
#include "kit/ui/program_icon.h"

namespace rv {
namespace {

// One die on a face of `side` units whose top left is the painter's origin.
void DrawDie(QPainter& painter, double side, int count, const QColor& body) {
    painter.setPen(QPen(body.darker(180), side / 18));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(0, 0, side, side), side / 5, side / 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Pips sit on a grid of quarters: columns and rows 1, 2 and 3 fall at 0.25, 0.5 and 0.75 of
    // the side.
    const double step = side / 4;
    const double radius = side / 11;
    const auto pip = [&](int column, int row) {
        painter.drawEllipse(QPointF(step * column, step * row), radius, radius);
    };
    if (count == 5) {
        pip(1, 1), pip(3, 1), pip(2, 2), pip(1, 3), pip(3, 3);
    } else if (count == 2) {
        pip(1, 1), pip(3, 3);
    } else if (count == 6) {
        pip(1, 1), pip(1, 2), pip(1, 3), pip(3, 1), pip(3, 2), pip(3, 3);
    } else {
        pip(2, 2);
    }
}

}  // namespace

void DrawTwoDice(QPainter& painter, double size) {
    const double side = size * 0.5;
    painter.save();
    painter.translate(size * 0.40, size * 0.10);
    painter.rotate(18);
    DrawDie(painter, side, 2, QColor(200, 30, 30));
    // Undoes the shift and the tilt, so the second die is placed from the square's own origin;
    // drawn later, it covers part of the tilted one.
    painter.restore();
    painter.save();
    painter.translate(size * 0.10, size * 0.40);
    DrawDie(painter, side, 5, QColor(225, 40, 40));
    painter.restore();
}

QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the corners outside the rounded tile are never
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 70, 20), size / 32.0));
    painter.setBrush(QColor(0, 120, 40));
    painter.drawRoundedRect(QRectF(size * 0.02, size * 0.02, size * 0.96, size * 0.96), size / 6.0,
                            size / 6.0);
    painter.translate(size * 0.06, size * 0.04);
    DrawTwoDice(painter, size * 0.88);
    return image;
}

}  // namespace rv
