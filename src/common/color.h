#pragma once

#include <cstdint>

namespace rv {

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const Rgb&) const = default;
    constexpr uint32_t Packed() const {
        return (uint32_t(Red) << 16) | (uint32_t(Green) << 8) | uint32_t(Blue);
    }
};

inline constexpr int PaletteColorCount = 16;

// The standard 16-colour palette that windows and printouts name colours by: 0 black, 8 dark grey,
// 9 light blue, 12 light red, 15 white and so on. An index outside 0..15 gives black.
Rgb PaletteColor(int index);

}  // namespace rv
