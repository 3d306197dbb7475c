/*
 * Tracks which control had the focus before the menu bar, and restores a line edit's selection
 * lost on that move.
 */
#include "common/ui/menu_bar_keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

namespace rv {

MenuBarKeys::MenuBarKeys(QMenuBar* menuBar) : QObject(menuBar), m_menuBar(menuBar) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Recorded just when the menu bar gains the focus; other moves leave it unchanged.
        if (now == m_menuBar)
            m_before = old;
    });
}

QWidget* MenuBarKeys::FocusedControl() const {
    QWidget* focused = m_menuBar->window()->focusWidget();
    // Null when that control has since been destroyed, so callers need to check.
    return focused == m_menuBar ? m_before.data() : focused;
}

bool FocusMovesWithinWindow(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason &&
           event.reason() != Qt::MenuBarFocusReason;
}

void KeepSelectionForMenuBar(QLineEdit& box, const QFocusEvent& focusOut) {
    if (focusOut.reason() != Qt::MenuBarFocusReason || !box.hasSelectedText())
        return;
    // Runs after the box has finished its own focus-out handling, and not at all if the box is
    // gone by then.
    QTimer::singleShot(
        0, &box,
        [box = &box, start = box.selectionStart(), length = static_cast<int>(box.selectedText().size())] {
            box->setSelection(start, length);
        });
}

}  // namespace rv
