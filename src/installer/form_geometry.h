#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/pixel_rect.h"
#include "kit/form_geometry.h"

namespace rv::installer {

// The dialog's place (pixels): centred on the backdrop (vertically by its inner height), then, when
// `keepOnScreen`, kept on the screen with 500 twips free below it.
struct PixelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const PixelPoint&) const = default;
};
PixelPoint PlaceOnBackdrop(const PixelRect& backdrop, int width, int height, int innerHeight, int screenWidth,
                           int screenHeight, bool keepOnScreen);

// Where the backdrop puts its 640 x 440 table picture: centred, never left of or above its edge.
PixelPoint BackdropPictureCorner(int innerWidth, int innerHeight);

// The folder chooser's controls that follow its size (pixels).
struct ChooserLayout {
    PixelRect Label3;  // "Dri&ve:"
    PixelRect drvDrive;
    PixelRect Label4;  // "&Folder:"
    PixelRect dirDirectory;
    PixelRect Label1;  // "Install to folder:"
    PixelRect txtInstallFolder;
    PixelRect cmdOK;
    PixelRect cmdCancel;
    PixelRect Picture2;
    PixelRect picInstructions;
    bool operator==(const ChooserLayout&) const = default;
};
ChooserLayout DesignChooserLayout();
// The chooser's design size, outer, in pixels.
inline constexpr int ChooserWidth = 489;
inline constexpr int ChooserHeight = 363;
// The chooser's inner size when it opens, and the least it may be made (pixels): the design's width
// inside its frame, and the height that leaves below the target text the 15 pixels the resize rule
// keeps there. The design's own height inside its frame would cut the target text off.
struct PixelSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelSize&) const = default;
};
PixelSize ChooserOpeningSize();
// Beyond 490 pixels across the buttons and the instructions keep to the right edge and the lists
// and the target text widen; beyond 360 down the target text keeps to the bottom.
ChooserLayout ResizeChooser(ChooserLayout layout, int innerWidth, int innerHeight);

// The dialog's etched separator under its title.
std::vector<FrameLine> SeparatorLines();

// The money conversion of a number box: the amount in ten-thousandths; 0 for a text whose leading
// number is 0 or missing. A number followed by other characters records "Type mismatch", an amount
// too large for the type "Overflow", in `lastErrorText`; both give 0.
int64_t CurrencyConversionFunction(std::string_view text, std::string& lastErrorText);

}  // namespace rv::installer
