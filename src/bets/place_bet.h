#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

class Game;
struct PlacementOutcome;

// Whether a Come or Don't Come bet is being moved onto its point number, which lifts the rules
// against betting directly on a point number.
enum class BetMove { None, ComeBetToNumber };

// What PlaceBet did.
struct PlaceBetResult {
    // The change made; 0 when the request was refused.
    Money AppliedChange;
    // The bet's maximum (after a bankroll cut, the affordable amount) and minimum as PlaceBet last
    // figured them.
    Money MaxBetAllowed;
    Money MinBetAllowed;
};

// The one gate for every change of a bet (1..83) or a chip stack (100..199). Applies, in order, the
// rounding to the betting unit, the contract-bet and odds rules, the minimum and the maximum, the
// whole-payoff adjustment, the up-front vig and the bankroll; then changes the amount, keeps the total
// bet and the held vig in step and tells the player what was refused or cut (each notice only while
// its class is on and never in Hyper-Drive; the amounts change the same way either way). Pass minus
// the bet's amount to remove it.
PlaceBetResult PlaceBet(Game& game, int32_t bet, Money inputAmount, BetMove move = BetMove::None);

// PlaceBet worked through every step, without the outcomes PlaceBet remembers for the changes whose
// steps cannot tell the player anything. Both must leave the same result and the same game.
PlaceBetResult PlaceBetByRules(Game& game, int32_t bet, Money inputAmount, BetMove move = BetMove::None);

// The remembered outcome PlaceBet(game, bet, inputAmount) would read in the game as it stands, but for
// the bet's established amount, taken as 0 (a decided bet's is cleared before it is put back); null
// when PlaceBet would work the steps. Changes nothing.
const PlacementOutcome* RememberedPlacementOnceDecided(const Game& game, int32_t bet, Money inputAmount);

}  // namespace rv
