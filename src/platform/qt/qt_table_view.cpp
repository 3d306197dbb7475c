#include "platform/qt/qt_table_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "common/window_geometry.h"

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

ScreenSizeTwips QtTableView::ScreenSize() const {
    const QScreen* screen = m_window ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return {static_cast<float>(area.width() * TwipsPerPixel),
            static_cast<float>(area.height() * TwipsPerPixel)};
}

}  // namespace rv
