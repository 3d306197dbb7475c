/*
 * Hands a widget's painting, mouse, key and focus events to optional functions set from outside. A
 * mouse or key event without a function goes to QWidget's own handling.
 */
#include "kit/ui/drawn_surface.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace rv {

void DrawnSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (Paint)
        Paint(painter);
}

void DrawnSurface::mousePressEvent(QMouseEvent* event) {
    if (Pressed)
        Pressed(*event);
    else
        QWidget::mousePressEvent(event);
}

void DrawnSurface::mouseMoveEvent(QMouseEvent* event) {
    if (Moved)
        Moved(*event);
    else
        QWidget::mouseMoveEvent(event);
}

void DrawnSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (Released)
        Released(*event);
    else
        QWidget::mouseReleaseEvent(event);
}

void DrawnSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    // QWidget's default treats a double click as a press, so without this function the second
    // click reaches Pressed when that is set.
    if (DoubleClicked)
        DoubleClicked();
    else
        QWidget::mouseDoubleClickEvent(event);
}

void DrawnSurface::keyPressEvent(QKeyEvent* event) {
    if (KeyDown)
        KeyDown(*event);
    else
        QWidget::keyPressEvent(event);
}

void DrawnSurface::focusInEvent(QFocusEvent* event) {
    // The base class runs first, so the function is called after its work is done.
    QWidget::focusInEvent(event);
    if (FocusChanged)
        FocusChanged(true, event->reason());
}

void DrawnSurface::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (FocusChanged)
        FocusChanged(false, event->reason());
}

}  // namespace rv
