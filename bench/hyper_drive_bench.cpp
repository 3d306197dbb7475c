// The Hyper-Drive benchmark suite. Each benchmark reports its rolls per second, how many times slower
// than the baseline measured in the same run it is (x_baseline), and the signature of the game it
// leaves: a hash of the bankroll and bets, the bet statistics and the shooter statistics after a fixed
// number of rolls from fixed seeds, the same on every run and every machine. Run on one core, e.g.
//   taskset -c 2 build/release/rv_bench --benchmark_filter=HyperDrive
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "bench_games.h"

namespace rv::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t RollsPerRun = 100'000;

// Rolls per second of the baseline in this run; 0 until it has been measured.
double g_baselineRollsPerSecond = 0;

std::string SignatureLabel(uint64_t signature) {
    char text[40];
    std::snprintf(text, sizeof text, "signature=%016" PRIx64, signature);
    return text;
}

void ReportRate(benchmark::State& run, int64_t rolls, double seconds, uint64_t signature) {
    const double rate = seconds > 0 ? static_cast<double>(rolls) / seconds : 0;
    run.SetItemsProcessed(rolls);
    run.counters["rolls_per_s"] = rate;
    if (g_baselineRollsPerSecond > 0 && rate > 0)
        run.counters["x_baseline"] = g_baselineRollsPerSecond / rate;
    run.counters["signature_low32"] = static_cast<double>(signature & 0xFFFFFFFFu);
    run.SetLabel(SignatureLabel(signature));
}

// The least a craps simulator can do: two dice from std::mt19937 and a bare pass-line decision.
struct BaselineGame {
    std::mt19937 Die1{20261214};
    std::mt19937 Die2{20261215};
    int32_t Point = 0;
    int64_t Bankroll = 0;
    int64_t Decisions = 0;

    static int32_t Face(std::mt19937& die) { return 1 + static_cast<int32_t>((uint64_t{die()} * 6) >> 32); }
    void Roll() {
        const int32_t total = Face(Die1) + Face(Die2);
        int32_t won = 0;
        if (Point == 0) {
            if (total == 7 || total == 11)
                won = 1;
            else if (total == 2 || total == 3 || total == 12)
                won = -1;
            else
                Point = total;
        } else if (total == Point) {
            won = 1;
        } else if (total == 7) {
            won = -1;
        }
        if (won != 0) {
            Bankroll += won * 10;
            ++Decisions;
            if (total == Point || total == 7)
                Point = 0;
        }
    }
    uint64_t Signature() const {
        return static_cast<uint64_t>(Bankroll) * 1099511628211ULL ^ static_cast<uint64_t>(Decisions);
    }
};

void BM_HyperDrive_0_Baseline(benchmark::State& run) {
    double seconds = 0;
    uint64_t signature = 0;
    for (auto _ : run) {
        BaselineGame game;
        const auto start = Clock::now();
        for (int32_t roll = 0; roll < RollsPerRun; ++roll)
            game.Roll();
        benchmark::DoNotOptimize(game.Bankroll);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        signature = game.Signature();
    }
    const int64_t rolls = run.iterations() * RollsPerRun;
    g_baselineRollsPerSecond = static_cast<double>(rolls) / seconds;
    ReportRate(run, rolls, seconds, signature);
}

