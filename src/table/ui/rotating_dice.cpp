/*
 * Paints a strip of 16 pictures side by side, each showing two red dice turned one step further.
 * One painter serves the whole strip, and each die is drawn around its own centre with the
 * painter's state saved and restored, so its shift and rotation do not reach the next die.
 */
#include "table/ui/rotating_dice.h"

#include <QPainter>
#include <array>

#include "table/die_pips.h"

namespace rv {
namespace {

// The pips of a face of side `side`, centred on 0.
void DrawPips(QPainter& painter, double side, int face) {
    ForEachPip(face, side * 0.27,
               [&](double dx, double dy) { painter.drawEllipse(QPointF(dx, dy), side * 0.09, side * 0.09); });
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
    // One face for each four frames: k / 4 runs from 0 to 3 for k from 0 to 15, so more frames
    // would need longer arrays.
    static constexpr std::array<int, 4> FacesOne = {5, 3, 6, 2};
    static constexpr std::array<int, 4> FacesTwo = {4, 1, 5, 6};
    for (int k = 0; k < RotatingDiceFrameCount; ++k) {
        const double x = RotatingDiceFrameWidth * k;
        // Each step is 22.5 degrees; the last frame stands at 337.5, so going on to frame 0
        // continues the turn evenly.
        const double turn = 360.0 * k / RotatingDiceFrameCount;
        // The dice turn opposite ways and show a new face every quarter turn.
        DrawDie(painter, QPointF(x + 14, 14), turn, FacesOne[k / 4], QColor(200, 25, 25));
        // A 17 pixel die reaches at most about 12 pixels from its centre, so at any angle it stays
        // inside its 47 by 41 frame.
        DrawDie(painter, QPointF(x + 33, 27), -turn, FacesTwo[k / 4], QColor(200, 25, 25));
    }
    return strip;
}

}  // namespace rv
