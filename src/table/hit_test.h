#pragma once

#include <array>
#include <cstdint>

namespace rv {

struct GameState;

// What the pointer is over on the table picture: the spot (a bet 1..83, a chip stack 100..199, or
// 88 the recorder light, 89..91 the tools, 92 the tray and grey bars, 93 the rail, 94 the strip along
// the bottom, 0 nothing) and the help topic of the place.
struct HitTestResult {
    int32_t Spot = 0;
    int32_t HelpId = 0;
    // The tray, the grey bars and the tools are taken at once, without the status strip.
    bool Direct = false;
};

// Finds the spot at (x, y) from the colour `pointerColor` of the colour map there, the reference
// colours sampled from the map, and the position: the chip-stack slots, the recorder light, the
// number grid and the hop-bet grid by their places, everything else by its colour.
HitTestResult HitTestLayout(const GameState& state, const std::array<uint32_t, 14>& referenceColor,
                            uint32_t pointerColor, float x, float y, int32_t puckX, int32_t puckY,
                            const std::array<int32_t, 4>& diceCorners);

}  // namespace rv
