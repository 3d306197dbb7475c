#pragma once

#include <cstdint>

#include "common/money.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {

class Game;

// The vig a Buy or Lay bet holds, as PlaceBet keeps it with the bet's amount.

// The vig a Buy or Lay bet holds at the amount; 0 for other bets and for an amount of 0.
Money VigAt(const GameState& state, int32_t bet, Money amount);
// Keeps `vig`, the vig a Buy or Lay bet holds for its new amount, keeps the total bet in step when the
// vig is taken up front, and tells the player how it changed.
void ChangeHeldVig(Game& game, int32_t bet, Money vig);
// What ChangeHeldVig changes in the state, without telling the player: keeps `vig` for the Buy or Lay
// bet and the total bet in step when the vig is taken up front. Gives the vig held before.
inline Money KeepHeldVig(GameState& state, int32_t bet, Money vig) {
    BetsState& bets = state.Bets;
    const bool buy = IsBuyBet(bet);
    Money& held = buy ? bets.BuyVigHeld[bet - bet::FirstBuy] : bets.LayVigHeld[bet - bet::FirstLay];
    const Money old = held;
    held = vig;
    if (buy ? state.Settings.BuyVigAllBetsOn : state.Settings.LayVigAllBetsOn)
        bets.TotalBet += vig - old;
    return old;
}
// The vig of a Buy or Lay bet refigured for its amount; other bets hold none.
void UpdateHeldVigOf(Game& game, int32_t bet);

}  // namespace rv
