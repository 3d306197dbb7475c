#pragma once

#include <cstdint>

namespace rv {

struct DiceState;

// Whether a value is already in thousandths of a percent (the axis computation) or is a typed
// figure times 1000 in the current display unit (the cell editor).
enum class ProbabilityValueSource { Typed, FromAxis };

// The typed figure of the cell editor (its leading number) as the whole number of thousandths the
// editor passes on: clamped first, so that a long row of digits cannot overflow.
int32_t TypedProbabilityValue(double leadingNumber);

// Locks the cell (column 1..7, row 1..13) and gives it the value within the room the other cells
// leave, then rebalances the unlocked cells so that totals, combinations and faces stay consistent.
// A cell with no room keeps its old value (and its new lock); nothing is shown. Returns whether
// the value was applied; ProbabilityModified is set only then.
bool SetProbabilityCell(DiceState& dice, int column, int row, int32_t value, ProbabilityValueSource source);

// True when no total or combination cell carries the lock; faces are not looked at.
bool NoTotalOrComboLocked(const DiceState& dice);

// "Unlock All Cells".
void UnlockAllProbabilityCells(DiceState& dice);

// The axis panel's "Accept": percentage dice about an axis for each die. effectiveness is the
// leading number of the shooter's effectiveness box (above 100 counts as 100); axis 0 is the 1-6
// axis, 1 the 2-5 axis, 2 the 3-4 axis.
void ComputeProbabilityAxis(DiceState& dice, double effectiveness1, int axis1, double effectiveness2,
                            int axis2);

// Sets N of the "rolls out of" display modes from the box's leading number. N must be above 0:
// a figure of 0 or less is refused (false) and N is kept.
bool SetRollsOutOf(DiceState& dice, double leadingNumber);

// " Use the probabilities depicted here.", and how the grid shows its figures (0..3).
void SetUseProbabilityMatrix(DiceState& dice, bool on);
void SetProbabilityDisplayMode(DiceState& dice, int32_t mode);
// The cell chosen in the grid (column 1..7, row 1..13), which the matrix keeps in its corner.
void SelectProbabilityCell(DiceState& dice, int column, int row);
// A right-click on a cell: locks it, or unlocks it when locked. Returns the cell's new flag.
int32_t ToggleProbabilityCellLock(DiceState& dice, int column, int row);

// The kind label: "Free Form Dice" or "Percentage Dice".
const char* ProbabilityKindLabel(const DiceState& dice);

}  // namespace rv
