#include "installer/ui/install_panel.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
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

namespace {

QTextOption LineOption(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The text as it is laid out: its blanks do not break, so that a folder wraps after its slashes and
// a folder name with blanks stays whole on its line. (The panel's sentences are short: they never wrap.)
QString LaidOutText(QString text) {
    text.replace(QChar(' '), QChar(0x00A0));
    return text;
}

}  // namespace

int InstallPanelLine::WrappedLineCount(int width) const {
    if (text().isEmpty())
        return 1;
    QTextLayout layout(LaidOutText(text()), font());
    layout.setTextOption(LineOption(alignment()));
    int count = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++count;
    }
    layout.endLayout();
    return std::max(count, 1);
}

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
        // Wrapped as WrappedLineCount counts, the block centred in the line's place.
        const QRectF place = contentsRect();
        const QString shown = LaidOutText(text());
        const QRectF block = painter.boundingRect(place, shown, LineOption(alignment()));
        painter.drawText(QRectF(place.x(), place.y() + (place.height() - block.height()) / 2, place.width(),
                                block.height()),
                         shown, LineOption(alignment() & Qt::AlignHorizontal_Mask));
        painter.restore();
    }
}

}  // namespace rv::installer
