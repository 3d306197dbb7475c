#pragma once

#include <vector>

#include "common/color.h"

namespace rv {

// Windows were designed at 15 twips to the pixel; positions saved in game files are twips.
inline constexpr int TwipsPerPixel = 15;

// Saved places are twips; windows are placed in whole pixels.
int TwipsToPixels(double twips);

// A window's size and font as the scaling sees them: outer sizes in twips, the inner height in pixels.
struct FormGeometry {
    double OuterWidth = 0;
    double OuterHeight = 0;
    double InnerHeight = 0;
    double FontSize = 0;
};

struct ControlGeometry {
    enum class Kind { Plain, PictureWithImage, VerticalScrollBar, NoGeometry };
    Kind ControlKind = Kind::Plain;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double FontSize = 0;  // 0 = the control has no font
};

// Scales a window and its controls to a screen with fewer than 15 twips per pixel, so the window
// keeps its designed pixel layout and its text its designed pixel size. At 15 or more, nothing.
void ScaleFormForDpi(FormGeometry& form, std::vector<ControlGeometry>& controls, double twipsPerPixelX,
                     double twipsPerPixelY);

struct FrameLine {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    Rgb Color;
    bool operator==(const FrameLine&) const = default;
};

// The n one-pixel rings around a rectangle (pixels) that give a sunken box, or a raised one.
// Ring 0 touches the rectangle; each ring is drawn bottom, right, top, left as one path.
std::vector<FrameLine> BevelBoxLines(bool raised, int thickness, int left, int width, int top, int height);

// The raised one-pixel border along a window's inner edges: white left and top, dark grey right
// and bottom.
std::vector<FrameLine> FormBorder3DLines(int innerWidth, int innerHeight);

}  // namespace rv
