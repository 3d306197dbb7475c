#pragma once

#include <cstddef>
#include <vector>

#include "common/pixel_rect.h"

namespace rv {

// The frame that the windows were designed with around a sizable window's inside (pixels). A saved
// size is the inside plus this frame, whatever frame the desktop draws, so a window comes back at
// the size it had and the saved values mean the window's outer size as the game files always have.
inline constexpr int DesignedFrameWidth = 8;
inline constexpr int DesignedFrameHeight = 31;

// Of the screens' available areas, the one that holds most of the frame; a frame on none of them
// goes to the first (the primary screen). Returns the index, 0 when there are no screens.
size_t ScreenIndexFor(const PixelRect& frame, const std::vector<PixelRect>& screens);

// Moves a window's frame so that it lies wholly in the available area. A frame larger than the
// area is first made as small as the area when the window can be sized; one that still does not
// fit keeps its top left corner in the area, so its title bar can always be reached.
PixelRect FitFrameOnScreen(PixelRect frame, const PixelRect& available, bool sizable);

// Moves a dialog's place (its top left corner) so that the dialog is on the screen with
// `marginBelow` free under it: first off the left and right edges, then off the top and bottom.
// In twips or in pixels, as the caller counts.
template <typename Number>
void KeepDialogOnScreen(Number& left, Number& top, Number width, Number height, Number screenWidth,
                        Number screenHeight, Number marginBelow) {
    if (left < 0)
        left = 0;
    if (left + width > screenWidth)
        left = screenWidth - width;
    if (top < 0)
        top = 0;
    if (top + height + marginBelow > screenHeight)
        top = screenHeight - height - marginBelow;
}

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

}  // namespace rv
