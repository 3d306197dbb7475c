/*
 * Turns a colour number into its red, green and blue parts through a constant table.
 */
#include "common/color.h"

#include <array>

namespace rv {

Rgb PaletteColor(int index) {
    // The position is the colour number, so the order must stay: entry 1 is {0, 0, 128} and entry
    // 9 is {0, 0, 255}.
    static constexpr std::array<Rgb, 16> Palette = {{{0, 0, 0},
                                                     {0, 0, 128},
                                                     {0, 128, 0},
                                                     {0, 128, 128},
                                                     {128, 0, 0},
                                                     {128, 0, 128},
                                                     {128, 128, 0},
                                                     {192, 192, 192},
                                                     {128, 128, 128},
                                                     {0, 0, 255},
                                                     {0, 255, 0},
                                                     {0, 255, 255},
                                                     {255, 0, 0},
                                                     {255, 0, 255},
                                                     {255, 255, 0},
                                                     {255, 255, 255}}};
    // Tested first because operator[] checks no bounds; -1 and 16 both end here, and {} takes
    // Rgb's default members, all 0.
    if (index < 0 || index >= static_cast<int>(Palette.size()))
        return {};
    return Palette[index];
}

}  // namespace rv
