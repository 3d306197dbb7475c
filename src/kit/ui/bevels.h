#pragma once

#include <vector>

#include "kit/form_geometry.h"

class QPainter;
class QWidget;

namespace rv {

// Draws frame lines (bevels, borders, separators) in their colours.
void DrawFrameLines(QPainter& painter, const std::vector<FrameLine>& lines);

// Draws n one-pixel rings around a rectangle (pixels): sunken, or raised when `raised` is set.
void DrawBevelBox(QPainter& painter, bool raised, int thickness, int left, int width, int top, int height);

// Draws the raised one-pixel border along a window's inner edges.
void DrawFormBorder3D(QPainter& painter, const QWidget& window);

}  // namespace rv
