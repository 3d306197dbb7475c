#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/money.h"
#include "payoffs/advantage.h"

namespace rv {

// What one row of the Advantage tab and of its printout shows for a bet, before formatting.
struct AdvantageRowValues {
    // The default column set, in percent of the wager.
    double EvPerRollPercent = 0;
    double StDevPerRollPercent = 0;
    double EvPerDecisionPercent = 0;
    double StDevPerDecisionPercent = 0;
    double EvPerHourPercent = 0;
    // The alternative column set. The three rates are 0 when no decision is possible.
    double RollsPerDecision = 0;
    double DecisionsPerRoll = 0;
    double DecisionsPerHour = 0;
    double DecisionsPerMinute = 0;
    std::string TimePerDecision;
};

AdvantageRowValues AdvantageRow(const AdvantageFigures& figures, Money rollsPerHour);

// The row label of bet 1..83: its name, except that the Come and Don't Come bets and the line bets
// are named for the Pass/Come and Don't Pass/Don't Come families they are paid by
// ("Pass/Come 4 Odds", "DP/DC 10", "Passline/Come (c.o.)").
std::string AdvantageBetLabel(int32_t bet, std::string_view betName);

// The simulated time one decision takes: whole hours, minutes and seconds with one or two decimals,
// "0:01:41.27". The time is rounded to hundredths of a second before it is split, so the seconds
// never read 60. "0:00:00.0" when no decision is possible.
std::string DecisionTimeText(double rollsPerDecision, Money rollsPerHour);

}  // namespace rv
