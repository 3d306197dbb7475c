/*
 * Runs the life of a window that follows the game, from its first placing to its closing.
 * setVisible restores the saved size and position before the base class shows the window, and from
 * then on moves and resizes are written back to the same place record. Showing sets the open flag,
 * joins the refresh and updates the figures; closing clears the flag and leaves the refresh. The
 * game, the refresh and the place record are held by reference, so all three must outlive the
 * window.
 */
#include "stats/ui/statistics_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

#include "common/ui/window_placement.h"
#include "game/game.h"
#include "kit/ui/fonts.h"
#include "kit/ui/normal_window_state.h"
#include "table/first_window_places.h"

namespace rv {

StatisticsWindow::StatisticsWindow(Game& game, StatisticsRefresh& refresh, RefreshedWindow slot,
                                   WindowPlace& place, QWidget* table)
    : QWidget(table, Qt::Window), m_game(game), m_refresh(refresh), m_slot(slot), m_place(place) {
    setAttribute(Qt::WA_DeleteOnClose);
}

// Covers a window destroyed without a close event. After a normal close the slot no longer holds
// this window, and Unregister returns without touching it.
StatisticsWindow::~StatisticsWindow() {
    m_refresh.Unregister(m_slot, *this);
}

void StatisticsWindow::SetUpFrame(const char* name, const char* title, double fontPoints) {
    setObjectName(name);
    setWindowTitle(title);
    // Qt hides a widget whose window flags change, so the frame is set up before the window is
    // first shown.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ArialFont(fontPoints));
    // Framed without minimise and maximise boxes: where a window manager draws them all the same, the
    // window stays in view, as no task bar lists it.
    KeepWindowStateNormal(*this);
}

PrintAndHelpMenus StatisticsWindow::SetUpSurfaceFrame(const char* name, const char* title, double fontPoints,
                                                      int helpId, std::function<void()> print) {
    SetUpFrame(name, title, fontPoints);
    const PrintAndHelpMenus menus = MakePrintAndHelpMenus(this);
    connect(menus.Help, &QAction::triggered, this, [this, helpId] { m_game.Ports.Help.ShowTopic(helpId); });
    connect(menus.Print, &QAction::triggered, this, std::move(print));
    return menus;
}

void StatisticsWindow::PlaceSurface(QWidget& surface, const PrintAndHelpMenus& menus, int width, int height) {
    const int menuHeight = menus.MenuBar->sizeHint().height();
    menus.MenuBar->setGeometry(0, 0, width, menuHeight);
    surface.setGeometry(0, menuHeight, width, height);
    setFixedSize(width, menuHeight + height);
}

void StatisticsWindow::setVisible(bool visible) {
    if (visible && !m_placed) {
        m_placed = true;
        RestoreFormSize(*this, m_place.Height, m_place.Width);
        // A window shown for the first time opens beside the table, where it hides none of the
        // table's title bar, menus and status strip; from then on where the player left it.
        const int step = FirstPlaceStep(m_game.State.Windows, m_place);
        // A place saved earlier, a negative step or a missing table window each lead to the other
        // branch, which works from the stored coordinates.
        if (NeverPlaced(m_place) && step >= 0 && parentWidget() != nullptr)
            PlaceBesideTable(*this, *parentWidget(), step, m_place.Left, m_place.Top);
        else
            KeepFormOnScreen(*this, m_place.Left, m_place.Top);
    }
    QWidget::setVisible(visible);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_place.Open = true;
    m_refresh.Register(m_slot, *this);
    Activated();
}

void StatisticsWindow::closeEvent(QCloseEvent* event) {
    // Recorded while the window is still visible, since RememberPlace ignores a hidden one.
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
    // This event comes both when the window gains and when it loses activation; only the gain
    // updates the figures.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activated();
}

void StatisticsWindow::Activated() {
    UpdateAfterRolls();
}

void StatisticsWindow::RememberPlace() {
    if (!isVisible())
        return;
    RememberFormPlace(*this, m_place.Left, m_place.Top);
    RememberFormSize(*this, m_place.Height, m_place.Width);
}

}  // namespace rv
