#pragma once

#include <QImage>
#include <QPainter>

namespace rv {

// The program icon that the game's and the installer's windows show in their title bars: two red
// dice on green felt, drawn in code at any size.
QImage ProgramIcon(int size);

// The icon's two dice, one tilted behind the other, in a square of `size` pixels at the painter's
// origin.
void DrawTwoDice(QPainter& painter, double size);

}  // namespace rv
