#pragma once

#include <cstdint>

#include "payoffs/dice_odds.h"
#include "vocab/payoff_tables.h"
#include "vocab/settings.h"

namespace rv {

struct LastError;

// A bet's long-run value to the player per unit wagered. Expected values and deviations are
// fractions of the wager (-0.014141 is -1.4141 %); windows show them times 100.
struct AdvantageFigures {
    double EvPerRoll = 0;
    double EvPerDecision = 0;
    double RollsPerDecision = 0;
    double StDevPerRoll = 0;
    double StDevPerDecision = 0;

    bool operator==(const AdvantageFigures&) const = default;
};

// The figures before rounding, with the sums of squares whose roots are the deviations.
struct AdvantageSums {
    double EvPerRoll = 0;
    double EvPerDecision = 0;
    double RollsPerDecision = 0;
    double VarPerRoll = 0;
    double VarPerDecision = 0;
};

struct AdvantageResult {
    AdvantageFigures Figures;
    // The figuring failed: a payoff row it reads has a Wager of 0, or the dice can never decide the
    // bet. The figures are then all 0 and the LastErrorText names "Figure Advantage".
    bool Failed = false;
};

// The exact figures of bet 1..83 under the payoffs, the vig and bar settings, the zero-outcomes
// choice and the given dice (fair, or the probability matrix while the dice follow it). Nothing is
// simulated and nothing is kept between calls. Expected values and deviations are rounded to six
// decimals; RollsPerDecision is rounded to two decimals for the bets figured roll by roll and left
// unrounded for the four line bets.
AdvantageResult FigureAdvantage(LastError& lastError, int32_t bet, const PayoffTables& payoffs,
                                const GameSettings& settings, const DiceOdds& dice);

}  // namespace rv
