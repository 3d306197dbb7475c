#pragma once

#include <array>
#include <string_view>

namespace rv {

class IncidentalRandom;

// One chip of the shower: which of the five chip values (1..5, smallest first) and where its centre
// lies on the table picture.
struct ShowerChip {
    int Chip = 1;
    int X = 0;
    int Y = 0;
    bool operator==(const ShowerChip&) const = default;
};

inline constexpr int ChipShowerSize = 1000;

// Where the chips fall: their centres lie over the layout, from ChipShowerLeft across ChipShowerWidth
// pixels of the table picture and from ChipShowerTop down ChipShowerHeight pixels; each chip is one of
// the ShowerChipValues chip values.
inline constexpr int ChipShowerLeft = 50;
inline constexpr int ChipShowerWidth = 570;
inline constexpr int ChipShowerTop = 19;
inline constexpr int ChipShowerHeight = 367;
inline constexpr int ShowerChipValues = 5;

// The sound that loops while the chips fall, a file of the program folder.
inline constexpr std::string_view ChipShowerSound = "Chips.wav";

// The chips that rain over the table when the bank is broken: random values at random places over
// the layout. Each chip takes three draws from the incidental source, in the order value, x, y, so the
// dice generators never move.
std::array<ShowerChip, ChipShowerSize> PlanChipShower(IncidentalRandom& random);

}  // namespace rv
