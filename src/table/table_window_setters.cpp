/*
 * Each setter only stores into the state it is handed; neither repaints nor marks the game
 * modified.
 */
#include "table/table_window_setters.h"

namespace rv {

void SetTableWindowState(WindowPlaces& windows, TableWindowStateValue state) {
    windows.TableWindowState = state;
}

void MarkDiceAtRest(TableState& table) {
    table.DiceAtRest = true;
}

}  // namespace rv
