#pragma once

#include <cstdint>

namespace rv {

// "Auto-&Adjust Bet Amounts": how bet changes are moved to amounts that pay in whole units.
enum class AutoAdjustMode : int32_t { Manual = 0, MinorCorrection = 1, ColorCorrection = 2 };

// The direction in which the whole-payoff adjustment moves a bet of one group.
enum class AdjustBias : int32_t { Nearest = 0, Increase = 1, Decrease = 2 };

// The options of the Auto-Play window.
struct AutoPlayState {
    bool AutoRollOn = false;
    AutoAdjustMode AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
    AdjustBias LayBias = AdjustBias::Nearest;
    AdjustBias PlaceBias = AdjustBias::Increase;
    AdjustBias DoOddsBias = AdjustBias::Nearest;
    AdjustBias DontOddsBias = AdjustBias::Nearest;
    bool AutoArrangeChipsOn = false;
    bool AutoTakeFullOddsOn = false;
    bool AutoLayFullOddsOn = false;

    bool operator==(const AutoPlayState&) const = default;
};

}  // namespace rv
