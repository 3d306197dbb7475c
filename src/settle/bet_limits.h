#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {

// The largest whole number of units not above the amount. The unit is above 0.
Money FloorToUnit(Money amount, Money unit);

// The vig of a Buy bet (37..42) of the amount: the amount times the Buy rate, rounded to the unit by
// the Buy rounding, and never less than one unit for an amount above 0. 0 for other bets.
Money ComputeBuyVig(const GameSettings& settings, Money unit, int32_t bet, Money amount);

// The vig of a Lay bet (1..6): the Lay rate times what the lay would win, rounded as the Buy vig is.
Money ComputeLayVig(const GameSettings& settings, const PayoffTables& payoffs, Money unit, int32_t bet,
                    Money amount);

// The most that may stand on the bet, a whole number of units. For an odds bet this also chooses the
// odds multiple in use.
Money ComputeMaxBet(GameState& state, int32_t bet);

// The odds multiple the table allows on the point number.
inline Money OddsMultiple(const GameSettings& settings, int32_t point) {
    if (point == 4 || point == 10)
        return settings.OddsAllowed410;
    if (point == 5 || point == 9)
        return settings.OddsAllowed59;
    return settings.OddsAllowed68;
}

// The point number an odds bet on a number belongs to.
inline int32_t PointOfOddsBet(int32_t oddsBet) {
    static constexpr std::array<int32_t, 6> Points = {4, 5, 6, 8, 9, 10};
    const int32_t index =
        IsComeOdds(oddsBet) ? oddsBet - bet::FirstComeOdds : oddsBet - bet::FirstDontComeOdds;
    return Points[index];
}

// The odds multiple in use for an odds bet: by the number of a Come or Don't Come odds bet, by the
// point for the line odds (the one in use while no point is on).
inline Money ChosenOddsMultiple(const GameState& state, int32_t oddsBet) {
    if (oddsBet == bet::PassLineOdds || oddsBet == bet::DontPassOdds)
        return state.Roll.Point != 0 ? OddsMultiple(state.Settings, state.Roll.Point)
                                     : state.Bets.OddsMultipleInUse;
    return OddsMultiple(state.Settings, PointOfOddsBet(oddsBet));
}

// Sets the odds multiple in use for an odds bet (see ChosenOddsMultiple). Inline: every maximum of an
// odds bet looked up chooses it first.
inline void ChooseOddsMultiple(GameState& state, int32_t oddsBet) {
    state.Bets.OddsMultipleInUse = ChosenOddsMultiple(state, oddsBet);
}

// The maximum of an odds bet before it is turned into an amount: the odds bet itself for the Pass Line
// and Come odds (p3 = Win, p4 = Wager of its row), the amount the lay odds would win for the Don't Pass
// and Don't Come odds (p3 = Wager, p4 = Win).
Money ComputeMaxOdds(GameState& state, int32_t oddsBet, int32_t flatBet, Money p3, Money p4);

}  // namespace rv
