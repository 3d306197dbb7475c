#include "installer/ui/install_panel.h"

#include <QPainter>
#include <algorithm>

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

InstallPanelLine::InstallPanelLine(InstallPanel* panel) : QLabel(panel), m_panel(panel) {}

void InstallPanelLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The part of the line over the filled part of the panel, in the line's own pixels.
    const int filled = std::clamp(m_panel->FilledWidth() - x(), 0, width());
    const struct {
        QRect Part;
        QColor Color;
    } parts[] = {{QRect(0, 0, filled, height()), QColor(0, 0, 255)},
                 {QRect(filled, 0, width() - filled, height()), palette().color(QPalette::WindowText)}};
    for (const auto& part : parts) {
        if (part.Part.isEmpty())
            continue;
        painter.save();
        painter.setClipRect(part.Part);
        painter.setPen(part.Color);
        painter.setFont(font());
        painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
        painter.restore();
    }
}

}  // namespace rv::installer
