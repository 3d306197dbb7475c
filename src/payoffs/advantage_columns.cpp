/*
 * Turns a bet's figures into the five coloured texts of either column set. Both functions let
 * AdvantageRow scale the figures but take the colour from the unscaled figure, not from the text,
 * so an EvPerRoll of -0.00002 counts as Negative though it is only -0.002 percent. The order of
 * the cells must match the heading arrays in the header.
 */
#include "payoffs/advantage_columns.h"

#include "common/picture_format.h"
#include "payoffs/advantage_table.h"

namespace rv {
namespace {

// The sections are for positive, negative and zero values, in that order.
constexpr std::string_view Hundredths = "0.00;-0.00;0.00";

FigureSign SignOf(double value) {
    return value > 0 ? FigureSign::Positive : value < 0 ? FigureSign::Negative : FigureSign::Zero;
}

// Anything not above zero, NaN included, gives Zero.
FigureSign PositiveOnly(double value) {
    return value > 0 ? FigureSign::Positive : FigureSign::Zero;
}

}  // namespace

AdvantageCells AdvantageDefaultCells(const AdvantageFigures& figures, Money rollsPerHour) {
    const AdvantageRowValues row = AdvantageRow(figures, rollsPerHour);
    const FigureSign ev = SignOf(figures.EvPerRoll);
    return {{{FormatPicture(row.EvPerRollPercent, Hundredths), ev},
             {FormatPicture(row.StDevPerRollPercent, Hundredths), PositiveOnly(figures.StDevPerRoll)},
             {FormatPicture(row.EvPerDecisionPercent, Hundredths), ev},
             {FormatPicture(row.StDevPerDecisionPercent, Hundredths), PositiveOnly(figures.StDevPerDecision)},
             {FormatPicture(row.EvPerHourPercent, Hundredths), ev}}};
}

AdvantageCells AdvantageMiscCells(const AdvantageFigures& figures, Money rollsPerHour) {
    const AdvantageRowValues row = AdvantageRow(figures, rollsPerHour);
    const FigureSign sign = PositiveOnly(figures.RollsPerDecision);
    return {{{FormatPicture(row.RollsPerDecision, Hundredths), sign},
             {FormatPicture(row.DecisionsPerRoll, Hundredths), sign},
             {FormatPicture(row.DecisionsPerHour, Hundredths), sign},
             {FormatPicture(row.DecisionsPerMinute, Hundredths), sign},
             {row.TimePerDecision, sign}}};
}

}  // namespace rv
