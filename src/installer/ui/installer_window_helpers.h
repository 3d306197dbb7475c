#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "installer/form_geometry.h"

class QPainter;
class QWidget;

namespace rv::installer {

// The windows' face: "Arial", which resolves to a metric-compatible face where Arial is missing.
QFont ArialFont(double points, bool bold = true);

// A colour of the 16-colour palette by its number.
QColor PaletteColor(int number);

// Draws frame lines (bevels, borders, the separator).
void DrawFrameLines(QPainter& painter, const std::vector<FrameLine>& lines);

// Scales a window and its controls for a screen with fewer than 15 twips per pixel, so that it
// keeps its designed pixel layout; at 15 or more nothing changes.
void ScaleFormForDpi(QWidget& window, int twipsPerPixelX, int twipsPerPixelY);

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
