#include "platform/qt/qt_table_view.h"

#include <QApplication>

namespace rv {

bool QtTableView::IsMinimised() const {
    return m_window && m_window->isMinimized();
}

void QtTableView::RefreshAllWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->update();
    }
}

void QtTableView::HyperDriveRunChanged(bool running) {
    if (m_window && m_window->isMinimized())
        m_window->setWindowTitle(running ? "Rolvenna Hyper-Drive Active" : "Rolvenna Hyper-Drive Stopped");
}

}  // namespace rv
