#pragma once

#include <cstdint>

#include "common/money.h"
#include "game/bankroll_graph_session.h"
#include "vocab/bankroll_history.h"

namespace rv {

// The drawing area of the bankroll graph: points at x 0..524, rows 0..300 from the top.
inline constexpr int32_t GraphLastRow = 300;
inline constexpr int32_t GraphGridStep = 50;

// The scales, in dollars per pixel row: 1, 2 and 4 times the powers of ten from 0.02 to 100000.
bool IsGraphScale(Money scale);
// One step up or down the scales; the largest and the smallest stay as they are, and so does a
// value off the scales.
Money LargerGraphScale(Money scale);
Money SmallerGraphScale(Money scale);

// The row of an amount, (top - amount) / scale rounded halves to even, and the same held just
// outside the area: -1 above it, 301 below it.
double UnclampedGraphRow(Money top, Money scale, Money amount);
int32_t GraphRow(Money top, Money scale, Money amount);

// The top that puts the whole amount anchor in the grid band just above the middle of the area.
Money RecentredGraphTop(double anchor, Money scale);

// The amount a reference line marks (the bankroll at its point, or the level there), rounded to
// whole dollars; false when the line stands past the graph's last point.
bool RefLineValue(const BankrollHistory& history, const BankrollGraphSession& session, int line,
                  Money investedBankroll, Money& value);

// The level line at point i: the moving average while it is displayed, else the money put in.
Money GraphLevel(const BankrollHistory& history, int32_t point, Money investedBankroll);

// Fits the scale and top to the graph before it is drawn afresh: a scale off the scales becomes 1;
// a new graph under snap-back returns to the chosen scale; with `recentre` the top is placed around
// the bankroll (or the reference lines' points); automatic adjustment then brings the graph's whole
// range onto the area.
void FitBankrollGraph(BankrollHistory& history, const BankrollGraphSession& session, Money bankroll,
                      bool recentre, bool newGraph);

// The Larger and Smaller scale buttons: one step, remembered as the snap-back scale, and the graph
// fitted again around the bankroll.
void LargerScale(BankrollHistory& history, const BankrollGraphSession& session, Money bankroll);
void SmallerScale(BankrollHistory& history, const BankrollGraphSession& session, Money bankroll);

}  // namespace rv
