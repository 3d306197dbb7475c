#pragma once

#include <cstdint>

#include "dice/roll_pad.h"
#include "vocab/dice_state.h"

namespace rv {

class TableView;
struct TableState;
struct WindowOptions;

// What the pad and the Dice Roll Files window change of the game: their view options, which the game
// file keeps, and the recorder's mode.

// The pad's button colours; a scheme outside the three becomes the first.
void SetRollPadColors(WindowOptions& options, int32_t scheme);
// The pad's display and its counter, Hyper-Drive and random buttons.
void SetRollPadChoices(WindowOptions& options, const RollPadChoices& choices);
// Whether the pad is open, as the table's "Roll your own numbers" entry shows it.
void SetRollYourOwnNumbers(TableState& table, bool on);

// Whether the rolls of a dice combination are highlighted in the list.
void SetHighlightCombo(WindowOptions& options, int32_t die1, int32_t die2, bool on);
// What the printout of rolls includes.
enum class DiceRollPrintPart { RollNumbers, DieNumbers, NumbersCalled, SelectedRollsOnly };
void SetDiceRollPrintPart(WindowOptions& options, DiceRollPrintPart part, bool on);
// The font size of printed rolls: below 3 becomes 3, above 20 becomes 20. Returns the size kept.
int32_t SetRollPrintFontSize(WindowOptions& options, int32_t size);
// A stored font size outside 1..20 (an older or damaged file) takes the size the box shows.
void KeepShownRollPrintFontSize(WindowOptions& options, int32_t shownSize);
// " Insert" (0) or " Type over" (1).
void SetRollEntryMode(WindowOptions& options, int32_t mode);

// Records, plays back or switches the recorder off; the table shows the recorder's state.
void SetRecorderMode(DiceState& dice, TableView& table, RecorderModeValue mode);

}  // namespace rv
