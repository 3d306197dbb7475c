// The bets a counted Hyper-Drive roll settles the quick way against the same bets settled through
// SettleBet at every decision, over 10,000,000 random rolls of the restoring layouts (the test suite
// plays 150,000). A difference fails the benchmark. It takes minutes, so the benchmark smoke test
// leaves it out.
#include <benchmark/benchmark.h>

#include "quick_settlement_differential.h"

namespace {

using namespace rv::bench;

void BM_QuickSettlement_DifferentialTenMillionRolls(benchmark::State& run) {
    const struct {
        Layout Shape;
        int64_t Rolls;
    } cases[] = {{Layout::EveryBet, 4'000'000},
                 {Layout::OneOfEachKind, 3'000'000},
                 {Layout::PlaceAndField, 3'000'000}};
    int64_t rolls = 0;
    for (auto _ : run) {
        uint32_t seed = 1;
        for (const auto& c : cases) {
            const QuickSettlementOutcome outcome = PlayQuickAgainstRules(c.Shape, ++seed, c.Rolls);
            rolls += outcome.Rolls;
            if (!outcome.Difference.empty()) {
                run.SkipWithError(outcome.Difference.c_str());
                return;
            }
        }
    }
    run.counters["rolls_compared"] = static_cast<double>(rolls);
}
BENCHMARK(BM_QuickSettlement_DifferentialTenMillionRolls)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
