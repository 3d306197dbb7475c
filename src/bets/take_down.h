#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

class Game;
struct GameState;

// Takes the whole bet (1..83) off the table: exactly what PlaceBet(game, bet, -amount) does to the
// game, its result left aside. A decided bet is taken down this way dozens of times a roll in
// Hyper-Drive, so the takedown that no table rule, limit, held vig or bankroll can meet is made
// directly; any other is left to PlaceBet.
void TakeDownWholeBet(Game& game, int32_t bet);

// The same takedown for a caller that has just asked for the bet's maximum, in the very state the
// takedown starts from: the maximum is not asked for again. Asking twice in one state gives the same
// maximum and changes the game no further (the odds multiple is chosen from the settings and the point
// alone), so the game comes out as from the takedown above.
void TakeDownWholeBet(Game& game, int32_t bet, Money maximum);

// Whether TakeDownWholeBet(game, bet) asks for the bet's maximum before it changes anything: it does
// for the takedowns it makes directly whose maximum the kind of bet and the limits do not show to be 0
// or more. A caller that needs the maximum anyway may ask first and hand it to the takedown.
bool TakeDownAsksForMaximum(const GameState& state, int32_t bet);

// The same takedown for a bet its settlement has just decided and booked: the settlement cleared the
// bet's established amount and released the vig it held, so neither is looked at again.
void TakeDownDecidedBet(Game& game, int32_t bet);

// Whether TakeDownDecidedBet takes the odds bet, holding `amount`, down directly when the maximum it
// asks for is 0 or more, as long as the bankroll covers the bets left on the table (or may go below 0).
// It follows from the amount and the settlement inputs alone; the maximum does not.
bool DecidedOddsBetTakesDownPastItsMaximum(const GameState& state, int32_t oddsBet, Money amount);

// Whether TakeDownDecidedBet takes the bet, holding `amount`, down directly, as long as the bankroll
// covers the bets left on the table (or may go below 0), and asks for nothing but a maximum already
// kept. It follows from the amount and the settlement inputs alone.
bool DecidedBetTakesDownDirectly(Game& game, int32_t bet, Money amount);

}  // namespace rv
