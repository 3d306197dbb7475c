#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/money.h"
#include "payoffs/dice_odds.h"
#include "vocab/bet_numbers.h"
#include "vocab/payoff_tables.h"
#include "vocab/settings.h"

namespace rv {

struct LastError;

// The decided action on one bet: from its actual-wager statistics, the total amount wagered (vig
// held up front included) and the number of decisions.
struct CompAction {
    Money Wagered;
    Money Decisions;
};

// By bet number 1..83; element 0 is not read.
using CompActionTable = std::array<CompAction, bet::LastBet + 1>;

// What the player's action has earned, in the order of the Comps tab's result labels.
struct CompFigures {
    Money TotalCompAction;         // A: wagered on the bets that count
    Money TotalBets;               // B: their decisions
    double AverageCompAction = 0;  // A / B, 0 without decisions
    Money TheoreticalHouseVig;     // V: the house's expected win from that action
    Money AverageActionTimesTime;  // D: the average wager times the simulated hours
    Money TotalCompValue;          // the chosen basis times the comp rate
    double SimulatedHours = 0;     // H: the rolls of the game at the simulated roll rate

    bool operator==(const CompFigures&) const = default;
};

bool CompBetCounts(const CompBetMaskWords& mask, int32_t bet);

// Figures the comps from the decided action as it stands; nothing is kept. The house vig weighs
// each bet's action by its expected value per decision under `diceInForce`, or under fair dice when
// the comps are always figured with the true probabilities. A bet whose advantage cannot be figured
// adds nothing to the vig. Sums beyond the range of Money record the LastErrorText
// ("Figure Comps") and leave every figure but the hours at 0.
CompFigures FigureComps(LastError& lastError, const GameSettings& settings, const PayoffTables& payoffs,
                        const DiceOdds& diceInForce, const CompActionTable& action, int64_t rollsThisGame);

// The texts of the Comps tab's seven result labels, and the palette colour of the house vig.
struct CompLabelTexts {
    std::array<std::string, 7> Texts;
    int32_t HouseVigColor = 1;
};

CompLabelTexts CompLabels(const CompFigures& figures);

// The comp value on the Summary window: "$1,234.50"; "0" for nothing or less.
std::string SummaryCompValueText(const CompFigures& figures);

}  // namespace rv
