#include "installer/ui/install_panel.h"

#include <QPainter>

#include "installer/ui/installer_window_helpers.h"

namespace rv::installer {

InstallPanel::InstallPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("picInstallPanel");
}

void InstallPanel::ShowProgress(int done, int total) {
    if (total <= 0)
        return;
    m_filled = width() * done / total;
    repaint();
}

void InstallPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 255));
    if (m_filled > 0)
        painter.fillRect(0, 0, m_filled, height(), PaletteColor(11));
}

}  // namespace rv::installer
