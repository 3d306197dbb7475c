/*
 * Does the window arithmetic that needs no toolkit: twips to pixels, scaling a form with its
 * controls, and the line lists for bevels and borders. The lists are meant to be drawn in order,
 * which decides the colour of shared corners.
 */
#include "kit/form_geometry.h"

#include <cmath>

namespace rv {
namespace {
constexpr Rgb White{255, 255, 255};
constexpr Rgb DarkGrey{128, 128, 128};
}  // namespace

int TwipsToPixels(double twips) {
    // Rounds to the nearest pixel, halves away from zero: 22 twips give 1 pixel, 23 give 2.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

void ScaleFormForDpi(FormGeometry& form, std::vector<ControlGeometry>& controls, double twipsPerPixelX,
                     double twipsPerPixelY) {
    if (twipsPerPixelX >= TwipsPerPixel)
        return;
    const double x = twipsPerPixelX / TwipsPerPixel;
    const double y = twipsPerPixelY / TwipsPerPixel;

    form.OuterWidth *= x;
    // The frame and caption keep their height; only the inner part is scaled.
    form.OuterHeight = form.OuterHeight - form.InnerHeight * twipsPerPixelY +
                       twipsPerPixelY * (twipsPerPixelY * form.InnerHeight / TwipsPerPixel);
    // Must follow the OuterHeight step, which needs the unscaled value: an inner height of 100 at
    // 12 twips takes off 1200 twips and adds 12 * 80 = 960.
    form.InnerHeight *= y;
    form.FontSize *= x;

    for (ControlGeometry& control : controls) {
        if (control.ControlKind == ControlGeometry::Kind::NoGeometry)
            continue;
        control.FontSize *= y;
        // A picture with an image keeps its size and a vertical scroll bar its width; both still
        // move.
        if (control.ControlKind != ControlGeometry::Kind::PictureWithImage) {
            control.Height *= y;
            if (control.ControlKind != ControlGeometry::Kind::VerticalScrollBar)
                control.Width *= x;
        }
        control.Left *= x;
        control.Top *= y;
    }
}

std::vector<FrameLine> BevelBoxLines(bool raised, int thickness, int left, int width, int top, int height) {
    std::vector<FrameLine> lines;
    if (thickness < 1)
        return lines;
    const Rgb lowerRight = raised ? DarkGrey : White;
    const Rgb upperLeft = raised ? White : DarkGrey;
    for (int i = 0; i < thickness; ++i) {
        const int bottomY = top + height + i;
        const int rightX = left + width + i;
        const int topY = top - i - 1;
        const int leftX = left - i - 1;
        // For left 10, width 20, top 5 and height 8, ring 0 runs from x 9 to 30 and y 4 to 13,
        // just outside the rectangle.
        lines.push_back({left - i, bottomY, rightX, bottomY, lowerRight});
        lines.push_back({rightX, bottomY, rightX, topY, lowerRight});
        lines.push_back({rightX, topY, leftX, topY, upperLeft});
        lines.push_back({leftX, topY, leftX, bottomY, upperLeft});
    }
    return lines;
}

std::vector<FrameLine> FormBorder3DLines(int innerWidth, int innerHeight) {
    // Starts one pixel short, leaving the bottom left corner to the grey line.
    return {{0, innerHeight - 2, 0, 0, White},
            {0, 0, innerWidth - 1, 0, White},
            {innerWidth - 1, 0, innerWidth - 1, innerHeight - 1, DarkGrey},
            {innerWidth - 1, innerHeight - 1, 0, innerHeight - 1, DarkGrey}};
}

}  // namespace rv
