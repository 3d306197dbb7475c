#pragma once

#include <cstdint>

#include "vocab/payoff_tables.h"

namespace rv {

// Tables read from a file are checked before they are used: settlement, the maxima and the vig divide
// by the Wager of every row and by the Win of the Lay, odds and proposition rows, and the Field may
// not lose more than is wagered. A row is usable when its Wager is above 0 and, for a bet the
// Payoffs tab edits, its Win is above 0; a Field row when its Wager is above 0 and Win >= -Wager.
bool BetPayoffRowIsUsable(int32_t bet, const Payoff& row);
bool FieldPayoffRowIsUsable(const Payoff& row);

// Replaces every unusable row (bet rows 1..83, Field rows 1..21) by its built-in default, and the
// whole Field table by the default one when no combination wins. Returns the number of rows replaced,
// so that the reader can tell the player the file was damaged.
int32_t RepairPayoffTables(PayoffTables& tables);

}  // namespace rv
