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

}  // namespace rv
