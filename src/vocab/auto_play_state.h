#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"

namespace rv {

// "Auto-&Adjust Bet Amounts": how bet changes are moved to amounts that pay in whole units.
enum class AutoAdjustMode : int32_t { Manual = 0, MinorCorrection = 1, ColorCorrection = 2 };

// The direction in which the whole-payoff adjustment moves a bet of one group.
enum class AdjustBias : int32_t { Nearest = 0, Increase = 1, Decrease = 2 };

// How the "Same Bet:" and "Bet:" choices change a bet: operator 0 "+", 1 "-", 2 "x", 3 "/" ("Same
// Bet:" only), an amount, and a unit code: 0 "$", 1 "%", 2..6 units of the five chip values.
struct ModifyRule {
    int32_t Operator = 0;
    Money Amount;
    int32_t UnitCode = 0;

    bool operator==(const ModifyRule&) const = default;
};

// The rule slots 5..12: 5 and 6 the winner dialog's "Same Bet:" and "Bet:" for a winning bet, 7 and 8
// the same for a lost bet, 9 and 11 Auto-Play's winning handling, 10 and 12 its losing handling.
inline constexpr int32_t FirstModifyRuleSlot = 5;
inline constexpr int32_t LastModifyRuleSlot = 12;
// The first slot of each pair: its "Same Bet:" rule; the "Bet:" rule follows it (the winner dialog's)
// or stands two slots on (Auto-Play's).
inline constexpr int32_t WinnerDialogWinningRuleSlot = 5;
inline constexpr int32_t WinnerDialogLosingRuleSlot = 7;
inline constexpr int32_t AutoPlayWinningRuleSlot = 9;
inline constexpr int32_t AutoPlayLosingRuleSlot = 10;

// "Auto-Stop Rolling on:": 0 any winning roll, 1 any losing roll, 2..16 the chosen numbers.
inline constexpr int32_t AutoStopItems = 17;

// The options of the Auto-Play window.
struct AutoPlayState {
    bool AutoRollOn = false;
    // "&Delay:" in whole seconds, "R&olls:" (at most 100,000,000), and the rolls left of the run.
    int32_t AutoRollDelay = 0;
    int32_t AutoRollCount = 0;
    int32_t AutoRollsLeft = 0;
    AutoAdjustMode AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
    AdjustBias LayBias = AdjustBias::Nearest;
    AdjustBias PlaceBias = AdjustBias::Increase;
    AdjustBias DoOddsBias = AdjustBias::Nearest;
    AdjustBias DontOddsBias = AdjustBias::Nearest;
    bool AutoArrangeChipsOn = false;
    bool AutoTakeFullOddsOn = false;
    bool AutoLayFullOddsOn = false;
    bool AutoRemovePlaceBetsOn = false;
    // What becomes of a decided bet: 0 asks with the winner dialog (outside Hyper-Drive), 1 takes it
    // down, 2..7 the other choices (see the handling of winning and losing bets).
    int32_t WinningBetsHandling = 0;
    int32_t LosingBetsHandling = 1;
    std::array<bool, AutoStopItems> AutoStopOn{};
    // By slot - 5.
    std::array<ModifyRule, LastModifyRuleSlot - FirstModifyRuleSlot + 1> ModifyRules{};

    bool operator==(const AutoPlayState&) const = default;
};

}  // namespace rv
