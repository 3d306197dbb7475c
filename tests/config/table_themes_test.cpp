#include "config/table_themes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "table/table_art.h"

namespace rv {
namespace {

// The relative luminance of a 0x00BBGGRR colour, as the web's accessibility guidelines count it.
double Luminance(uint32_t colour) {
    const auto channel = [](uint32_t value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour & 0xFF) + 0.7152 * channel(colour >> 8 & 0xFF) +
           0.0722 * channel(colour >> 16 & 0xFF);
}

// 1 (none) to 21 (black on white).
double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(TableThemes, TheWoodgrainTablesLinesAndLetteringReadOnEveryPixelOfItsFelt) {
    const TableTheme& wood = *std::find_if(
        TableThemes.begin(), TableThemes.end(),
        [](const TableTheme& theme) { return std::string(theme.MenuName) == "mnuSetWoodgrainTable"; });
    EXPECT_EQ(wood.Colors[0], 0x66B3FF);
    EXPECT_EQ(wood.Texture, 6);
    // The felt is its colour with the texture tile combined by AND: every grey of the tile gives
    // one shade of the felt that lettering may lie on.
    const RasterImage tiles = BuildTexturePicture();
    const uint32_t felt = static_cast<uint32_t>(wood.Colors[0]);
    for (int element = 1; element <= 5; ++element) {
        double weakest = 21;
        for (int y = 56 * wood.Texture; y < 56 * wood.Texture + 56; ++y) {
            for (int x = 0; x < 56; ++x)
                weakest = std::min(weakest, Contrast(felt & tiles.Pixel(x, y), wood.Colors[element]));
        }
        EXPECT_GE(weakest, 4.5) << "element " << element;
    }
}

}  // namespace
}  // namespace rv
