/*
 * Does plain arithmetic on rectangles and points: which screen holds most of a frame, where a
 * frame or dialog goes to stay on the screen, and the next value of an animation interval. Nothing
 * is remembered between calls.
 */
#include "kit/window_geometry.h"

#include <algorithm>

namespace rv {

size_t ScreenIndexFor(const PixelRect& frame, const std::vector<PixelRect>& screens) {
    size_t best = 0;
    long long bestArea = 0;
    for (size_t i = 0; i < screens.size(); ++i) {
        const PixelRect& screen = screens[i];
        const long long width = std::min(frame.Right(), screen.Right()) - std::max(frame.Left, screen.Left);
        const long long height = std::min(frame.Bottom(), screen.Bottom()) - std::max(frame.Top, screen.Top);
        // Both sides are tested because two negative overlaps would multiply to a positive area.
        // On a tie the earlier screen stays.
        if (width > 0 && height > 0 && width * height > bestArea) {
            bestArea = width * height;
            best = i;
        }
    }
    return best;
}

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
    // Centring down the screen takes `innerHeight`, while the limits below take the whole
    // `height`.
    TwipsPoint place{tableLeft + tableWidth / 2 - width / 2, tableTop + tableHeight / 2 - innerHeight / 2};
    KeepDialogOnScreen(place.Left, place.Top, width, height, screenWidth, screenHeight, 500.0);
    return place;
}

int AboutAnimationInterval(int interval, bool rightButton) {
    // The limit is tested before the step: 180 goes to 200 and stays there, 40 goes to 20 and
    // stays there.
    if (rightButton)
        return interval < 200 ? interval + 20 : interval;
    return interval > 20 ? interval - 20 : interval;
}

}  // namespace rv
