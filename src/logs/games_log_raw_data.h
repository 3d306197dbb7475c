#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/money.h"
#include "logs/games_log_statistics.h"

namespace rv {

// The Games Log window's data view: 16 rows of the included games from a top game on, a scroll bar of a
// fixed 30000 positions whatever the number of games, and a search for a value.

inline constexpr int RawDataRows = 16;
inline constexpr int RawDataScrollMaximum = 30000;
inline constexpr int RawDataSmallStep = 1;
inline constexpr int RawDataLargeStep = 15;

struct RawDataRow {
    int64_t Game = 0;
    Money Value;

    bool operator==(const RawDataRow&) const = default;
};

// Reads into `rows` the included games from `topGame` on, at most 16, with their value `valueIndex`;
// only the games needed are read. Throws TrappedError when the file cannot be read or the index is
// outside 0..31; `rows` then holds the rows read before the failure.
void ReadRawDataRows(const std::filesystem::path& path, int64_t topGame, int32_t valueIndex,
                     const GamesLogFilter& filter, std::vector<RawDataRow>& rows);
inline std::vector<RawDataRow> ReadRawDataRows(const std::filesystem::path& path, int64_t topGame,
                                               int32_t valueIndex, const GamesLogFilter& filter) {
    std::vector<RawDataRow> rows;
    ReadRawDataRows(path, topGame, valueIndex, filter, rows);
    return rows;
}

// The bar's position for a top game: (top - 1) / (count - 1) of the scale, at least 1.
int RawDataScrollPosition(int64_t topGame, int64_t gameCount);
// The top game after the bar moved from `tag` (the position last set) to `position`: one small or large
// step moves it by exactly 1 or 15 games; any other change leaves it. Clamped to 1..count.
int64_t RawDataTopAfterStep(int64_t topGame, int position, int tag, int64_t gameCount);
// The top game while the thumb is dragged: the position's share of the games.
int64_t RawDataTopWhileDragging(int position, int64_t gameCount);

// The next (+1) or previous (-1) included game after `topGame`, wrapping at the ends, whose value reads
// as the leading number of `findText`; the top game itself is compared last. Nothing when none matches.
// Throws TrappedError when the file cannot be read.
std::optional<int64_t> FindGamesLogValue(const std::filesystem::path& path, int32_t valueIndex,
                                         const GamesLogFilter& filter, int64_t topGame, int direction,
                                         const std::string& findText);

}  // namespace rv
