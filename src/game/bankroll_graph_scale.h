#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "vocab/bankroll_history.h"

namespace rv {

// The drawing area of the bankroll graph: points at x 0..524, rows 0..300 from the top.
inline constexpr int32_t GraphLastRow = 300;
inline constexpr int32_t GraphGridStep = 50;

// What the run remembers of the graph but the game file does not keep: the two reference lines and
// the page of graphs being printed.
struct BankrollGraphSession {
    // The column of each reference line (its point index minus 1, 0..524), and whether it marks the
    // level line instead of the bankroll line.
    std::array<int32_t, 2> RefLineX{174, 349};
    std::array<bool, 2> RefLineOnLevel{};
    // Graphs that fit on the page last printed on (at least 1), graphs already on the open page
    // (0: no page open), and the game's roll count when a graph was last printed.
    int32_t GraphsPerPage = 1;
    int32_t GraphsOnPage = 0;
    int32_t GraphLastPrintedRoll = 0;
    // Where the next graph's heading starts on the open page, in twips.
    double NextGraphTop = 0;
};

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
