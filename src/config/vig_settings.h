#pragma once

#include <string>

#include "vocab/settings.h"

namespace rv {

class Game;
struct GameState;

// Which vig a Bets tab control sets.
enum class VigSide { Buy, Lay };

// The vig held up front would make the bets exceed the bankroll, which only negative bankrolls allow.
bool UpFrontVigOverdraws(const GameState& state);

// The message that refuses a vig change.
std::string VigRefusalText();

// Charges the vig of every bet of the side up front, or only of winning bets. A change to up front
// that would overdraw is told and taken back. Returns whether the switch stands as asked.
bool ChangeVigCharge(Game& game, VigSide side, bool allBets);

// A new rounding of the side's vig: the vig held for every bet of the side is figured again with it.
// A rounding that would overdraw is told, and the previous rounding and its vig come back. Returns
// whether the rounding stands as asked.
bool ChangeVigRounding(Game& game, VigSide side, VigRounding rounding);

}  // namespace rv
