/*
 * Does the arithmetic of window layout on plain numbers, without touching a widget. It scales a
 * form for the screen, chooses a screen and fits a frame on it, places a box over the table, and
 * lists the coloured lines of bevels and borders. No state is kept between calls; ScaleFormForDpi
 * changes the form and controls it is given, while the others return their result.
 */
#include "common/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace rv {
namespace {
constexpr Rgb White{255, 255, 255};
constexpr Rgb DarkGrey{128, 128, 128};
}  // namespace

void ScaleFormForDpi(FormGeometry& form, std::vector<ControlGeometry>& controls, double twipsPerPixelX,
                     double twipsPerPixelY) {
    // The horizontal value alone decides whether anything is scaled.
    if (twipsPerPixelX >= TwipsPerPixel)
        return;
    // At 12 twips per pixel the factor is 12 / 15 = 0.8: a width of 3000 twips becomes 2400, still
    // 200 pixels.
    const double x = twipsPerPixelX / TwipsPerPixel;
    const double y = twipsPerPixelY / TwipsPerPixel;

    form.OuterWidth *= x;
    // The frame and caption keep their height; only the inner part is scaled.
    form.OuterHeight = form.OuterHeight - form.InnerHeight * twipsPerPixelY +
                       twipsPerPixelY * (twipsPerPixelY * form.InnerHeight / TwipsPerPixel);
    // This must follow the OuterHeight step, which needs the unscaled inner height.
    form.InnerHeight *= y;
    form.FontSize *= x;

    for (ControlGeometry& control : controls) {
        if (control.ControlKind == ControlGeometry::Kind::NoGeometry)
            continue;
        control.FontSize *= y;
        // A picture with an image keeps its size and a vertical scroll bar its width, but both
        // still move with the layout.
        if (control.ControlKind != ControlGeometry::Kind::PictureWithImage) {
            control.Height *= y;
            if (control.ControlKind != ControlGeometry::Kind::VerticalScrollBar)
                control.Width *= x;
        }
        control.Left *= x;
        control.Top *= y;
    }
}

int TwipsToPixels(double twips) {
    // Rounds to the nearest pixel, halves away from zero: 22 twips give 1, 23 give 2.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

// Returns 0 when no screen overlaps the frame, and also for an empty list, so the caller must
// check for that before indexing. On equal overlaps the earlier screen wins.
size_t ScreenIndexFor(const PixelRect& frame, const std::vector<PixelRect>& screens) {
    size_t best = 0;
    long long bestArea = 0;
    for (size_t i = 0; i < screens.size(); ++i) {
        const PixelRect& screen = screens[i];
        const long long width = std::min(frame.Right(), screen.Right()) - std::max(frame.Left, screen.Left);
        const long long height = std::min(frame.Bottom(), screen.Bottom()) - std::max(frame.Top, screen.Top);
        // Both sides are tested because two negative ones would multiply to a positive area.
        if (width > 0 && height > 0 && width * height > bestArea) {
            bestArea = width * height;
            best = i;
        }
    }
    return best;
}

// A fixed window is only moved, never shrunk. In an area from 0 to 1920, a frame 300 wide at 1800
// moves to 1620; a fixed one 2000 wide would go to -80, and the outer max brings it back to 0.
PixelRect FitFrameOnScreen(PixelRect frame, const PixelRect& available, bool sizable) {
    if (sizable) {
        frame.Width = std::min(frame.Width, available.Width);
        frame.Height = std::min(frame.Height, available.Height);
    }
    // Right and bottom edges first, so that a frame too large for the area ends at its top left.
    frame.Left = std::max(std::min(frame.Left, available.Right() - frame.Width), available.Left);
    frame.Top = std::max(std::min(frame.Top, available.Bottom() - frame.Height), available.Top);
    return frame;
}

TwipsPoint PlaceAboutBox(double tableLeft, double tableTop, double tableWidth, double tableHeight,
                         double width, double height, double innerHeight, double screenWidth,
                         double screenHeight) {
    TwipsPoint place{tableLeft + tableWidth / 2 - width / 2, tableTop + tableHeight / 2 - innerHeight / 2};
    if (place.Left < 0)
        place.Left = 0;
    if (place.Left + width > screenWidth)
        place.Left = screenWidth - width;
    if (place.Top < 0)
        place.Top = 0;
    // Keeps 500 units free below the box. As this comes after the test against 0, a box too tall
    // for the screen ends with a negative Top.
    if (place.Top + height + 500 > screenHeight)
        place.Top = screenHeight - height - 500;
    return place;
}

// The limit is tested before the step, so 190 rises to 210 and stays there, while multiples of 20
// from 20 to 200 remain in that range.
int AboutAnimationInterval(int interval, bool rightButton) {
    if (rightButton)
        return interval < 200 ? interval + 20 : interval;
    return interval > 20 ? interval - 20 : interval;
}

std::vector<FrameLine> BevelBoxLines(bool raised, int thickness, int left, int width, int top, int height) {
    std::vector<FrameLine> lines;
    if (thickness < 1)
        return lines;
    const Rgb lowerRight = raised ? DarkGrey : White;
    const Rgb upperLeft = raised ? White : DarkGrey;
    for (int i = 0; i < thickness; ++i) {
        // Each ring lies one pixel further out, around the box and not over it. With left 10 and
        // width 50, the first ring has its sides at x 9 and 60, the second at 8 and 61.
        const int bottomY = top + height + i;
        const int rightX = left + width + i;
        const int topY = top - i - 1;
        const int leftX = left - i - 1;
        lines.push_back({left - i, bottomY, rightX, bottomY, lowerRight});
        lines.push_back({rightX, bottomY, rightX, topY, lowerRight});
        lines.push_back({rightX, topY, leftX, topY, upperLeft});
        lines.push_back({leftX, topY, leftX, bottomY, upperLeft});
    }
    return lines;
}

std::vector<FrameLine> FormBorder3DLines(int innerWidth, int innerHeight) {
    // The left line starts one pixel above the bottom row, leaving the lower left corner to the
    // dark line.
    return {{0, innerHeight - 2, 0, 0, White},
            {0, 0, innerWidth - 1, 0, White},
            {innerWidth - 1, 0, innerWidth - 1, innerHeight - 1, DarkGrey},
            {innerWidth - 1, innerHeight - 1, 0, innerHeight - 1, DarkGrey}};
}

}  // namespace rv
