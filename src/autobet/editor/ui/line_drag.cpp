// The drag of the script view's selected lines: it starts once the pointer leaves the pressed
// line, scrolls the view on a timer while the pointer is held above or below it, and ends where
// the button is let go: on the view the lines move there, on the open trash can they are deleted.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "autobet/editor/drag_move.h"
#include "autobet/editor/line_bands.h"
#include "autobet/editor/ui/application_clipboard.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/script_view.h"
#include "game/game.h"

namespace rv {

namespace {

// The view scrolls one line a step while a drag holds the pointer above or below it.
constexpr int AutoScrollMilliseconds = 40;

// The room the can takes with its lid open, repainted when the lid moves.
const QRect TrashCanRoom(TrashCanLeft - 6, TrashCanTop - 14, TrashCanWidth + 14, TrashCanHeight + 16);

}  // namespace

void frmAutoBet::ViewDragged(int32_t button, QPointF at, QPointF screen) {
    if (m_lineDrag) {
        DragOver(screen);
        return;
    }
    if (!StartsLineDrag(m_game.State.Script.Store, m_view, button, at.x(), at.y(), picLoggedBets->width(),
                        VScroll1->width()))
        return;
    m_lineDrag = true;
    if (m_autoScroll == nullptr) {
        m_autoScroll = new QTimer(this);
        m_autoScroll->setInterval(AutoScrollMilliseconds);
        connect(m_autoScroll, &QTimer::timeout, this, [this] { AutoScrollWhileDragging(); });
    }
    m_autoScroll->start();
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
    DragOver(screen);
}

void frmAutoBet::DragOver(QPointF screen) {
    m_dragPointer = screen;
    const QPoint at = surface->mapFromGlobal(screen.toPoint());
    const bool over = OverTrashCan(at.x(), at.y());
    if (over != m_trashLidOpen) {
        m_trashLidOpen = over;
        surface->update(TrashCanRoom);
    }
}

void frmAutoBet::AutoScrollWhileDragging() {
    if (!m_lineDrag)
        return;
    const double y = picLoggedBets->mapFromGlobal(m_dragPointer).y();
    const int32_t top = AutoScrollTopLine(m_game.State.Script.Store, m_view, y);
    if (top != m_view.TopLine)
        VScroll1->setValue(top);
}

void frmAutoBet::EndLineDrag() {
    if (!m_lineDrag)
        return;
    m_lineDrag = false;
    m_autoScroll->stop();
    QApplication::restoreOverrideCursor();
    if (m_trashLidOpen) {
        m_trashLidOpen = false;
        surface->update(TrashCanRoom);
    }
}

void frmAutoBet::ViewReleased(QPointF screen) {
    if (!m_lineDrag)
        return;
    DragOver(screen);
    const bool onTrashCan = m_trashLidOpen;
    EndLineDrag();
    const QPoint inView = picLoggedBets->mapFromGlobal(screen.toPoint());
    if (picLoggedBets->rect().contains(inView)) {
        ScriptStore& store = m_game.State.Script.Store;
        ApplicationClipboard system;
        if (!DropLinesOnView(store, m_view, m_clip, system, inView.y()))
            return;
        editor::ComputeLineBands(store);
        ShowLineCount();
        ShowView();
        ShowScriptLabelsAndFlags();
    } else if (onTrashCan) {
        // The view keeps the focus through the drag, so Delete takes the selected lines.
        EditDelete();
    }
}

void frmAutoBet::DrawTrashCan(QPainter& painter) {
    // A 26 x 31 pixel can at (16, 168); its lid swings up from its right edge while it is open.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, m_trashLidOpen);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawRect(19, 176, 20, 22);
    for (int x = 24; x <= 34; x += 5)
        painter.drawLine(x, 179, x, 195);
    painter.setBrush(QColor(192, 192, 192));
    if (m_trashLidOpen) {
        painter.translate(41, 175);
        painter.rotate(60);
        painter.drawRect(-24, -4, 24, 4);
        painter.drawRect(-15, -7, 6, 3);
    } else {
        painter.drawRect(17, 171, 24, 4);
        painter.drawRect(26, 168, 6, 3);
    }
    painter.restore();
}

}  // namespace rv
