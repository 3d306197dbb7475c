#pragma once

#include <QColor>
#include <QString>
#include <string>

namespace rv::installer {

// A colour of the 16-colour palette by its number.
QColor PaletteColor(int number);

// The screen's twips per pixel as the windows see it. Qt scales for high-DPI screens itself, in
// device-independent pixels, so the windows always work at the designed 15 twips per pixel.
int ScreenTwipsPerPixelX();
int ScreenTwipsPerPixelY();

// Texts of the installer use carriage returns for line breaks.
QString ToQString(const std::string& text);

// Puts up the hourglass until RestoreCursor. Every window is shown with the normal pointer: a
// window mapped while the hourglass is up stays blank on some X servers.
void ShowHourglass();
void RestoreCursor();

}  // namespace rv::installer
