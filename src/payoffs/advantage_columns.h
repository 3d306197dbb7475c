#pragma once

#include <array>
#include <string>

#include "common/money.h"
#include "payoffs/advantage.h"

namespace rv {

// How a figure of the advantage table is coloured: by the sign of the figure that decides it.
enum class FigureSign { Zero, Positive, Negative };

struct AdvantageCell {
    std::string Text;
    FigureSign Sign = FigureSign::Zero;
};
using AdvantageCells = std::array<AdvantageCell, 5>;

// The column headings of the two column sets.
inline constexpr std::array<const char*, 5> AdvantageDefaultHeadings = {"EV/Roll", "StDev/Roll", "EV/Dec",
                                                                        "StDev/Dec", "EV/Hour"};
inline constexpr std::array<const char*, 5> AdvantageMiscHeadings = {"Rolls/Dec", "Decs/Roll", "Decs/Hour",
                                                                     "Decs/Min", "Time/Dec"};

// The five percentage figures of a bet: expected value and deviation per roll and per decision and
// the expected value per hour, as "0.00" texts. The expected values take the colour of the value
// per roll, each deviation that of its own sign.
AdvantageCells AdvantageDefaultCells(const AdvantageFigures& figures, Money rollsPerHour);
// The five rate and time figures: rolls per decision, decisions per roll, per hour and per minute,
// and the time a decision takes; all coloured by the rolls per decision. With no decision possible
// the rates read "0.00" and the time "0:00:00.0".
AdvantageCells AdvantageMiscCells(const AdvantageFigures& figures, Money rollsPerHour);

}  // namespace rv
