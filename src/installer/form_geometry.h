#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kit/message_box_layout.h"

namespace rv::installer {

// The windows were designed at 15 twips to the pixel.
inline constexpr int DesignTwipsPerPixel = 15;

// A window's size and font as the scaler sees them: outer sizes in twips, inner height in pixels.
struct FormGeometry {
    double OuterWidth = 0;
    double OuterHeight = 0;
    double InnerHeight = 0;
    double FontSize = 0;
};

struct ControlGeometry {
    enum class Kind { Plain, PictureWithImage, VerticalScrollBar };
    Kind ControlKind = Kind::Plain;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double FontSize = 0;
};

// Scales a window for a screen with fewer than 15 twips per pixel, so it keeps the pixel sizes it
// was designed with; at 15 or more nothing changes.
void ScaleFormForDpi(FormGeometry& form, std::vector<ControlGeometry>& controls, int twipsPerPixelX,
                     int twipsPerPixelY);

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

// One line of a drawn frame, in the 16-colour palette's numbers (0 black, 8 dark grey, 15 white).
struct FrameLine {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int Color = 0;
    bool operator==(const FrameLine&) const = default;
};
// The n one-pixel rings around a rectangle that give a sunken (or raised) box.
std::vector<FrameLine> BevelBoxLines(bool raised, int thickness, int left, int width, int top, int height);
// The raised border along a window's inner edges.
std::vector<FrameLine> FormBorder3DLines(int innerWidth, int innerHeight);
// The dialog's etched separator under its title.
std::vector<FrameLine> SeparatorLines();

// The money conversion of a number box: the amount in ten-thousandths; 0 for a text that is not a
// number. An amount too large for the type records "Overflow" in `lastErrorText`.
int64_t CurrencyConversionFunction(std::string_view text, std::string& lastErrorText);

}  // namespace rv::installer
