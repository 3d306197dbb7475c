#pragma once

#include <array>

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

// The chips that rain over the table when the bank is broken: random values at random places over
// the layout, x in 50..620 and y in 19..386. Each chip takes three draws from the incidental source,
// in the order value, x, y, so the dice generators never move.
std::array<ShowerChip, ChipShowerSize> PlanChipShower(IncidentalRandom& random);

}  // namespace rv
