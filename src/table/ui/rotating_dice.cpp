#include "table/ui/rotating_dice.h"

#include <QPainter>
#include <array>

namespace rv {
namespace {

// Pip places on a face of side 1, centred on 0.
void DrawPips(QPainter& painter, double side, int face) {
    const double d = side * 0.27;
    static constexpr std::array<std::array<int, 7>, 7> Layout = {{
        {},
        {0, 0, 0, 1, 0, 0, 0},  // 1: centre
        {1, 0, 0, 0, 0, 0, 1},  // 2: corners
        {1, 0, 0, 1, 0, 0, 1},  // 3
        {1, 1, 0, 0, 0, 1, 1},  // 4
        {1, 1, 0, 1, 0, 1, 1},  // 5
        {1, 1, 1, 0, 1, 1, 1},  // 6
    }};
    // Slots: top-left, top-right, mid-left, centre, mid-right, bottom-left, bottom-right.
    static constexpr std::array<std::array<int, 2>, 7> Slots = {
        {{-1, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {1, 1}}};
    for (int slot = 0; slot < 7; ++slot) {
        if (Layout[face][slot])
            painter.drawEllipse(QPointF(Slots[slot][0] * d, Slots[slot][1] * d), side * 0.09, side * 0.09);
    }
}

void DrawDie(QPainter& painter, QPointF centre, double angle, int face, const QColor& body) {
    constexpr double Side = 17;
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    painter.setPen(QPen(body.darker(170), 1));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(-Side / 2, -Side / 2, Side, Side), 3.5, 3.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    DrawPips(painter, Side, face);
    painter.restore();
}

}  // namespace

QPixmap DrawRotatingDiceFrames() {
    QPixmap strip(RotatingDiceFrameWidth * RotatingDiceFrameCount, RotatingDiceFrameHeight);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    static constexpr std::array<int, 4> FacesOne = {5, 3, 6, 2};
    static constexpr std::array<int, 4> FacesTwo = {4, 1, 5, 6};
    for (int k = 0; k < RotatingDiceFrameCount; ++k) {
        const double x = RotatingDiceFrameWidth * k;
        const double turn = 360.0 * k / RotatingDiceFrameCount;
        // The dice turn opposite ways and show a new face every quarter turn.
        DrawDie(painter, QPointF(x + 14, 14), turn, FacesOne[k / 4], QColor(200, 25, 25));
        DrawDie(painter, QPointF(x + 33, 27), -turn, FacesTwo[k / 4], QColor(200, 25, 25));
    }
    return strip;
}

}  // namespace rv
