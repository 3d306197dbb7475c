#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/font_fit.h"
#include "common/money.h"
#include "stats/summary_figures.h"
#include "vocab/bet_numbers.h"
#include "vocab/stats_state.h"

namespace rv {

struct GameState;
struct LastError;

// The bets chosen in the Bet Results list, by bet number 1..83 (element 0 is not read).
using BetSelection = std::array<bool, bet::LastBet + 1>;

// The grid of the Bet Results window: rows 1..11 under the heads of row 0, and the columns of
// figures.
inline constexpr int32_t BetResultsRows = 11;
enum BetResultsColumn : int32_t { WagersColumn = 0, WinsColumn = 1, LossesColumn = 2 };
inline constexpr int32_t ExpectedValueRow = 11;

// Everything the Bet Results window shows for a selection of bets and a kind of wager.
struct BetResultsFigures {
    // The three accumulators by column, rows 1..10 (row 0 is not used).
    std::array<std::array<Money, BetResultsRows>, 3> Accumulated{};
    Money ExpectedValue;
    Money CurrentWager;
    Money LastRollWager;
    Money Hours;
    int32_t SelectedCount = 0;

    std::string NumRolls;        // lblNumRolls
    std::string RollsPerHour;    // lblRollsPerHour
    std::string HoursText;       // lblHours
    std::string NumBets;         // lblNumBets
    std::string Current;         // lblCurrent
    std::string LastRollAmount;  // lblLastRollAmount
    // lblWagers, lblWins, lblLosses by column and row 1..11; row 11 shows "---".
    std::array<std::array<std::string, BetResultsRows + 1>, 3> Cells{};
    // lblNet and lblNetPct by row 1..11, with their colours.
    std::array<FigureText, BetResultsRows + 1> Net{};
    std::array<FigureText, BetResultsRows + 1> NetPct{};
};

// Combines the results of the selected bets for the actual decided wagers or the continuous phantom
// $1 wagers: sums, extremes, averages and hourly rates of the wagers, wins and losses, their nets,
// the money on those bets now and on the last roll, and the expected value of what was wagered, with
// each bet's advantage figured afresh. Throws TrappedError when a sum or product does not fit.
BetResultsFigures FigureBetResults(const GameState& state, LastError& lastError, const BetSelection& selected,
                                   WagerKind kind);

// The font size of a label too narrow for its text at 9 points: the first of 9, 8, 7, 6 points at
// which the text is narrower than the label; 6 when none is.
int BetResultsFontSize(std::string_view text, int labelWidthPixels, const TextWidthMeasure& measure);

// The selection kept while the window is closed: "S" or " " for each of the 83 bets in list order,
// then "1" for the phantom wagers or "0" for the actual ones.
std::string BetResultsSelectionText(const BetSelection& selected, bool phantom);
struct KeptBetResultsSelection {
    BetSelection Selected{};
    bool Phantom = false;
};
KeptBetResultsSelection ReadBetResultsSelection(std::string_view text);

}  // namespace rv
