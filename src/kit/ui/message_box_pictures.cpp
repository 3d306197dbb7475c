/*
 * Paints the message box pictures on transparent 32 x 32 pixmaps. The information, OK and question
 * pictures share one shaded disc and differ in colour and glyph, while the stop sign and the dice
 * are built from their own shapes. Each call paints a new pixmap, which needs a running
 * QGuiApplication.
 */
#include "kit/ui/message_box_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace rv {
namespace {

constexpr int Size = MessagePictureSize;

// A word is set smaller than a single sign, so that it fits the badge.
void DrawGlyph(QPainter& painter, const QString& glyph) {
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(glyph.size() > 1 ? 13 : 22);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, glyph);
}

QPixmap RoundBadge(const QColor& light, const QColor& dark, const QString& glyph) {
    QPixmap pixmap = BlankMessagePicture();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the disc's centre at (16, 16), so the light seems
    // to fall from that side.
    QRadialGradient gradient(QPointF(12, 10), 22);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    painter.setPen(QPen(dark.darker(130), 1));
    painter.setBrush(gradient);
    // The disc runs from 1.5 to 30.5, which leaves room for its outline inside the picture.
    painter.drawEllipse(QRectF(1.5, 1.5, Size - 3, Size - 3));
    DrawGlyph(painter, glyph);
    return pixmap;
}

// Pips sit on the quarter lines of the face: 18 wide gives a step of 4.5, so columns 1 to 3 lie
// 4.5, 9 and 13.5 from the left. Counts other than 2 and 5 draw nothing. The caller sets pen and
// brush.
void DrawPips(QPainter& painter, const QRectF& face, int count) {
    const double step = face.width() / 4;
    const auto pip = [&](int column, int row) {
        painter.drawEllipse(QPointF(face.left() + step * column, face.top() + step * row), 1.6, 1.6);
    };
    if (count == 5) {
        pip(1, 1), pip(3, 1), pip(2, 2), pip(1, 3), pip(3, 3);
    } else if (count == 2) {
        pip(1, 1), pip(3, 3);
    }
}

}  // namespace

QPixmap BlankMessagePicture() {
    QPixmap pixmap(Size, Size);
    // A new QPixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap InformationPicture() {
    return RoundBadge(QColor(90, 150, 255), QColor(20, 70, 190), "i");
}

QPixmap OkPicture() {
    return RoundBadge(QColor(110, 210, 110), QColor(20, 130, 40), "OK");
}

QPixmap QuestionPicture() {
    return RoundBadge(QColor(90, 150, 255), QColor(20, 70, 190), "?");
}

QPixmap StopPicture() {
    QPixmap pixmap = BlankMessagePicture();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Starting half a step round, at 22.5 degrees, puts flat sides at top, bottom, left and
        // right; the first corner falls near (29.9, 21.7).
        const double angle = (22.5 + 45 * i) * M_PI / 180;
        octagon << QPointF(16 + 15 * std::cos(angle), 16 + 15 * std::sin(angle));
    }
    painter.setPen(QPen(QColor(120, 0, 0), 1));
    painter.setBrush(QColor(210, 20, 20));
    painter.drawPolygon(octagon);
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11, 11), QPointF(21, 21));
    painter.drawLine(QPointF(21, 11), QPointF(11, 21));
    return pixmap;
}

QPixmap FixedMessagePicture() {
    // Two dice, one tilted behind the other: the program's mark.
    QPixmap pixmap = BlankMessagePicture();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(110, 0, 0), 1));
    // The saved state keeps the tilt off the front die, which is drawn second and so covers part
    // of this one.
    painter.save();
    painter.translate(20, 11);
    painter.rotate(18);
    const QRectF back(-9, -9, 18, 18);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRoundedRect(back, 3.5, 3.5);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    DrawPips(painter, back, 2);
    painter.restore();
    const QRectF front(2, 12, 18, 18);
    painter.setPen(QPen(QColor(110, 0, 0), 1));
    painter.setBrush(QColor(225, 40, 40));
    painter.drawRoundedRect(front, 3.5, 3.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    DrawPips(painter, front, 5);
    return pixmap;
}

}  // namespace rv
