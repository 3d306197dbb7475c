#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/int128.h"
#include "common/money.h"

namespace rv {

inline constexpr int32_t GraphPoints = 525;

// The sum of the points the moving average of the newest point spans, carried from roll to roll so
// that a roll adds its own point and drops the oldest instead of summing up to 525 points. The game's
// session keeps it beside the history (see StateBookkeeping). A window that does not follow on from
// the last roll is summed afresh; code that sets the points other than through AppendBankrollPoint
// clears it.
struct BankrollAverageWindow {
    Int128 Sum = 0;
    int32_t Count = 0;
    int32_t LastPoint = 0;
    int32_t Rolls = 0;
    int32_t RollCount = -1;  // the game's roll count when it was made; -1 for none
};

// The bankroll after every roll of the graph now shown and of the graph before it, the level line
// (moving average), the graph's and the game's extremes, and the running sum of the bankroll.
struct BankrollHistory {
    // Element 0: the game's roll number of point 1 of the graph shown (1 before the first graph
    // fills, also in a game never started afresh); 1..525 its points, oldest first; 526..1050 the
    // previous full graph.
    std::array<Money, 2 * GraphPoints + 1> BankrollPoint{1_m};
    int32_t BankrollPointCount = 0;
    std::array<Money, GraphPoints + 1> MovingAveragePoint{};
    Money GraphHighBankroll;
    Money GraphLowBankroll;
    Money HighBankroll;
    Money LowBankroll;
    // The sum of the bankroll after every roll of the game, in ten-thousandths. 100,000,000 rolls
    // of a bankroll near its limit add up to more than a Money can hold, so the sum is kept wider.
    Int128 BankrollSum = 0;
    int32_t GraphAverageRolls = 120;
    bool GraphAverageOn = true;
    // Each full graph is printed on the roll that fills it.
    bool GraphAutoPrintOn = false;

    // The graph's drawing: vertical scale and top line, the scale a new graph snaps back to, and
    // the Bankroll window's options.
    Money GraphScale = 1_m;
    Money GraphSnapBackScale = 1_m;
    Money GraphTop = 150_m;
    bool GraphRefLinesOn = false;
    int32_t GraphColorScheme = 0;
    int32_t GraphAdjustType = 2;
    int32_t GraphStyle = 1;
    bool GraphGridLinesOn = true;

    bool operator==(const BankrollHistory&) const = default;
};

// The sum as a Money for the game file: held at the end of the range when it does not fit.
Money BankrollSumAsMoney(const BankrollHistory& history);

// What appending a point asks of the graph around it.
struct BankrollPointAdded {
    bool NewGraphStarted = false;  // redraw the graph re-centred
    bool GraphFilled = false;      // the graph is full: print it when auto-print is on
};

// Appends the bankroll after a roll (the game's roll count already includes it). The moving average
// of the new point is worked out only when the Bankroll window shows it, from `window`, the sum kept
// for the history.
BankrollPointAdded AppendBankrollPoint(BankrollHistory& history, BankrollAverageWindow& window,
                                       Money bankroll, int32_t rollCount, bool averageShown);

// The average bankroll: with `rolls` 0 or less over every roll of the game, else over the last
// `rolls` points (at most 525) ending at `lastPoint`; `asOfLastRoll` leaves the newest point out.
Money ComputeBankrollAverage(const BankrollHistory& history, bool asOfLastRoll, int32_t lastPoint,
                             int32_t rolls, int32_t rollCount, Money bankroll);

void ComputeBankrollHighLow(BankrollHistory& history, Money bankroll);

// Rebuilds every point's level line; returns the caption of the line ("120 roll moving average",
// "All rolls average").
std::string BuildMovingAverageSeries(BankrollHistory& history, int32_t rollCount, Money bankroll);

// A new game's history: one graph starting at roll 1, every extreme the new bankroll, no sum. The
// caller clears the moving average's window too.
void ResetBankrollHistory(BankrollHistory& history, Money bankroll);

}  // namespace rv
