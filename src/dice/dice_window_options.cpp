/*
 * Writes the choices made in the dice windows into the option, table and dice records passed in.
 * The setters keep no state of their own, and changing the recorder's mode is the one change here
 * that also notifies the table.
 */
#include "dice/dice_window_options.h"

#include <algorithm>

#include "vocab/ports.h"
#include "vocab/table_state.h"
#include "vocab/window_options.h"

namespace rv {

void SetRollPadColors(WindowOptions& options, int32_t scheme) {
    options.RollPadColors = ValidRollPadColors(scheme);
}

void SetRollPadChoices(WindowOptions& options, const RollPadChoices& choices) {
    options.RollPadOptions = WriteRollPadOptions(choices);
}

void SetRollYourOwnNumbers(TableState& table, bool on) {
    table.RollYourOwnNumbersOn = on;
}

// The die numbers index the array directly, without subtracting 1, so both must lie within its
// bounds.
void SetHighlightCombo(WindowOptions& options, int32_t die1, int32_t die2, bool on) {
    options.HighlightCombo[static_cast<size_t>(die1)][static_cast<size_t>(die2)] = on;
}

// The chain of conditions picks the field itself, not its value, so the one assignment stores 1 or
// 0 in it.
void SetDiceRollPrintPart(WindowOptions& options, DiceRollPrintPart part, bool on) {
    (part == DiceRollPrintPart::RollNumbers     ? options.IncludeRollNumbers
     : part == DiceRollPrintPart::DieNumbers    ? options.IncludeDieNumbers
     : part == DiceRollPrintPart::NumbersCalled ? options.IncludeNumbersCalled
                                                : options.IncludeSelectedRollsOnly) = on ? 1 : 0;
}

int32_t SetRollPrintFontSize(WindowOptions& options, int32_t size) {
    options.RollPrintFontSize = std::clamp(size, 3, 20);
    return options.RollPrintFontSize;
}

void KeepShownRollPrintFontSize(WindowOptions& options, int32_t shownSize) {
    options.RollPrintFontSize = shownSize;
}

void SetRollEntryMode(WindowOptions& options, int32_t mode) {
    options.RollEntryMode = mode;
}

// The mode is stored before the table is notified, so a table that reads it then finds the new
// one.
void SetRecorderMode(DiceState& dice, TableView& table, RecorderModeValue mode) {
    dice.RecorderMode = mode;
    table.RecorderChanged();
}

}  // namespace rv
