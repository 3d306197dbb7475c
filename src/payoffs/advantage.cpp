/*
 * Computes a bet's expected value, deviation and decision rate from the dice probabilities.
 * FigureAdvantage sends the four line bets to FigureLineBet and every other bet to
 * FigureRollByRoll, which weighs the bet's result on each of the 36 dice combinations.
 * AdvantageSums carries expected values and variances back, so that roots are taken and these
 * figures rounded last, in one place. A TrappedError from any of these steps becomes a recorded
 * error and a Failed result instead of leaving the function.
 */
#include "payoffs/advantage.h"

#include <cassert>
#include <cmath>

#include "game/last_error.h"
#include "payoffs/line_bet_figures.h"
#include "payoffs/outcome_cells.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

bool IsLineBet(int32_t bet) {
    return bet == bet::PassLine || bet == bet::PassLineOdds || bet == bet::DontPass ||
           bet == bet::DontPassOdds;
}

// Rounds to the given decimals, halves to the even figure; a value that rounds to zero is a plain 0,
// so that floating-point residue of a fair bet never shows as -0.
double RoundTo(double value, int32_t decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(value * scale) / scale;
    return rounded == 0.0 ? 0.0 : rounded;
}

AdvantageSums FigureRollByRoll(int32_t bet, const PayoffTables& payoffs, const GameSettings& settings,
                               const DiceOdds& dice) {
    const OutcomeCells cells = FigureOutcomeCells(bet, payoffs, settings);
    AdvantageSums figures;
    double decides = 0;
    for (int32_t cell = 0; cell < 36; ++cell) {
        // A cell of exactly 0 leaves the bet undecided, so only the other cells add to the
        // probability of a decision.
        if (cells[cell] != 0.0) {
            figures.EvPerRoll += cells[cell] * dice.Combination[cell];
            decides += dice.Combination[cell];
        }
    }
    // Counting zero outcomes makes every roll a decision.
    if (settings.ZeroOutcomesAsDecisionsOn)
        decides = 1.0;
    // A bet that wins 7/6 on 5 combinations and loses 1 on 6 has, with fair dice, decides = 11/36,
    // an EvPerRoll of about -0.00463, an EvPerDecision of about -0.01515 and 36/11 = 3.27 rolls
    // per decision. If nothing decides, the figures per decision stay 0.
    if (decides != 0.0) {
        figures.EvPerDecision = figures.EvPerRoll / decides;
        figures.RollsPerDecision = RoundTo(1.0 / decides, 2);
    }
    // The variances need the finished means, hence a second pass. Dividing by decides turns a
    // roll's probability into its share of the decisions.
    for (int32_t cell = 0; cell < 36; ++cell) {
        const double probability = dice.Combination[cell];
        const double fromRoll = cells[cell] - figures.EvPerRoll;
        figures.VarPerRoll += fromRoll * fromRoll * probability;
        if (decides != 0.0 && (cells[cell] != 0.0 || settings.ZeroOutcomesAsDecisionsOn)) {
            const double fromDecision = cells[cell] - figures.EvPerDecision;
            figures.VarPerDecision += fromDecision * fromDecision * probability / decides;
        }
    }
    return figures;
}

}  // namespace

AdvantageResult FigureAdvantage(LastError& lastError, int32_t bet, const PayoffTables& payoffs,
                                const GameSettings& settings, const DiceOdds& dice) {
    assert(IsBet(bet));
    AdvantageResult result;
    try {
        const AdvantageSums sums = IsLineBet(bet) ? FigureLineBet(bet, payoffs, settings, dice)
                                                  : FigureRollByRoll(bet, payoffs, settings, dice);
        AdvantageFigures& figures = result.Figures;
        figures.EvPerRoll = RoundTo(sums.EvPerRoll, 6);
        figures.EvPerDecision = RoundTo(sums.EvPerDecision, 6);
        figures.RollsPerDecision = sums.RollsPerDecision;
        figures.StDevPerRoll = RoundTo(std::sqrt(sums.VarPerRoll), 6);
        figures.StDevPerDecision = RoundTo(std::sqrt(sums.VarPerDecision), 6);
        // A matrix of absurd probabilities can still overflow; such figures mean nothing.
        for (double figure : {figures.EvPerRoll, figures.EvPerDecision, figures.RollsPerDecision,
                              figures.StDevPerRoll, figures.StDevPerDecision}) {
            // NaN fails this test as well as infinity, such as the root of a negative variance.
            if (!std::isfinite(figure))
                throw TrappedError(ErrorCode::Overflow);
        }
    } catch (const TrappedError& error) {
        RecordTrappedError(lastError, error, "Figure Advantage");
        result = AdvantageResult{.Failed = true};
    }
    return result;
}

}  // namespace rv
