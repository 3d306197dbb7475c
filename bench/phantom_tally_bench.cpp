// The phantom results counted in Hyper-Drive against those booked at each roll, over 10,000,000
// random rolls (the test suite plays 100,000). A difference fails the benchmark. It takes about a
// minute, so the benchmark smoke test leaves it out.
#include <benchmark/benchmark.h>

#include "differential_cases.h"
#include "phantom_tally_differential.h"

namespace rv::bench {
namespace {

void BM_PhantomTally_DifferentialTenMillionRolls(benchmark::State& run) {
    const struct {
        Layout Shape;
        bool NearFull;
        int64_t Rolls;
    } cases[] = {{Layout::PassLineSameBet, false, 3'000'000}, {Layout::PassLineSameBet, true, 1'000'000},
                 {Layout::FullTable, false, 2'000'000},       {Layout::PlaceAndField, false, 1'000'000},
                 {Layout::OneOfEachKind, false, 1'500'000},   {Layout::EveryBet, true, 1'500'000}};
    PlayDifferentialCases(run, cases, [](const auto& c, uint32_t seed) {
        return PlayCountedAgainstBooked(c.Shape, seed, c.Rolls, c.NearFull);
    });
}
BENCHMARK(BM_PhantomTally_DifferentialTenMillionRolls)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace rv::bench
