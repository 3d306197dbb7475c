#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/picture_format.h"

namespace rv {

struct GameState;
struct LastError;

// A label's figure: its text and palette colour. A figure whose step failed is not Shown, and its
// label keeps what it showed before.
struct FigureText {
    std::string Text;
    int32_t Color = PaletteLightBlue;
    bool Shown = false;
    bool operator==(const FigureText&) const = default;
};

// The value labels of the Summary window.
enum class SummaryLabel : int32_t {
    TotalRolls,
    CompValue,
    RollsPerHour,
    Hours,
    BankrollHigh,
    BankrollCurrent,
    BankrollLow,
    BankrollAverage,
    NumBetsDecided,
    NumBetsWon,
    NumBetsLost,
    NetNum,  // the caption "Net win:" or "Net loss:"
    NumBetsNet,
    NumBetsNetPercentage,
    AmountBetsMade,
    AmountBetsWon,
    AmountBetsLost,
    NetAmount,
    AmountBetsNet,
    AmountBetsNetPercentage,
    HandCurrentRolls,
    HandCurrentPasses,
    HandTotal,
    HandLongestRolls,
    HandAverageRolls,
    HandLongestPasses,
    HandAveragePasses,
    NumComeoutRolls,
    PassesComeout,
    DontPassesComeout,
    NumPointsEstablished,
    PassesPoints,
    DontPassesPoints,
    TotalPasses,
    TotalDontPasses,
    Count
};

inline constexpr size_t SummaryLabelCount = static_cast<size_t>(SummaryLabel::Count);

// The control name of a value label: "lblTotalRolls".
const char* SummaryLabelName(SummaryLabel label);

struct SummaryFigures {
    std::array<FigureText, SummaryLabelCount> Labels;

    const FigureText& operator[](SummaryLabel label) const { return Labels[static_cast<size_t>(label)]; }
    FigureText& operator[](SummaryLabel label) { return Labels[static_cast<size_t>(label)]; }
};

// Every figure of the Summary window from the game as it stands: the rolls and simulated hours,
// the comp value, the shooters' hands, passes and misses, the bankroll, and the number and dollar
// amount of the bets decided, won and lost with their nets. Each figure is worked on its own: one
// that fails (an overflow, a division by zero) is recorded in LastErrorText at "Show Summary" and
// the others are still figured. Nothing of the game is written.
SummaryFigures FigureSummary(const GameState& state, LastError& lastError);

}  // namespace rv
