#include <benchmark/benchmark.h>

#include "game/game.h"
#include "payoffs/advantage.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// The Advantage tab refigures every row it shows on each paint, and the printout and comps all 83
// bets: an edited payoff must show at once. This changes one payoff and refigures the whole table.
void BM_ChangeOnePayoffAndRefigureTheTable(benchmark::State& state) {
    LastError lastError;
    PayoffTables payoffs = DefaultPayoffTables();
    const GameSettings settings;
    const DiceOdds dice = FairDiceOdds();
    int64_t win = 7;
    for (auto _ : state) {
        win = win == 7 ? 8 : 7;
        payoffs.BetPayoff[33].Win = Money::Whole(win);
        double sum = 0;
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
            sum += FigureAdvantage(lastError, bet, payoffs, settings, dice).Figures.EvPerDecision;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ChangeOnePayoffAndRefigureTheTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rv
