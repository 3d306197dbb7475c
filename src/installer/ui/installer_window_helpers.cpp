#include "installer/ui/installer_window_helpers.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <array>
#include <cmath>

namespace rv::installer {

QFont ArialFont(double points, bool bold) {
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QColor PaletteColor(int number) {
    static constexpr std::array<QRgb, 16> Palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor(Palette[static_cast<size_t>(number) & 15]);
}

void DrawFrameLines(QPainter& painter, const std::vector<FrameLine>& lines) {
    for (const FrameLine& line : lines) {
        painter.setPen(PaletteColor(line.Color));
        painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
    }
}

void ScaleFormForDpi(QWidget& window, int twipsPerPixelX, int twipsPerPixelY) {
    if (twipsPerPixelX > 14)
        return;
    // The window and its controls as the scaler sees them: twips outside, pixels inside.
    FormGeometry form{window.frameGeometry().width() * 15.0, window.frameGeometry().height() * 15.0,
                      static_cast<double>(window.height()), window.font().pointSizeF()};
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    std::vector<ControlGeometry> controls;
    for (QWidget* child : children) {
        ControlGeometry control;
        const auto* label = qobject_cast<QLabel*>(child);
        if (label && !label->pixmap().isNull())
            control.ControlKind = ControlGeometry::Kind::PictureWithImage;
        const auto* slider = qobject_cast<QAbstractSlider*>(child);
        if (slider && slider->orientation() == Qt::Vertical)
            control.ControlKind = ControlGeometry::Kind::VerticalScrollBar;
        control.Left = child->x() * 15.0;
        control.Top = child->y() * 15.0;
        control.Width = child->width() * 15.0;
        control.Height = child->height() * 15.0;
        control.FontSize = child->font().pointSizeF();
        controls.push_back(control);
    }
    installer::ScaleFormForDpi(form, controls, twipsPerPixelX, twipsPerPixelY);
    QFont font = window.font();
    font.setPointSizeF(form.FontSize);
    window.setFont(font);
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* child = children[static_cast<qsizetype>(i)];
        const ControlGeometry& control = controls[i];
        QFont childFont = child->font();
        childFont.setPointSizeF(control.FontSize);
        child->setFont(childFont);
        child->setGeometry(static_cast<int>(std::lround(control.Left / 15)),
                           static_cast<int>(std::lround(control.Top / 15)),
                           static_cast<int>(std::lround(control.Width / 15)),
                           static_cast<int>(std::lround(control.Height / 15)));
    }
    window.resize(static_cast<int>(std::lround(form.OuterWidth / 15)) -
                      (window.frameGeometry().width() - window.width()),
                  static_cast<int>(std::lround(form.InnerHeight)));
}

int ScreenTwipsPerPixelX() {
    return DesignTwipsPerPixel;
}

int ScreenTwipsPerPixelY() {
    return DesignTwipsPerPixel;
}

QString ToQString(const std::string& text) {
    QString converted = QString::fromStdString(text);
    converted.replace("\r\n", "\n");
    converted.replace('\r', '\n');
    return converted;
}

void ShowHourglass() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void RestoreCursor() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

}  // namespace rv::installer