// A folder for the Events Log of one benchmark, removed afterwards.
class TempFolder {
public:
    TempFolder()
        : m_path(std::filesystem::temp_directory_path() / ("rv-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The first `count` bets of the every-bet layout stay on the table, put back before every roll; the
// others are taken down.
void KeepFirstBets(BenchGame& bench, size_t count) {
    auto bets = RestoredBets(Layout::EveryBet);
    bets.resize(std::min(count, bets.size()));
    const auto& amount = bench.Game.State.Bets.BetAmount;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        if (!amount[bet].IsZero())
            PlaceBet(bench.Game, bet, -amount[bet]);
    }
    bench.Table.Restore(bench.Game, std::move(bets));
    bench.Table.UpdateStatisticsWindows();
}

// Hyper-Drive runs of RollsPerRun rolls, each on a new game from the same seed. `firstBets`: only so
// many bets of the every-bet layout, when above 0.
void HyperDrive(benchmark::State& run, Layout layout, bool eventsLog, size_t firstBets = 0) {
    TempFolder folder;
    double seconds = 0;
    uint64_t signature = 0;
    for (auto _ : run) {
        run.PauseTiming();
        auto game = MakeBenchGame(layout, 20261214);
        if (firstBets > 0)
            KeepFirstBets(*game, firstBets);
        RequireConsistentBets(game->Game.State, "after setup", BenchBankroll);
        if (eventsLog) {
            std::filesystem::remove(folder.Path() / "Events Log.txt");
            std::filesystem::remove(folder.Path() / "Events Log.ref");
            RecordEverything(game->Game, folder.Path());
        }
        run.ResumeTiming();
        const auto start = Clock::now();
        PlayHyperDrive(game->Game, RollsPerRun);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        run.PauseTiming();
        RequireConsistentBets(game->Game.State, "after a run");
        signature = GameSignature(game->Game.State);
        game.reset();
        run.ResumeTiming();
    }
    ReportRate(run, run.iterations() * RollsPerRun, seconds, signature);
}

void BM_HyperDrive_S1_PassLineWithOdds(benchmark::State& run) {
    HyperDrive(run, Layout::PassLineSameBet, false);
}
void BM_HyperDrive_S2_PlaceAndField(benchmark::State& run) {
    HyperDrive(run, Layout::PlaceAndField, false);
}
void BM_HyperDrive_S3_EveryBet(benchmark::State& run) {
    HyperDrive(run, Layout::EveryBet, false);
}
void BM_HyperDrive_S3_OneOfEachKind(benchmark::State& run) {
    HyperDrive(run, Layout::OneOfEachKind, false);
}
void BM_HyperDrive_S2_EventsLogEverything(benchmark::State& run) {
    HyperDrive(run, Layout::PlaceAndField, true);
}

// What a roll costs against the number of bets put back before it: 1, 5, 20 and every bet of the
// every-bet layout, so that the cost each bet adds shows.
void BM_HyperDrive_BetsOnTable(benchmark::State& run) {
    HyperDrive(run, Layout::EveryBet, false, static_cast<size_t>(run.range(0)));
}

// The resident set of the process in kB, from /proc/self/statm.
double ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Nothing a run keeps grows with its length: the resident memory after 10,000,000 rolls of S1 is the
// same as after 1,000,000.
void BM_HyperDrive_ResidentMemory(benchmark::State& run) {
    double after1M = 0;
    double after10M = 0;
    uint64_t signature = 0;
    for (auto _ : run) {
        auto game = MakeBenchGame(Layout::PassLineSameBet, 20261214);
        RequireConsistentBets(game->Game.State, "after setup", BenchBankroll);
        ResidentKilobytes();  // the first reading's own file buffer is not the run's
        PlayHyperDrive(game->Game, 1'000'000);
        after1M = ResidentKilobytes();
        RequireConsistentBets(game->Game.State, "after a run");
        PlayHyperDrive(game->Game, 9'000'000);
        after10M = ResidentKilobytes();
        RequireConsistentBets(game->Game.State, "after a run");
        signature = GameSignature(game->Game.State);
    }
    run.counters["rss_kB_1M_rolls"] = after1M;
    run.counters["rss_kB_10M_rolls"] = after10M;
    run.counters["rss_kB_growth"] = after10M - after1M;
    run.SetLabel(SignatureLabel(signature));
}

// The baseline first, so that every ratio is to a baseline of the same run.
BENCHMARK(BM_HyperDrive_0_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDrive_S1_PassLineWithOdds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDrive_S2_PlaceAndField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDrive_S3_EveryBet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDrive_S3_OneOfEachKind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDrive_S2_EventsLogEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDrive_BetsOnTable)
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Arg(static_cast<int64_t>(RestoredBets(Layout::EveryBet).size()))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDrive_ResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace rv::bench
