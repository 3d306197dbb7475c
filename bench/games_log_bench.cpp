// The Games Log: the statistics over a log of a million games (read three times and more from the
// file, never held in memory) and the append at the end of a game (two record writes). Run on one
// core, e.g.
//   taskset -c 2 build/release/rv_bench --benchmark_filter=GamesLog
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "common/file_write_guard.h"
#include "logs/games_log_file.h"
#include "logs/games_log_statistics.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

// A folder of its own for the run, removed when the program ends.
class BenchFolder {
public:
    BenchFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("rv-bench-gameslog-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// A log of a million games whose nets spread over +-10,000 in distinct amounts, so that the median
// needs its refinement passes; written once per run.
const std::filesystem::path& MillionGameLog() {
    static const std::filesystem::path path = [] {
        constexpr int32_t Games = 1'000'000;
        const std::filesystem::path log = Folder().Path() / "million.glg";
        std::array<uint8_t, RecordSize> header = EmptyGamesLogHeader();
        std::memcpy(header.data() + GamesLogCountOffset, &Games, sizeof Games);
        std::ofstream out(log, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()), header.size());
        std::mt19937_64 draw(7);
        std::uniform_int_distribution<int64_t> units(-100'000'000, 100'000'000);
        GameResult game{};
        for (int32_t k = 0; k < Games; ++k) {
            game[GameRollsValue] = Money::Whole(static_cast<int64_t>(draw() % 200 + 1));
            game[GameHandleValue] = Money::Whole(static_cast<int64_t>(draw() % 5000));
            game[GameNetValue] = Money::FromUnits(units(draw));
            const std::array<uint8_t, RecordSize> record = GameResultRecord(game);
            out.write(reinterpret_cast<const char*>(record.data()), record.size());
        }
        return log;
    }();
    return path;
}

void BM_GamesLog_StatisticsMillionGames(benchmark::State& state) {
    const std::filesystem::path& log = MillionGameLog();
    GamesStatisticsRequest request;
    request.ValueIndex = GameNetValue;
    int64_t games = 0;
    for (auto _ : state) {
        GamesBandBoxes boxes;
        const GamesStatistics figures = FigureGamesStatistics(log, request, boxes);
        games += figures.GameCount;
        benchmark::DoNotOptimize(figures.Median);
    }
    state.SetItemsProcessed(games);
}
BENCHMARK(BM_GamesLog_StatisticsMillionGames)->Unit(benchmark::kMillisecond);

// Appends as a Hyper-Drive run makes them, the games reaching the disk once when the run ends.
void BM_GamesLog_AppendGame(benchmark::State& state) {
    const std::filesystem::path log = Folder().Path() / "append.glg";
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
    GameState game;
    game.Counters.RollCount[0] = 57;
    game.Bets.BetAmount.Set(bet::Bankroll, 1234.5_m);
    const std::string path = log.string();
    for (auto _ : state)
        benchmark::DoNotOptimize(AppendGameToGamesFile(FileWriteGuard(), game, path, GamesLogSync::Deferred));
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove(log, ignored);
}
BENCHMARK(BM_GamesLog_AppendGame);

}  // namespace
}  // namespace rv
