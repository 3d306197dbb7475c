#include "platform/qt/qt_table_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include "table/ui/frmCrapTable.h"

#include "kit/form_geometry.h"

namespace rv {

void QtTableView::SetTableWindow(QWidget* window) {
    m_window = window;
    auto* table = qobject_cast<frmCrapTable*>(window);
    m_view = table != nullptr ? &table->View() : nullptr;
}

ScreenSizeTwips QtTableView::ScreenSize() const {
    const QScreen* screen = m_window ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return {static_cast<float>(area.width() * TwipsPerPixel),
            static_cast<float>(area.height() * TwipsPerPixel)};
}

void QtTableView::ShowBusyPointer(bool busy) {
    // A message box shown meanwhile takes every override away so the player can answer it; the
    // restore that follows then has nothing left to restore, which Qt allows.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace rv
