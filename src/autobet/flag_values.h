#pragma once

#include <span>
#include <string>

#include "vocab/script_store.h"

namespace rv {

class Game;
struct GameState;

// A flag's row in the Flag Values list: its name followed by " - True" or " - False".
std::string FlagRowText(const AutoBetFlag& flag);

// What the Flag Values window's set buttons do to the selected flags.
enum class FlagTruth { True = 0, False = 1, Reverse = 2 };

// Sets the named flags to True, to False or each to the opposite of its own value. The names are
// those of the rows the player selected: a row stands for the flag it names, so a row left over from
// a flag table that has changed since the list was filled never changes another flag. The game is
// marked modified when a named flag was found, even when its value stays as it was.
void SetFlagTruth(GameState& state, std::span<const std::string> names, FlagTruth truth);

// The Flag Values window's Print: after "Confirm ready to print?", the game file and roll count with
// the date and time, the Auto-Bet file, a rule, and every flag of the table with its value. A
// printout that cannot be made is told.
void PrintFlagValues(Game& game);

}  // namespace rv
