/*
 * Gives the installer's windows shared palette colours, twips ratios, text conversion and cursor
 * control.
 */
#include "installer/ui/installer_window_helpers.h"

#include <QApplication>
#include <array>

#include "kit/form_geometry.h"

namespace rv::installer {

QColor PaletteColor(int number) {
    static constexpr std::array<QRgb, 16> Palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // The mask keeps the index within the table: 16 gives entry 0 again.
    return QColor(Palette[static_cast<size_t>(number) & 15]);
}

int ScreenTwipsPerPixelX() {
    return TwipsPerPixel;
}

int ScreenTwipsPerPixelY() {
    return TwipsPerPixel;
}

QString ToQString(const std::string& text) {
    QString converted = QString::fromStdString(text);
    // Pairs go first; otherwise each one would become two line breaks.
    converted.replace("\r\n", "\n");
    converted.replace('\r', '\n');
    return converted;
}

void ShowHourglass() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void RestoreCursor() {
    // Override cursors stack, so every one must be popped.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

}  // namespace rv::installer
