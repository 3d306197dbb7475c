/*
 * Reads a window of included games from a Games Log, converts between top game and scroll
 * position, and searches for a value. Games are numbered from 1 in file order, and excluded ones
 * keep their numbers, so a row's number is its place in the file. Reading and searching open the
 * log anew on each call and go through it in chunks, so they can stop early. The scroll functions
 * are plain arithmetic on the counts passed in.
 */
#include "logs/games_log_raw_data.h"

#include <algorithm>
#include <cmath>

#include "common/money_text.h"
#include "common/trapped_error.h"
#include "logs/games_log_file.h"

namespace rv {
namespace {

// Rows are read a few records at a time, so that a table over excluded games reads no more than it needs.
constexpr int64_t RowChunk = 64;
// A search stops only between chunks, so after a match the rest of its chunk is still read.
constexpr int64_t SearchChunk = 4096;

// The net result decides the outcome, whichever value is being shown or searched.
bool Included(std::span<const uint8_t> record, const GamesLogFilter& filter) {
    return filter.Include[static_cast<size_t>(OutcomeOf(GameValue(record, GameNetValue), filter))];
}

void CheckValueIndex(int32_t valueIndex) {
    if (valueIndex < 0 || valueIndex >= GameResultValueCount)
        throw TrappedError(ErrorCode::SubscriptOutOfRange);
}

}  // namespace

void ReadRawDataRows(const std::filesystem::path& path, int64_t topGame, int32_t valueIndex,
                     const GamesLogFilter& filter, std::vector<RawDataRow>& rows) {
    // Cleared before anything can throw, so a failure never leaves rows of an earlier call behind.
    rows.clear();
    CheckValueIndex(valueIndex);
    GamesLogReader reader(path);
    const int64_t count = reader.GameCount();
    for (int64_t first = std::max<int64_t>(topGame, 1); first <= count && rows.size() < RawDataRows;
         first += RowChunk) {
        const int64_t last = std::min(count, first + RowChunk - 1);
        int64_t game = first;
        reader.ForEachGame(first, last, [&](std::span<const uint8_t> record) {
            if (rows.size() < RawDataRows && Included(record, filter))
                rows.push_back({game, GameValue(record, valueIndex)});
            // Counts excluded games as well, or the numbers of the rows after them would slip.
            ++game;
        });
    }
}

// For 101 games, top game 51 gives 50 / 100 x 30000 = 15000. The first game, and a log of one game
// or none, gives 1.
int RawDataScrollPosition(int64_t topGame, int64_t gameCount) {
    int position = 0;
    if (gameCount > 1)
        position = static_cast<int>(std::nearbyint(
            static_cast<double>(topGame - 1) / static_cast<double>(gameCount - 1) * RawDataScrollMaximum));
    return position == 0 ? 1 : position;
}

int64_t RawDataTopAfterStep(int64_t topGame, int position, int tag, int64_t gameCount) {
    // Only the size of the change counts: from 300 to 315 moves 15 games. The games cannot be
    // taken from the position itself, because with 1,000,000 of them one position spans about 33.
    const int moved = position - tag;
    if (moved == RawDataSmallStep || moved == -RawDataSmallStep || moved == RawDataLargeStep ||
        moved == -RawDataLargeStep)
        topGame += moved;
    // The lower bound is applied last, so an empty log gives 1 and not 0.
    return std::max<int64_t>(std::min(topGame, gameCount), 1);
}

int64_t RawDataTopWhileDragging(int position, int64_t gameCount) {
    // Position 1 is what RawDataScrollPosition gives for the first game; by the formula below,
    // 1,000,000 games would make it game 33.
    if (position == 1)
        return 1;
    const auto top = static_cast<int64_t>(std::nearbyint(
        static_cast<double>(position) * static_cast<double>(gameCount) / RawDataScrollMaximum));
    // With 10 games, position 1000 rounds to 0, which is no game number.
    return std::max<int64_t>(top, 1);
}

std::optional<int64_t> FindGamesLogValue(const std::filesystem::path& path, int32_t valueIndex,
                                         const GamesLogFilter& filter, int64_t topGame, int direction,
                                         const std::string& findText) {
    CheckValueIndex(valueIndex);
    GamesLogReader reader(path);
    const int64_t n = reader.GameCount();
    // Also keeps the clamp of the top game valid, as its bounds would be reversed with no games.
    if (n <= 0)
        return std::nullopt;
    const double wanted = LeadingNumber(findText);
    auto matches = [&](std::span<const uint8_t> record) {
        // The amount is turned to text and read back by the same function as the search text, so
        // equal figures give equal doubles and the exact comparison holds.
        return Included(record, filter) && LeadingNumber(PlainText(GameValue(record, valueIndex))) == wanted;
    };
    const int64_t top = std::clamp<int64_t>(topGame, 1, n);
    // The games in search order: after the top game to the end, then from the start to the top game
    // (forward); before the top game to the start, then from the end down to it (backward).
    auto searchRange = [&](int64_t from, int64_t to) -> std::optional<int64_t> {
        if (direction > 0) {
            for (int64_t first = from; first <= to; first += SearchChunk) {
                const int64_t last = std::min(to, first + SearchChunk - 1);
                std::optional<int64_t> found;
                int64_t game = first;
                reader.ForEachGame(first, last, [&](std::span<const uint8_t> record) {
                    // The first match in the chunk is kept, being the nearest going forward.
                    if (!found && matches(record))
                        found = game;
                    ++game;
                });
                if (found)
                    return found;
            }
        } else {
            // Chunks go from the end down, but games within one are still read upwards. For 1 to
            // 10000 the chunks are 5905 to 10000, 1809 to 5904 and 1 to 1808.
            for (int64_t last = to; last >= from; last -= SearchChunk) {
                const int64_t first = std::max(from, last - SearchChunk + 1);
                std::optional<int64_t> found;
                int64_t game = first;
                reader.ForEachGame(first, last, [&](std::span<const uint8_t> record) {
                    // Later matches overwrite earlier ones, so the highest game in the chunk is
                    // left, the nearest going backward.
                    if (matches(record))
                        found = game;
                    ++game;
                });
                if (found)
                    return found;
            }
        }
        return std::nullopt;
    };
    // From the last game the first range is empty and the search wraps at once. If only the top
    // game matches, it is returned itself.
    if (direction > 0) {
        if (auto found = searchRange(top + 1, n))
            return found;
        return searchRange(1, top);
    }
    if (auto found = searchRange(1, top - 1))
        return found;
    return searchRange(top, n);
}

}  // namespace rv
