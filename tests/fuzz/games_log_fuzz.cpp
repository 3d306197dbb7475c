// Fuzz target of the Games Log: the statistics run over whatever the file holds (FigureGamesStatistics),
// then the append at the end of a game and the removal of a game.
//
// An input: byte 0 the viewed value (0..32, 32 being outside the record), byte 1 the options (bits 0-2
// the include boxes, bits 3-4 the bar width, bit 5 a band typed as 1 and -1 standard deviations), then
// the file.
//
// Properties checked:
//  - Nothing crashes; a file that cannot be figured is a TrappedError.
//  - Figures that come back add up: the outcomes count every game of the header, the histogram holds
//    every included game, Low <= Median <= High (for amounts within a billion), the band count is at most the
//    included games, the value boxes lie within Low..High and the band marks within the 525 columns (for
//    amounts within a billion).
//  - An append records the game after the last one, or leaves a file that is not a whole Games Log as
//    it was; removing game 1 of a log with games leaves one game fewer.

#include <array>
#include <cstdint>
#include <vector>

#include "common/file_write_guard.h"
#include "common/money_text.h"
#include "fuzz_support.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "logs/games_log_file.h"
#include "logs/games_log_statistics.h"

using namespace rv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    const std::filesystem::path path = folder.Write("log.glg", {data + 2, size - 2});

    GamesStatisticsRequest request;
    request.ValueIndex = data[0] % (GameResultValueCount + 1);
    const uint8_t options = data[1];
    request.Filter.Include = {(options & 1) != 0, (options & 2) != 0, (options & 4) != 0};
    request.BarWidth = std::array<int32_t, 4>{1, 5, 25, 105}[(options >> 3) & 3];
    GamesBandBoxes boxes;
    if (options & 32)
        boxes.SDCount = {"1", "-1"};
    try {
        const GamesStatistics f = FigureGamesStatistics(path, request, boxes);
        RV_FUZZ_CHECK(f.OutcomeGames[0] + f.OutcomeGames[1] + f.OutcomeGames[2] == f.GameCount);
        RV_FUZZ_CHECK(f.IncludedGameCount <= f.GameCount);
        int64_t inColumns = 0;
        for (const HistogramColumn& column : f.Histogram)
            inColumns += column.Games;
        RV_FUZZ_CHECK(inColumns == f.IncludedGameCount);
        RV_FUZZ_CHECK(f.BandCount <= f.IncludedGameCount);
        RV_FUZZ_CHECK(f.TallestBar <= f.IncludedGameCount);
        if (f.IncludedGameCount > 0) {
            // The median and the marks are worked in double precision, exact for amounts within a billion.
            const bool withinBillion =
                f.Low >= Money::Whole(-1'000'000'000) && f.High <= Money::Whole(1'000'000'000);
            RV_FUZZ_CHECK(!withinBillion || (f.Low <= f.Median && f.Median <= f.High));
            for (size_t i = 0; i < 2; ++i) {
                // The box holds an amount, read exactly as a typed amount is and compared in Money; read
                // through a double it may miss by a ten-thousandth once amounts pass a billion.
                LastError lastError;
                const Money value = CurrencyConversionFunction(lastError, boxes.ValueCount[i]);
                RV_FUZZ_CHECK(value >= f.Low && value <= f.High);
                if (withinBillion)
                    RV_FUZZ_CHECK((*f.HistogramSliderX)[i] >= 0 &&
                                  (*f.HistogramSliderX)[i] <= HistogramLastColumn);
            }
        }
    } catch (const TrappedError&) {
    }

    const std::vector<uint8_t> before = fuzz::FileBytesOrEmpty(path);
    int64_t countBefore = -1;
    try {
        countBefore = ReadGamesLogCount(path);
    } catch (const TrappedError&) {
    }
    fuzz::FuzzGame game;
    game->State.Counters.RollCount[0] = 3;
    game->State.Bets.BetAmount.Set(0, 250_m);
    try {
        const GamesLogAppend appended = AppendGameToGamesFile(FileWriteGuard(), game->State, path.string());
        if (appended == GamesLogAppend::NotAGamesLog) {
            RV_FUZZ_CHECK(fuzz::FileBytesOrEmpty(path) == before);
        } else {
            RV_FUZZ_CHECK(appended == GamesLogAppend::Recorded);
            RV_FUZZ_CHECK(countBefore >= 0);
            GamesLogReader reader(path);
            RV_FUZZ_CHECK(reader.GameCount() == countBefore + 1);
            RV_FUZZ_CHECK(reader.ReadGame(reader.GameCount())[11] == 250_m);
            const GamesRemoved removed = DeleteGamesFromFile(FileWriteGuard(), path, 1, 1);
            RV_FUZZ_CHECK(removed.Removed && removed.GameCount == countBefore);
            RV_FUZZ_CHECK(ReadGamesLogCount(path) == countBefore);
        }
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(false);  // the file can be read and written
    }
    return 0;
}
