#include "kit/ui/list_wheel.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace rv {

void ListWheel::Attach(QWidget& list, QScrollBar& bar, QRect area, int lineSteps) {
    auto* wheel = new ListWheel(bar, area, lineSteps);
    list.installEventFilter(wheel);
    bar.installEventFilter(wheel);
}

ListWheel::ListWheel(QScrollBar& bar, QRect area, int lineSteps)
    : QObject(&bar), m_bar(bar), m_area(area), m_lineSteps(lineSteps) {}

bool ListWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !m_bar.isVisible() || !m_bar.isEnabled())
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (watched != &m_bar && !m_area.isNull() && !m_area.contains(wheel->position().toPoint()))
        return false;
    // The bar's own wheel handling would move its thumb by its own measure, which a list that reads
    // the bar's arrow steps would not follow: the bar never sees the wheel.
    wheel->accept();
    const int perNotch =
        std::clamp(QApplication::wheelScrollLines() * m_lineSteps, 1, std::max(1, m_bar.pageStep()));
    const int steps = m_steps.Turn(wheel->angleDelta().y(), perNotch);
    const auto arrow =
        steps > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
    for (int i = 0; i < std::abs(steps); ++i)
        m_bar.triggerAction(arrow);
    return true;
}

}  // namespace rv
