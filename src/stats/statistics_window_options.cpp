/*
 * Stores the view options just as given, without a range check; a Roll Totals display or colour
 * out of range is corrected only when it is read, by the Effective functions.
 */
#include "stats/statistics_window_options.h"

#include "vocab/game_state.h"

namespace rv {

void SetRollTotalsDisplay(GameState& state, int32_t display) {
    state.WindowSettings.RollTotalsDisplay = display;
    state.Roll.GameModified = true;
}

void SetRollTotalsBackColor(GameState& state, int32_t color) {
    state.WindowSettings.RollTotalsBackColor = color;
    state.Roll.GameModified = true;
}

void SetRollTotalsGraphColor(GameState& state, int32_t graphColor) {
    state.WindowSettings.RollTotalsGraphColor = graphColor;
    state.Roll.GameModified = true;
}

// Takes only the options, so it cannot set GameModified; nor can the two setters below.
void SetRollTotalsVsSkewed(WindowOptions& options, bool on) {
    options.RollTotalsVsSkewedOn = on;
}

void SetRollTotalsScroll(WindowOptions& options, int32_t x, int32_t y) {
    options.RollTotalsScrollX = x;
    options.RollTotalsScrollY = y;
}

void SetRollFreqsChoice(WindowOptions& options, int32_t choice) {
    options.RollFreqsChoice = choice;
}

}  // namespace rv
