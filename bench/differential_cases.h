#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace rv::bench {

// Plays each case of a differential with its own seed and fails the benchmark at the first
// difference; the rolls compared are its counter. `play(case, seed)` returns an outcome with the
// rolls it played and the difference it met (empty when the two games agreed).
template <typename Cases, typename Play>
void PlayDifferentialCases(benchmark::State& run, const Cases& cases, Play play) {
    int64_t rolls = 0;
    for (auto _ : run) {
        uint32_t seed = 1;
        for (const auto& c : cases) {
            const auto outcome = play(c, ++seed);
            rolls += outcome.Rolls;
            if (!outcome.Difference.empty()) {
                run.SkipWithError(outcome.Difference.c_str());
                return;
            }
        }
    }
    run.counters["rolls_compared"] = static_cast<double>(rolls);
}

}  // namespace rv::bench
