#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/money.h"

namespace rv {

class Game;
struct ScriptState;
struct WindowOptions;

// What the Chip-Stacks window does to the 100 chip stacks: stack n's value is the bet amount at
// 100 + n, its name is the script's chip-stack name n.

// The value as the window's list shows it: the plain number form (no thousands separators, a minus
// when negative, decimals only as far as needed), or nothing for 0 unless zero amounts are shown.
std::string ChipStackValueText(Money value, bool showZero);
// The palette colour of a shown value: light red below 0, light blue above, black for 0.
int ChipStackValueColor(Money value);

// A typed value or name, stored as the player types: the pile of a stack shown on the table follows.
void SetChipStackValue(Game& game, int32_t stack, Money value);
void SetChipStackName(ScriptState& script, int32_t stack, const std::string& name);

enum class ChipStackClearing { All, Values, Names };
// Asks the bulk delete's question; unless the answer is No, clears every stack as asked.
void AskToClearChipStacks(Game& game, ChipStackClearing clearing);

// The "Set Visible Chip-Stacks" panel's Accept with the stack numbers of its boxes 1..4 (slot 1 the
// bottom pile). Two equal numbers are refused with a message: the result is then the later box of
// the first equal pair, and nothing changes. Otherwise the four slots show the stacks, the chips of
// the stacks shown until now leave the table, and 0 is returned.
int32_t SetVisibleChipStacks(Game& game, const std::array<int32_t, 5>& numbers);

// The window's view options, which the game file keeps: whether 0 values show, and the first row.
void SetShowZeroStacks(WindowOptions& options, bool on);
void SetStackValuesTopRow(WindowOptions& options, int32_t row);

// The Chip-Stacks printout: every stack's number, value and name, after "Confirm ready to print?".
void PrintChipStacks(Game& game);

}  // namespace rv
