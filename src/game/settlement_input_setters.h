#pragma once

#include <cstdint>

#include "common/money.h"
#include "settle/settlement_inputs.h"

namespace rv {

class Game;

// The one function that gives the game's inputs a new version. The setters call it; a writer that
// fills the fields in place (a test that pokes a setting) calls it once it is done, and
// Game::ReplaceState calls it for a state swapped in.
void MarkSettlementInputsWritten(Game& game);

// In builds with checks, asserts that the state's settlement inputs are still those its version
// stands for: each roll asks it first, so that a write past the setters cannot settle with stale
// figures unnoticed. Nothing in other builds.
#ifndef NDEBUG
void CheckSettlementInputsVersion(const Game& game);
#else
inline void CheckSettlementInputsVersion(const Game&) {}
#endif

// The payoff tables. The line-odds rows also follow the point (SetLineOddsPayoffs), which the roll sets
// without a new version: a figure that reads rows 44 and 47 compares them itself.
void SetPayoffTables(Game& game, const PayoffTables& tables);
void SetBetPayoff(Game& game, int32_t row, const Payoff& payoff);
void SetFieldPayoff(Game& game, int32_t combination, const Payoff& payoff);

// A chip value, by its slot 95..99; slot 95 is the betting unit.
void SetChipValue(Game& game, int32_t slot, Money value);

// The table limits and the odds.
void SetMinimumBet(Game& game, Money minimum);
void SetMaximumBet(Game& game, Money maximum);
void SetMaxPropBetPayoff(Game& game, Money maximum);
void SetMaxOddsBet(Game& game, Money maximum);
// The odds multiple allowed on the point number and its pair (4 and 10, 5 and 9, 6 and 8).
void SetOddsAllowed(Game& game, int32_t point, Money multiple);
void SetOddsCalcMethod(Game& game, OddsCalcMethod method);
// The total that bars the Don't Pass and Don't Come bets on the come-out: 2 or 12.
void SetBarNumber(Game& game, int32_t barNumber);

// The vig.
void SetBuyVigRate(Game& game, Money rate);
void SetLayVigRate(Game& game, Money rate);
void SetBuyVigRounding(Game& game, VigRounding rounding);
void SetLayVigRounding(Game& game, VigRounding rounding);
void SetBuyVigAllBets(Game& game, bool on);
void SetLayVigAllBets(Game& game, bool on);

}  // namespace rv
