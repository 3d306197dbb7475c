#pragma once

#include <cstdint>

namespace rv {

class Game;

// What closing the Configure window stores and refigures: the game's high and low bankroll take in
// a bankroll the ATM changed, the Field bet's own payoff row takes the Wager its winning combinations
// share, every bet is held to the new rules, the notices take the boxes' flags and the stick calls
// follow the chosen voice.
void CloseConfigure(Game& game, int32_t noticeFlags);

// The Wager shared by every Field combination that wins: 0 when none wins, 1 when they differ.
int64_t SharedFieldWagerUnits(const struct PayoffTables& payoffs);

}  // namespace rv
