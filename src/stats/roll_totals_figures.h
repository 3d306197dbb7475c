#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/money.h"
#include "stats/roll_totals_rows.h"

namespace rv {

struct GameState;

// One row of the Roll Totals chart: the outcome it shows, how often it should come and how often it
// came in this game, and the colour of its actual bar and figures.
struct RollTotalsRowFigures {
    int32_t Code = 0;
    std::string_view Label;
    int32_t Color = 0;
    float ProbPercent = 0;
    float ActualPercent = 0;
    int32_t Count = 0;  // times it came
    int32_t Since = 0;  // rolls since it last came
};

// Everything the Roll Totals window and its printout show, figured from the game as it stands.
struct RollTotalsFigures {
    int32_t Display = 0;     // the row set, 0..3
    int32_t BackColor = 11;  // the chart's background
    int32_t GraphColor = 0;
    int32_t ProbableColor = 8;  // the probable bars and figures: light grey on the grey background
    bool Skewed = false;        // the probabilities come from the probability matrix
    int32_t TotalRolls = 0;
    int32_t RowCount = 0;
    std::array<RollTotalsRowFigures, RollTotalsMostRows> Rows{};
    // The percentage a full bar stands for; 0 only when no roll was made and every probability
    // shown is 0.
    Money ScaleMax;
};

RollTotalsFigures FigureRollTotals(const GameState& state);

// The scale maximum for the largest percentage charted: up to the next multiple of 4 below 8, of 5
// from 8 (3.6 -> 4, 7.9 -> 8, 8 -> 10, 12 -> 15).
Money RollTotalsScaleFor(Money largest);

// The length of a bar for a percentage, `full` standing for the scale maximum, rounded to whole
// units. A scale of 0 draws no bars.
int32_t RollTotalsBarLength(float percent, Money scaleMax, int32_t full);

// The scale's label at quarter 0..4: "0", then a quarter of the maximum at a time.
std::string RollTotalsScaleLabel(Money scaleMax, int32_t quarter);

}  // namespace rv
