#pragma once

#include <cstddef>
#include <vector>

#include "common/color.h"
#include "common/pixel_rect.h"

namespace rv {

// Windows were designed at 15 twips to the pixel; positions saved in game files are twips.
inline constexpr int TwipsPerPixel = 15;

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

// The frame that the windows were designed with around a sizable window's inside (pixels). A saved
// size is the inside plus this frame, whatever frame the desktop draws, so a window comes back at
// the size it had and the saved values mean the window's outer size as the game files always have.
inline constexpr int DesignedFrameWidth = 8;
inline constexpr int DesignedFrameHeight = 31;

// Saved places are twips; windows are placed in whole pixels.
int TwipsToPixels(double twips);

// Of the screens' available areas, the one that holds most of the frame; a frame on none of them
// goes to the first (the primary screen). Returns the index, 0 when there are no screens.
size_t ScreenIndexFor(const PixelRect& frame, const std::vector<PixelRect>& screens);

// Moves a window's frame so that it lies wholly in the available area. A frame larger than the
// area is first made as small as the area when the window can be sized; one that still does not
// fit keeps its top left corner in the area, so its title bar can always be reached.
PixelRect FitFrameOnScreen(PixelRect frame, const PixelRect& available, bool sizable);

// The About box's place (twips): centred on the table window, then kept on the screen with 500
// twips free below it.
struct TwipsPoint {
    double Left = 0;
    double Top = 0;
    bool operator==(const TwipsPoint&) const = default;
};
TwipsPoint PlaceAboutBox(double tableLeft, double tableTop, double tableWidth, double tableHeight,
                         double width, double height, double innerHeight, double screenWidth,
                         double screenHeight);

// The About box's animation interval after a click on the dice: the right button slows it by
// 20 ms up to 200, the left button speeds it up by 20 ms down to 20.
int AboutAnimationInterval(int interval, bool rightButton);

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
