#include "stats/ui/statistics_windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QWindow>

#include "kit/ui/normal_window_state.h"

namespace rv {

QWidget* StatisticsWindows::Show(SavedWindow window) {
    // The hourglass while the window is made and comes up.
    struct WaitCursor {
        WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    } waiting;
    QPointer<QWidget>& kept = m_windows[static_cast<size_t>(window)];
    if (kept.isNull())
        kept = m_make(window, *this);
    if (kept.isNull())
        return nullptr;
    // Asked for again, a window the player minimised comes back as it was before: show() alone
    // leaves a minimised window out of sight.
    if (kept->isMinimized())
        kept->setWindowState(kept->windowState() & ~Qt::WindowMinimized);
    kept->setAttribute(Qt::WA_ShowWithoutActivating, !m_shownWindowsTakeKeys);
    kept->show();
    kept->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (m_shownWindowsTakeKeys) {
        kept->raise();
        kept->activateWindow();
    }
    return kept;
}

void StatisticsWindows::ShowModal(SavedWindow window, QWidget& over,
                                  const std::function<void(QWidget&)>& prepare) {
    QPointer<QWidget>& kept = m_windows[static_cast<size_t>(window)];
    if (!kept.isNull()) {
        kept->close();
        delete kept.data();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    kept = m_make(window, *this);
    QApplication::restoreOverrideCursor();
    if (kept.isNull())
        return;
    kept->setWindowModality(Qt::ApplicationModal);
    // Minimised, a modal window would leave the program waiting on a window the player cannot see.
    KeepWindowStateNormal(*kept, Qt::WindowMinimized);
    if (prepare)
        prepare(*kept);
    // A window manager keeps a dialog above the window it belongs to: shown modal, the window is a
    // dialog of the window it blocks, so that a click on that one, or on the table under both, cannot
    // bury it.
    kept->setWindowFlags((kept->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    kept->winId();
    if (QWindow* owner = over.window()->windowHandle())
        kept->windowHandle()->setTransientParent(owner);
    // The window deletes itself when it closes, which ends the wait.
    QEventLoop closed;
    QObject::connect(kept.data(), &QObject::destroyed, &closed, &QEventLoop::quit);
    kept->show();
    kept->raise();
    kept->activateWindow();
    closed.exec();
}

QWidget* StatisticsWindows::Find(SavedWindow window) const {
    return m_windows[static_cast<size_t>(window)].data();
}

}  // namespace rv
