#pragma once

#include <cstdint>

namespace rv {

struct GameState;
struct WindowOptions;

// The view options of the Roll Totals and Roll Frequencies windows, which the game file keeps. The
// menu choices of Roll Totals count as a change of the game.
void SetRollTotalsDisplay(GameState& state, int32_t display);
void SetRollTotalsBackColor(GameState& state, int32_t color);
void SetRollTotalsGraphColor(GameState& state, int32_t graphColor);
void SetRollTotalsVsSkewed(WindowOptions& options, bool on);
void SetRollTotalsScroll(WindowOptions& options, int32_t x, int32_t y);
void SetRollFreqsChoice(WindowOptions& options, int32_t choice);

}  // namespace rv
