/*
 * Turns the stored options, the dice and the roll counters into the numbers and colours of the
 * chart. FigureRollTotals corrects the options first, then fills one entry per row and tracks the
 * largest percentage, from which RollTotalsScaleFor sets the scale. Bar lengths and scale labels
 * take that scale as an argument, so both need the same ScaleMax to agree.
 */
#include "stats/roll_totals_figures.h"

#include <algorithm>
#include <cmath>

#include "stats/roll_figure_text.h"
#include "vocab/game_state.h"
#include "vocab/probability_matrix.h"

namespace rv {

RollTotalsFigures FigureRollTotals(const GameState& state) {
    const WindowOptions& options = state.WindowSettings;
    const RollCounters& counters = state.Counters;
    RollTotalsFigures figures;
    figures.Display = EffectiveRollTotalsDisplay(options.RollTotalsDisplay);
    figures.BackColor = EffectiveRollTotalsBackColor(options.RollTotalsBackColor);
    figures.GraphColor = EffectiveRollTotalsGraphColor(options.RollTotalsGraphColor);
    // Colour 8 would vanish on background 8.
    figures.ProbableColor = figures.BackColor == 8 ? 7 : 8;
    figures.Skewed = state.Dice.UseProbabilityMatrix && options.RollTotalsVsSkewedOn;
    figures.TotalRolls = counters.RollCount[0];

    const RollTotalsRowSet& rows = RollTotalsRowsOf(figures.Display);
    figures.RowCount = static_cast<int32_t>(rows.Rows.size());
    Money largest;
    // The largest set fills all 36 elements of figures.Rows; a longer one would run past the end.
    for (size_t k = 0; k < rows.Rows.size(); ++k) {
        const RollTotalsRow& row = rows.Rows[k];
        RollTotalsRowFigures& shown = figures.Rows[k];
        shown.Code = row.Code;
        shown.Label = row.Label;
        shown.Color = RollTotalsRowColor(row.Code, figures.GraphColor, figures.BackColor);
        shown.Count = RollCountOf(counters, row.Code);
        shown.Since = RollsSince(counters, row.Code);
        // Before the first roll this would divide by zero, so the share stays 0.
        if (figures.TotalRolls > 0)
            shown.ActualPercent =
                static_cast<float>(static_cast<double>(shown.Count) / figures.TotalRolls * 100.0);
        shown.ProbPercent = GetRollEventProbability(state.Dice.DiceProbability, row.Code, figures.Skewed);
        for (float percent : {shown.ActualPercent, shown.ProbPercent}) {
            if (percent > largest.ToDouble())
                largest = Money::FromDouble(percent);
        }
    }
    figures.ScaleMax = RollTotalsScaleFor(largest);
    return figures;
}

Money RollTotalsScaleFor(Money largest) {
    const int64_t step = (largest < Money::Whole(8) ? 4 : 5) * Money::Scale;
    const int64_t units = largest.Units();
    // An exact multiple is kept: 20 stays 20, and 0 stays 0 rather than becoming 4.
    if (units % step == 0)
        return largest;
    return Money::FromUnits((units / step + 1) * step);
}

int32_t RollTotalsBarLength(float percent, Money scaleMax, int32_t full) {
    if (scaleMax.Units() <= 0 || percent <= 0)
        return 0;
    // With the default rounding mode a half goes to the even length: 5 percent on a scale of 8
    // with full 100 is 62.5, drawn as 62.
    const double length = std::nearbyint(percent * full / scaleMax.ToDouble());
    return static_cast<int32_t>(std::clamp(length, 0.0, static_cast<double>(full)));
}

std::string RollTotalsScaleLabel(Money scaleMax, int32_t quarter) {
    if (quarter == 0)
        return "0";
    return GeneralNumberText(Money::FromUnits(scaleMax.Units() * quarter / 4));
}

}  // namespace rv
