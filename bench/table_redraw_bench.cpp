#include <benchmark/benchmark.h>

#include "consistent_bets.h"
#include "table/table_picture.h"
#include "vocab/chip_display_list.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

// A bet change on a busy table: the pile is rebuilt and the whole transient layer repainted over the
// stored layout (chips, markers, puck, dice, selected chip, status strip). Text is measured but not
// written here; the window's text adds the strip's few words.
void BM_RedrawAfterBetChange(benchmark::State& benchmarkState) {
    BlankTextRenderer text;
    TablePicture picture(text);
    GameState state;
    state.Roll.Point = 6;
    state.Bets.BetAmount.Set(bet::Bankroll, 10'000_m);  // enough to cover every bet, as the rules ask
    for (int32_t bet = 1; bet <= 63; bet += 2) {
        state.Bets.BetAmount.Set(bet, Money::Whole(5 + bet));
        state.Bets.TotalBet += state.Bets.BetAmount[bet];
        ArrangeBetChips(state, bet);
    }
    bench::RequireConsistentBets(state, "after setup");
    picture.BuildChipAndDiceImages(state);
    picture.DrawLayout(state);
    int64_t amount = 10;
    for (auto _ : benchmarkState) {
        // The status strip shows the total bet, so it follows the change.
        state.Bets.TotalBet += Money::Whole(amount) - state.Bets.BetAmount[bet::PassLine];
        state.Bets.BetAmount.Set(bet::PassLine, Money::Whole(amount));
        amount = amount % 300 + 1;
        ArrangeBetChips(state, bet::PassLine);
        picture.TableRedrawNeeded = true;
        picture.RedrawTable(state, bet::PassLine);
        benchmark::DoNotOptimize(picture.Picture.Pixels().data());
    }
    bench::RequireConsistentBets(state, "after a run");
}
BENCHMARK(BM_RedrawAfterBetChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rv
