/*
 * Draws a small push button and turns a left-button or key press, followed by its matching
 * release, into one call of OnAction. The press handlers record in m_press what holds the button
 * down, and the release handlers act only when that same holder lets go, so a second input during
 * a press changes nothing. SetPressed is the one path that changes this state after construction,
 * and it requests the repaint that paintEvent answers by reading m_press and the focus.
 */
#include "logs/ui/graph_picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "kit/ui/bevels.h"

namespace rv {
namespace {

constexpr int ImageSize = 20;
// The button's widget holds the image and the focus frame one pixel around it.
constexpr int Margin = 1;

// Return and the keypad's Enter are separate key codes in Qt.
bool IsPressKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

GraphPictureButton::GraphPictureButton(Glyph glyph, QWidget* parent) : QWidget(parent), m_glyph(glyph) {
    setFixedSize(ImageSize + 2 * Margin, ImageSize + 2 * Margin);
    setFocusPolicy(Qt::StrongFocus);
}

// The default key of 0 clears m_pressKey whenever the press is not a key's.
void GraphPictureButton::SetPressed(Press press, int key) {
    m_press = press;
    m_pressKey = key;
    update();
}

void GraphPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect image(Margin, Margin, ImageSize, ImageSize);
    painter.fillRect(image, QColor(0xC0, 0xC0, 0xC0));
    DrawBevelBox(painter, !IsPressed(), 1, image.left() + 1, ImageSize - 2, image.top() + 1, ImageSize - 2);
    if (hasFocus()) {
        painter.setPen(Qt::black);
        // An outlined rectangle covers one pixel more than its size, so 21 by 21 reaches pixels 0
        // to 21, the widget's edge.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    // The glyph shifts a pixel down and right while pressed, as a pushed button's face does.
    const int shift = IsPressed() ? 1 : 0;
    const QPoint centre(Margin + ImageSize / 2 + shift, Margin + ImageSize / 2 + shift);
    // Without a pen a rectangle fills exactly the size given, so the bars are 12 by 3 pixels
    // around the centre at 11, or 12 while pressed.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0x80));
    switch (m_glyph) {
        case Glyph::Larger:
            painter.drawRect(centre.x() - 6, centre.y() - 1, 12, 3);
            painter.drawRect(centre.x() - 1, centre.y() - 6, 3, 12);
            break;
        case Glyph::Smaller:
            painter.drawRect(centre.x() - 6, centre.y() - 1, 12, 3);
            break;
        case Glyph::MoveUp:
            painter.drawPolygon(
                QPolygon({centre + QPoint(-6, 4), centre + QPoint(6, 4), centre + QPoint(0, -5)}));
            break;
        case Glyph::MoveDown:
            painter.drawPolygon(
                QPolygon({centre + QPoint(-6, -4), centre + QPoint(6, -4), centre + QPoint(0, 5)}));
            break;
    }
}

void GraphPictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !IsPressed())
        SetPressed(Press::Mouse);
}

void GraphPictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_press != Press::Mouse)
        return;
    // The press ends before the action runs, so the action finds the button up.
    SetPressed(Press::None);
    const QPoint at = event->position().toPoint();
    const bool inside =
        at.x() >= Margin && at.x() <= Margin + ImageSize && at.y() >= Margin && at.y() <= Margin + ImageSize;
    if (inside && OnAction)
        OnAction();
}

void GraphPictureButton::keyPressEvent(QKeyEvent* event) {
    if (IsPressKey(*event)) {
        if (!event->isAutoRepeat() && !IsPressed())
            SetPressed(Press::Key, event->key());
        return;
    }
    QWidget::keyPressEvent(event);
}

void GraphPictureButton::keyReleaseEvent(QKeyEvent* event) {
    if (IsPressKey(*event)) {
        // A held key can send repeated releases too, which must not run the action. The key must
        // also match: letting go of Enter does not end a press made with Space.
        if (!event->isAutoRepeat() && m_press == Press::Key && event->key() == m_pressKey) {
            SetPressed(Press::None);
            if (OnAction)
                OnAction();
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void GraphPictureButton::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void GraphPictureButton::focusOutEvent(QFocusEvent* event) {
    // A key held down as the focus leaves is released elsewhere: the press is given up.
    if (m_press == Press::Key)
        SetPressed(Press::None);
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace rv
