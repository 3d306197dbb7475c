/*
 * Figures a player's comps from the decided action and turns them into label texts. FigureComps
 * sums wagers and decisions over the bets that CompBetCounts finds in the mask, weighs each wager
 * by its FigureAdvantage value and applies the comp rate to the chosen basis. CompLabels and
 * SummaryCompValueText then only format the resulting CompFigures, through helpers that share
 * Grouped. Grouped takes no sign, so its callers deal with negative amounts themselves.
 */
#include "payoffs/comps.h"

#include <cassert>
#include <cmath>

#include "game/last_error.h"
#include "payoffs/advantage.h"

namespace rv {
namespace {

constexpr int32_t PaletteBlue = 1;
constexpr int32_t PaletteLightRed = 12;

// A non-negative amount with grouping commas and between `minDecimals` and `maxDecimals` decimals,
// halves rounded away from zero. Without `leadingZero` an amount below 1 starts at the point (".5").
std::string Grouped(double magnitude, int32_t minDecimals, int32_t maxDecimals, bool leadingZero) {
    assert(magnitude >= 0 && minDecimals <= maxDecimals);
    const double scale = std::pow(10.0, maxDecimals);
    // Rounding the whole scaled amount first lets a carry reach the whole part: 1.999 with two
    // decimals becomes 200, then 2 and 00. The scaled amount must fit in int64_t.
    const auto scaled = static_cast<int64_t>(std::round(magnitude * scale));
    const int64_t whole = scaled / static_cast<int64_t>(scale);
    int64_t fraction = scaled % static_cast<int64_t>(scale);

    std::string digits = whole == 0 && !leadingZero ? "" : std::to_string(whole);
    // Commas go in from the right so that the positions still to come stay valid: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (int64_t at = static_cast<int64_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");

    int32_t decimals = maxDecimals;
    while (decimals > minDecimals && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    if (decimals == 0)
        return digits.empty() ? "0" : digits;
    std::string decimalDigits = std::to_string(fraction);
    // Leading zeros lost in the number are put back: 3.05 has the fraction 5, written "05".
    decimalDigits.insert(0, static_cast<size_t>(decimals) - decimalDigits.size(), '0');
    return digits + "." + decimalDigits;
}

// "#,#;-#,#;0"
std::string WholeText(double value) {
    if (value == 0)
        return "0";
    return (value < 0 ? "-" : "") + Grouped(std::fabs(value), 0, 0, false);
}

// "#,#.00;-#,#.00;0"
std::string TwoDecimalsText(double value) {
    if (value == 0)
        return "0";
    return (value < 0 ? "-" : "") + Grouped(std::fabs(value), 2, 2, false);
}

// "#,#.00;0;0": nothing below zero is shown.
std::string PositiveTwoDecimalsText(double value) {
    return value > 0 ? Grouped(value, 2, 2, false) : "0";
}

// "#,#.##;-#,#.00;0" for an average with a fraction, "#,#;-#,#;0" for a whole one.
std::string AverageText(double value) {
    // 2.5 reads "2.5" but -2.5 reads "-2.50", since only positive averages drop trailing zeros.
    if (value == std::floor(value))
        return WholeText(value);
    return value < 0 ? "-" + Grouped(-value, 2, 2, false) : Grouped(value, 0, 2, false);
}

bool IsWhole(Money amount) {
    return amount.IsWhole();
}

// The result is the player's: 500 wagered at -0.0141 per decision gives -7.05.
Money HouseEdgeWager(Money wagered, double evPerDecision) {
    return Money::FromDouble(wagered.ToDouble() * evPerDecision);
}

}  // namespace

bool CompBetCounts(const CompBetMaskWords& mask, int32_t bet) {
    assert(IsBet(bet));
    // Bets 1..31, 32..62 and 63..83 take one word each, counted from bit 0; bet 40 is bit 8 of the
    // second word.
    const int32_t word = bet <= 31 ? 0 : (bet <= 62 ? 1 : 2);
    const int32_t bit = bet - (word == 0 ? 1 : (word == 1 ? 32 : 63));
    return (mask[word] >> bit & 1u) != 0;
}

CompFigures FigureComps(LastError& lastError, const GameSettings& settings, const PayoffTables& payoffs,
                        const DiceOdds& diceInForce, const CompActionTable& action, int64_t rollsThisGame) {
    CompFigures figures;
    // The roll rate is never below 0.0001; without one no time has passed.
    if (settings.RollsPerHour > Money())
        figures.SimulatedHours = static_cast<double>(rollsThisGame) / settings.RollsPerHour.ToDouble();

    const DiceOdds fairDice = FairDiceOdds();
    const DiceOdds& dice = settings.CompsTrueProbabilitiesOn ? fairDice : diceInForce;
    try {
        Money wagered;
        Money decisions;
        Money playerEdge;
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
            if (!CompBetCounts(settings.CompBetMask, bet))
                continue;
            wagered += action[bet].Wagered;
            decisions += action[bet].Decisions;
            // Without a wager the edge is 0 anyway, and figuring it could record an error for a
            // bet that does not matter.
            if (action[bet].Wagered.IsZero())
                continue;
            // A failed figuring returns 0 here, so the loop goes on, but it has already recorded
            // its error in lastError.
            const double evPerDecision =
                FigureAdvantage(lastError, bet, payoffs, settings, dice).Figures.EvPerDecision;
            playerEdge += HouseEdgeWager(action[bet].Wagered, evPerDecision);
        }
        figures.TotalCompAction = wagered;
        figures.TotalBets = decisions;
        // The sum is the player's expected result; the house's is its opposite.
        figures.TheoreticalHouseVig = -playerEdge;
        if (decisions > Money()) {
            figures.AverageCompAction = Ratio(wagered, decisions);
            // 1000 wagered in 50 decisions over 2 hours is 20 a bet and 40 here.
            figures.AverageActionTimesTime =
                Money::FromDouble(wagered.ToDouble() * figures.SimulatedHours / decisions.ToDouble());
        }
        const double rate = settings.CompRate.ToDouble();
        // The rate is a percentage of whichever basis is chosen: a vig of 14.10 at a rate of 40
        // gives 5.64.
        switch (settings.CompsBasis) {
            case CompsBasis::TheoreticalHouseVig:
                figures.TotalCompValue =
                    Money::FromDouble((figures.TheoreticalHouseVig * settings.CompRate).ToDouble() / 100);
                break;
            case CompsBasis::TotalCompAction:
                figures.TotalCompValue = Money::FromDouble(wagered.ToDouble() / 100 * rate);
                break;
            case CompsBasis::AverageCompActionAndTime:
                figures.TotalCompValue =
                    Money::FromDouble(figures.AverageActionTimesTime.ToDouble() / 100 * rate);
                break;
        }
    } catch (const TrappedError& error) {
        RecordTrappedError(lastError, error, "Figure Comps");
        // The hours do not depend on the sums that failed, so they outlive the reset.
        const double hours = figures.SimulatedHours;
        figures = CompFigures{};
        figures.SimulatedHours = hours;
    }
    return figures;
}

CompLabelTexts CompLabels(const CompFigures& figures) {
    CompLabelTexts labels;
    labels.Texts[0] = WholeText(figures.TotalCompAction.ToDouble());
    labels.Texts[1] = WholeText(figures.TotalBets.ToDouble());
    labels.Texts[2] = figures.TotalBets.IsZero() ? "0" : AverageText(figures.AverageCompAction);
    labels.Texts[3] = TwoDecimalsText(figures.TheoreticalHouseVig.ToDouble());
    labels.Texts[4] = IsWhole(figures.AverageActionTimesTime)
                          ? WholeText(figures.AverageActionTimesTime.ToDouble())
                          : TwoDecimalsText(figures.AverageActionTimesTime.ToDouble());
    labels.Texts[5] = PositiveTwoDecimalsText(figures.TotalCompValue.ToDouble());
    labels.Texts[6] = PositiveTwoDecimalsText(figures.SimulatedHours);
    // Below zero the action favours the player.
    labels.HouseVigColor = figures.TheoreticalHouseVig < Money() ? PaletteLightRed : PaletteBlue;
    return labels;
}

std::string SummaryCompValueText(const CompFigures& figures) {
    const double value = figures.TotalCompValue.ToDouble();
    // An amount below 1 keeps its zero here, "$0.50", where the tab's label shows ".50".
    return value > 0 ? "$" + Grouped(value, 2, 2, true) : "0";
}

}  // namespace rv
