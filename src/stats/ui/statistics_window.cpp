#include "stats/ui/statistics_window.h"

#include <QCloseEvent>

#include "common/ui/window_helpers.h"
#include "common/window_geometry.h"

namespace rv {

StatisticsWindow::StatisticsWindow(Game& game, StatisticsRefresh& refresh, RefreshedWindow slot,
                                   WindowPlace& place, QWidget* table)
    : QWidget(table, Qt::Window), m_game(game), m_refresh(refresh), m_slot(slot), m_place(place) {
    setAttribute(Qt::WA_DeleteOnClose);
}

StatisticsWindow::~StatisticsWindow() {
    m_refresh.Unregister(m_slot, *this);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        // Moving the window remembers its place and its present size: the saved size is read first.
        const float savedWidth = m_place.Width;
        const float savedHeight = m_place.Height;
        // A saved place of 0, 0 is a window never moved: it keeps the place the system gives it.
        if (m_place.Left != 0 || m_place.Top != 0) {
            double left = m_place.Left;
            double top = m_place.Top;
            move(static_cast<int>(left / TwipsPerPixel), static_cast<int>(top / TwipsPerPixel));
            KeepFormOnScreen(*this, left, top);
            m_place.Left = static_cast<float>(left);
            m_place.Top = static_cast<float>(top);
        }
        // A window the player can size comes back at its saved size. The size kept is the window's
        // inside: its frame is not known yet when it is first shown on every system, and a frame
        // counted on one side only would make the window grow each time it is opened again.
        if (minimumSize() != maximumSize() && savedWidth > 0 && savedHeight > 0)
            resize(static_cast<int>(savedWidth / TwipsPerPixel),
                   static_cast<int>(savedHeight / TwipsPerPixel));
    }
    m_place.Open = true;
    m_refresh.Register(m_slot, *this);
    Activated();
}

void StatisticsWindow::closeEvent(QCloseEvent* event) {
    RememberPlace();
    m_place.Open = false;
    m_refresh.Unregister(m_slot, *this);
    QWidget::closeEvent(event);
}

void StatisticsWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_placed)
        RememberPlace();
}

void StatisticsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_placed)
        RememberPlace();
}

void StatisticsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activated();
}

void StatisticsWindow::Activated() {
    UpdateAfterRolls();
}

void StatisticsWindow::RememberPlace() {
    if (isMinimized() || isMaximized() || !isVisible())
        return;
    const QRect frame = frameGeometry();
    m_place.Left = static_cast<float>(frame.x() * TwipsPerPixel);
    m_place.Top = static_cast<float>(frame.y() * TwipsPerPixel);
    m_place.Width = static_cast<float>(width() * TwipsPerPixel);
    m_place.Height = static_cast<float>(height() * TwipsPerPixel);
}

}  // namespace rv
