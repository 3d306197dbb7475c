#pragma once

#include "vocab/table_state.h"
#include "vocab/window_places.h"

namespace rv {

// What the table window records of itself in the game: whether it is minimised or maximised, which the
// game file keeps, and that the dice now lie at rest on the table.
void SetTableWindowState(WindowPlaces& windows, TableWindowStateValue state);
void MarkDiceAtRest(TableState& table);

}  // namespace rv
