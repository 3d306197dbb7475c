#pragma once

#include <QObject>
#include <QRect>

#include "kit/wheel_steps.h"

class QScrollBar;
class QWidget;

namespace rv {

// The mouse wheel over a drawn list and over its scroll bar: each step of a turn is a press of the
// bar's arrow, so the list and the thumb move together exactly as the arrows move them, up to the
// ends of the bar. A notch makes the desktop's number of wheel lines, never more than a page.
class ListWheel : public QObject {
public:
    // Turns the wheel over `list` (only over `area` of it, when one is given, in the list's own
    // coordinates) and over `bar` into `bar`'s arrow steps, `lineSteps` of them for each of the
    // desktop's wheel lines (a surface scrolled by the pixel takes more than one). The handling
    // belongs to the bar and goes with it.
    static void Attach(QWidget& list, QScrollBar& bar, QRect area = {}, int lineSteps = 1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListWheel(QScrollBar& bar, QRect area, int lineSteps);

    QScrollBar& m_bar;
    QRect m_area;
    int m_lineSteps;
    WheelSteps m_steps;
};

}  // namespace rv
