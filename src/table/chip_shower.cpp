#include "table/chip_shower.h"

#include <cmath>

#include "vocab/generators.h"

namespace rv {

std::array<ShowerChip, ChipShowerSize> PlanChipShower(IncidentalRandom& random) {
    std::array<ShowerChip, ChipShowerSize> shower{};
    for (ShowerChip& chip : shower) {
        chip.Chip = static_cast<int>(random.Uniform() * ShowerChipValues) + 1;
        // Rounded to nearest, halves to even (the default rounding mode).
        chip.X = static_cast<int>(std::nearbyint(random.Uniform() * ChipShowerWidth + ChipShowerLeft));
        chip.Y = static_cast<int>(std::nearbyint(random.Uniform() * ChipShowerHeight + ChipShowerTop));
    }
    return shower;
}

}  // namespace rv
