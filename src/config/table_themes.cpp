/*
 * Supplies the ready-made looks of the table and turns pixel positions on two pickers into values.
 * A theme is a row of constants that is copied whole into the settings. The chart and the texture
 * grid are pure arithmetic on the coordinates and keep no state.
 */
#include "config/table_themes.h"

#include <algorithm>

namespace rv {

const std::array<TableTheme, TableThemeCount> TableThemes = {{
    {"Set traditional &green table", "mnuSetTraditionalGreenTable", TraditionalGreenTableColors, 8},
    {"Set &black-light table",
     "mnuSetBlackLightTable",
     {0x000000, 0xFF00FF, 0x8600FF, 0x3F0077, 0x6B00CC, 0xFF0000, 0x0000FF, 0x000000},
     6},
    {"Set &night lights table",
     "mnuSetNightLightsTable",
     {0x000000, 0x11FFFF, 0xFFFF55, 0xFF1111, 0x0000FF, 0x00FF00, 0x0000FF, 0xFFFFFF},
     0},
    // On the light wood every lettering colour is dark enough to read: the place numbers and
    // propositions in a dark olive, the Field in a dark orange (both shades of the colour chart).
    {"Set &woodgrain table",
     "mnuSetWoodgrainTable",
     {0x66B3FF, 0x001A33, 0x000077, 0x000000, 0x004444, 0x003366, 0x000000, 0xFFFFFF},
     6},
    {"Set &orange fizz table",
     "mnuSetOrangeFizzTable",
     {0x1188FF, 0x1111FF, 0x8600FF, 0x990099, 0x77BBFF, 0x00FFFF, 0x0000FF, 0xFFFFFF},
     0},
    {"Set blue &velvet table",
     "mnuSetBlueVelvetTable",
     {0xBB6700, 0x000000, 0x0000DD, 0x000000, 0xEEEE00, 0x00E8EE, 0x0000FF, 0xFFFFFF},
     8},
}};

void ApplyTableTheme(GameSettings& settings, const TableTheme& theme) {
    settings.TableColor = theme.Colors;
    settings.FeltTexture = theme.Texture;
}

namespace {

// Packed as the theme colours are, red in the low byte: 0x0080FF is red 255, green 128, blue 0.
constexpr std::array<int32_t, 13> ChartHues = {0x0000FF, 0x0080FF, 0x00FFFF, 0x00FFB3, 0x00FF00,
                                               0x60FF00, 0xFFFF00, 0xFF8C00, 0xFF0000, 0xFF0093,
                                               0xFF00FF, 0x8600FF, 0x7F7F7F};
constexpr int32_t ChartBands = 31;

int32_t Channel(int32_t colour, int32_t shift) {
    return colour >> shift & 0xFF;
}

// Adding a half and cutting off rounds to nearest only for values of 0 or more, which the blends
// below are.
int32_t Rounded(double value) {
    return static_cast<int32_t>(value + 0.5);
}

}  // namespace

int32_t ColorChartColor(int32_t x, int32_t y) {
    const int32_t column = std::clamp(x / 13, 0, 12);
    // Multiplying before dividing spreads the 31 bands over 190 pixels: y = 6 gives 186 / 190 = 0,
    // y = 7 gives 217 / 190 = 1, y = 189 gives 30.
    const int32_t band = std::clamp(y * ChartBands / ColorChartHeight, 0, ChartBands - 1);
    const int32_t hue = ChartHues[column];
    int32_t result = 0;
    for (const int32_t shift : {0, 8, 16}) {
        const int32_t c = Channel(hue, shift);
        // Band 30 matches no branch below and stays 0, black. A channel of 128 becomes 128 + 127 x
        // 5 / 15 = 170 in band 10 and 128 x 10 / 15 = 85 in band 20.
        int32_t value = 0;
        if (band == 0)
            value = 255;
        else if (band < 15)  // tints, k = 14 down to 1
            value = Rounded(c + (255 - c) * (15 - band) / 15.0);
        else if (band == 15)
            value = c;
        else if (band < 30)  // shades, k = 14 down to 1
            value = Rounded(c * (30 - band) / 15.0);
        result |= value << shift;
    }
    return result;
}

std::optional<int32_t> TextureGridCellAt(int32_t x, int32_t y) {
    if (x < 370 || x > 537 || y < 250 || y > 309)
        return std::nullopt;
    const int32_t column = std::min((x - 370) / 56, 2);
    const int32_t row = std::min((y - 250) / 20, 2);
    // Cells count from 0 along the rows: (430, 275) is column 1, row 1, so cell 4.
    return row * 3 + column;
}

}  // namespace rv
