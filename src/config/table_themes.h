#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "vocab/settings.h"

namespace rv {

struct GameSettings;

// A complete look of the table: the eight table colours (0x00BBGGRR) and the felt texture.
struct TableTheme {
    const char* MenuCaption;
    const char* MenuName;
    std::array<int32_t, TableColorCount> Colors;
    int32_t Texture;
};
inline constexpr int32_t TableThemeCount = 6;
extern const std::array<TableTheme, TableThemeCount> TableThemes;

void ApplyTableTheme(GameSettings& settings, const TableTheme& theme);

// The colour chart: 13 columns of 13 pixels (twelve hues and a grey), each cut into 31 bands from
// white through tints, the pure hue and shades to black, 169 x 190 pixels in all.
inline constexpr int32_t ColorChartWidth = 169;
inline constexpr int32_t ColorChartHeight = 190;
int32_t ColorChartColor(int32_t x, int32_t y);

// The felt texture under a press on the Colors page's texture grid (3 x 3 cells of 56 x 20 pixels
// from (370, 250)); nullopt outside the grid.
std::optional<int32_t> TextureGridCellAt(int32_t x, int32_t y);

}  // namespace rv
