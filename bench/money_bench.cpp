/*
 * Times Money arithmetic and comma formatting separately, on fixed amounts with no game behind
 * them.
 */
#include <benchmark/benchmark.h>

#include "common/money.h"
#include "common/money_text.h"

namespace rv {
namespace {

// Settlement adds and multiplies amounts dozens of times per roll.
void BM_MoneyArithmetic(benchmark::State& state) {
    Money bankroll = 1000_m;
    const Money wager = 25_m;
    const Money vig = 0.05_m;
    for (auto _ : state) {
        // Adds 25 x 0.05 = 1.25; the next two steps cancel out, so the bankroll gains just that
        // each pass.
        bankroll += wager * vig;
        bankroll -= wager;
        bankroll += wager;
        benchmark::DoNotOptimize(bankroll);
    }
}
BENCHMARK(BM_MoneyArithmetic);

void BM_FormatNumberWithCommas(benchmark::State& state) {
    // Seven whole digits need two commas, and .25 adds a fraction.
    Money amount = 1234567.25_m;
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatNumberWithCommas(amount));
}
BENCHMARK(BM_FormatNumberWithCommas);

}  // namespace
}  // namespace rv
