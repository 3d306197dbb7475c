/*
 * Gathers inputs the statistics figures share, reading the game state without changing it: the
 * dice odds, the decided action and the hours played.
 */
#include "stats/figure_inputs.h"

#include "vocab/game_state.h"

namespace rv {

DiceOdds DiceOddsInForce(const DiceState& dice) {
    if (!dice.UseProbabilityMatrix)
        return FairDiceOdds();
    ProbabilityMatrixPlane plane{};
    // The stored matrix is copied cell by cell into a plain array, the form DiceOddsFromMatrix
    // takes.
    for (int column = 0; column < static_cast<int>(plane.size()); ++column) {
        for (int row = 0; row < static_cast<int>(plane[0].size()); ++row)
            plane[static_cast<size_t>(column)][static_cast<size_t>(row)] =
                dice.DiceProbability.Value(column, row);
    }
    return DiceOddsFromMatrix(plane);
}

CompActionTable DecidedCompAction(const StatsState& stats) {
    CompActionTable action{};
    const auto actual = static_cast<size_t>(WagerKind::Actual);
    // Bets start at 1, so element 0 keeps its initial value.
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        action[static_cast<size_t>(bet)] = {
            stats.BetDecidedStat[actual][static_cast<size_t>(bet)][AmountTotal],
            stats.BetDecidedStat[actual][static_cast<size_t>(bet)][CountTotal]};
    }
    return action;
}

Money SimulatedHours(const GameState& state) {
    const Money rolls = Money::Whole(state.Counters.RollCount[0]);
    // 300 rolls at 100 an hour make 3 hours.
    return Money::FromDouble(Ratio(rolls, state.Settings.RollsPerHour));
}

}  // namespace rv
