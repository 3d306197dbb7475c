/*
 * Works out where the installer's dialogs and their controls go, as plain numbers for the caller
 * to apply, and converts the text of a number box to an amount. The chooser's functions share one
 * table: the opening size is measured from the design layout, and the resize rule moves the layout
 * it is given. No state is kept between calls; only the conversion reports failure, through a
 * string the caller owns.
 */
#include "installer/form_geometry.h"

#include <cctype>
#include <limits>
#include <string>

#include "installer/installer_error.h"
#include "kit/window_geometry.h"

namespace rv::installer {

PixelPoint PlaceOnBackdrop(const PixelRect& backdrop, int width, int height, int innerHeight, int screenWidth,
                           int screenHeight, bool keepOnScreen) {
    PixelPoint place{backdrop.Left + backdrop.Width / 2 - width / 2,
                     backdrop.Top + backdrop.Height / 2 - innerHeight / 2};
    if (!keepOnScreen)
        return place;
    // Integer division: at 15 twips a pixel, 500 twips come to 33 pixels.
    KeepDialogOnScreen(place.X, place.Y, width, height, screenWidth, screenHeight, 500 / TwipsPerPixel);
    return place;
}

PixelPoint BackdropPictureCorner(int innerWidth, int innerHeight) {
    // Half of 640 and of 440: an inner size of 1024 x 768 gives (192, 164), while a width of 600
    // gives -20, raised to 0.
    const int x = innerWidth / 2 - 320;
    const int y = innerHeight / 2 - 220;
    return {x < 0 ? 0 : x, y < 0 ? 0 : y};
}

ChooserLayout DesignChooserLayout() {
    // The design's twips divided by 15.
    return {.Label3 = {16, 7, 273, 17},
            .drvDrive = {16, 24, 273, 23},
            .Label4 = {16, 63, 273, 17},
            .dirDirectory = {16, 80, 273, 210},
            .Label1 = {16, 303, 273, 17},
            .txtInstallFolder = {16, 320, 457, 24},
            .cmdOK = {384, 24, 89, 25},
            .cmdCancel = {384, 64, 89, 25},
            .Picture2 = {320, 40, 32, 32},
            .picInstructions = {312, 112, 161, 177}};
}

PixelSize ChooserOpeningSize() {
    const PixelRect text = DesignChooserLayout().txtInstallFolder;
    // 483 by 359, both under the limits in ResizeChooser, so the design layout opens unmoved.
    return {ChooserWidth - 6, text.Top + text.Height + 15};
}

// A direction at or under its limit keeps the values passed in, so start from the design layout:
// one already widened would not shrink back.
ChooserLayout ResizeChooser(ChooserLayout layout, int innerWidth, int innerHeight) {
    if (innerWidth > 490) {
        layout.cmdOK.Left = innerWidth - layout.cmdOK.Width - 15;
        layout.cmdCancel.Left = layout.cmdOK.Left;
        layout.Picture2.Left = layout.cmdOK.Left - 64;
        layout.picInstructions.Left = innerWidth - layout.picInstructions.Width - 15;
        // Needs the instructions' new left edge from the line before. At 600 across that is 424,
        // so the list becomes 393 wide.
        layout.dirDirectory.Width = layout.picInstructions.Left - layout.dirDirectory.Left - 15;
        layout.Label4.Width = layout.dirDirectory.Width;
        layout.Label3.Width = layout.dirDirectory.Width;
        layout.drvDrive.Width = layout.dirDirectory.Width;
        layout.txtInstallFolder.Width = innerWidth - layout.txtInstallFolder.Left - 15;
    }
    if (innerHeight > 360) {
        // Worked upward from the bottom edge: at 500 down the text goes to 461, its label to 444,
        // and the list becomes 354 high.
        layout.txtInstallFolder.Top = innerHeight - layout.txtInstallFolder.Height - 15;
        layout.Label1.Top = layout.txtInstallFolder.Top - 17;
        layout.dirDirectory.Height = layout.Label1.Top - layout.dirDirectory.Top - 10;
    }
    return layout;
}

std::vector<FrameLine> SeparatorLines() {
    return {{26, 73, 287, 73, {0, 0, 0}}, {26, 74, 287, 74, {255, 255, 255}}};
}

int64_t CurrencyConversionFunction(std::string_view text, std::string& lastErrorText) {
    // Blanks, a sign, digits with thousands commas, and at most four decimals count; anything else
    // makes the text no number.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max() / 10;
    int64_t whole = 0;
    int digits = 0;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ','); ++i) {
        // Commas are skipped wherever they stand among the digits: "1,2,3" reads as 123.
        if (text[i] == ',')
            continue;
        if (whole > Limit / 10000) {
            lastErrorText = ReplacingErrorText({"Overflow", 6}, "Currency conversion function");
            return 0;
        }
        whole = whole * 10 + (text[i] - '0');
        ++digits;
    }
    int64_t fraction = 0;
    int decimals = 0;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            // Further decimals are read past but dropped, not rounded: "1.23456" gives 12345.
            if (decimals < 4) {
                fraction = fraction * 10 + (text[i] - '0');
                ++decimals;
                ++digits;
            }
        }
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    // Tested before the trailing characters, so "abc" and "0 abc" give 0 and leave lastErrorText
    // alone.
    if (digits == 0 || whole + fraction == 0)
        return 0;
    if (i != text.size()) {
        // A number followed by something else does not convert as a whole.
        lastErrorText = ReplacingErrorText({"Type mismatch", 13}, "Currency conversion function");
        return 0;
    }
    // Pads the fraction to four places: in "1.5" the 5 becomes 5000, and the amount 15000.
    while (decimals++ < 4)
        fraction *= 10;
    const int64_t amount = whole * 10000 + fraction;
    return negative ? -amount : amount;
}

}  // namespace rv::installer
