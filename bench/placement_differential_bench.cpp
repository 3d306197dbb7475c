// The bets PlaceBet puts back from remembered outcomes against the same bets put back through its full
// steps, over 10,000,000 random rolls of the restoring layouts (the test suite plays 200,000). A
// difference fails the benchmark. It takes minutes, so the benchmark smoke test leaves it out.
#include <benchmark/benchmark.h>

#include "differential_cases.h"
#include "placement_differential.h"

namespace rv::bench {
namespace {

void BM_PlacementMemo_DifferentialTenMillionRolls(benchmark::State& run) {
    const struct {
        Layout Shape;
        int64_t Rolls;
    } cases[] = {{Layout::EveryBet, 4'000'000},
                 {Layout::OneOfEachKind, 3'000'000},
                 {Layout::PlaceAndField, 3'000'000}};
    PlayDifferentialCases(run, cases, [](const auto& c, uint32_t seed) {
        return PlayRememberedAgainstRules(c.Shape, seed, c.Rolls);
    });
}
BENCHMARK(BM_PlacementMemo_DifferentialTenMillionRolls)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace rv::bench
