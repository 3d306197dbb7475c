// The bets a counted Hyper-Drive roll settles the quick way against the same bets settled through
// SettleBet at every decision, over 10,000,000 random rolls of the restoring layouts and of those that
// keep their bets (the test suite plays 190,000). A difference fails the benchmark. It takes minutes,
// so the benchmark smoke test leaves it out.
#include <benchmark/benchmark.h>

#include "differential_cases.h"
#include "quick_settlement_differential.h"

namespace rv::bench {
namespace {

void BM_QuickSettlement_DifferentialTenMillionRolls(benchmark::State& run) {
    const struct {
        Layout Shape;
        int64_t Rolls;
    } cases[] = {{Layout::EveryBet, 3'000'000},
                 {Layout::OneOfEachKind, 2'000'000},
                 {Layout::PlaceAndField, 2'000'000},
                 {Layout::FullTable, 2'000'000},
                 {Layout::PassLineSameBet, 1'000'000}};
    PlayDifferentialCases(run, cases, [](const auto& c, uint32_t seed) {
        return PlayQuickAgainstRules(c.Shape, seed, c.Rolls);
    });
}
BENCHMARK(BM_QuickSettlement_DifferentialTenMillionRolls)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace rv::bench
