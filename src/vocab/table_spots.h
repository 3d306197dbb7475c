#pragma once

#include <array>
#include <cstdint>

#include "vocab/bet_numbers.h"

namespace rv {

// The chip anchor of every place on the table picture, by bet number: the centre at which a chip of
// that bet is drawn. Places without an anchor hold 0.
struct TableSpots {
    std::array<float, bet::TableSize> SpotX{};
    std::array<float, bet::TableSize> SpotY{};
    bool operator==(const TableSpots&) const = default;
};

TableSpots DefaultTableSpots();

// The x of the six number columns (4, 5, 6, 8, 9, 10) and the y of the four chip-stack slots of the
// left strip, slot 1 lowest.
inline constexpr std::array<int32_t, 6> NumberColumnX = {189, 243, 297, 351, 405, 459};
inline constexpr std::array<int32_t, 5> ChipStackSlotY = {0, 217, 166, 115, 64};
inline constexpr int32_t ChipStackSpotX = 16;

// The spot a key-in box on a hidden area moves to when the other area is shown: the hop grid
// replaces the proposition area (hopGridShown) or the proposition area returns. Spots elsewhere stay.
int32_t KeyInSpotAfterAreaChange(int32_t spot, bool hopGridShown);

}  // namespace rv
