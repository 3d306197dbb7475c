#include "stats/ui/statistics_windows.h"

#include <QApplication>
#include <QEventLoop>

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
    // A window left minimised comes back when its menu entry is chosen.
    kept->setWindowState(kept->windowState() & ~Qt::WindowMinimized);
    kept->show();
    kept->raise();
    kept->activateWindow();
    return kept;
}

void StatisticsWindows::ShowModal(SavedWindow window, const std::function<void(QWidget&)>& prepare) {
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
