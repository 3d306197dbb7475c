// Fuzz target of the Games Log window's data view: its rows (ReadRawDataRows), its search for a value
// (FindGamesLogValue) and its scroll bar's positions, over whatever the file holds.
//
// An input: byte 0 the viewed value (0..32, 32 being outside the record), byte 1 the options (bits 0-2
// the include boxes, bit 3 a search backward, bit 4 the search text is the viewed value of the game
// numbered by byte 4, as a player copies it from a row), bytes 2-3 the top game (signed, little-endian),
// byte 4 the search text's length (or its game), then the search text, then the file.
//
// Properties checked:
//  - Nothing crashes; a file or value that cannot be read is a TrappedError, and only then.
//  - No file is left open, however the reading ends.
//  - The rows are the first 16 included games from the top game on, with their values, as the file
//    read game by game holds them.
//  - The search finds the game that a walk over every game in its order finds: after the top game to
//    the end and round from the start to the top game itself (backward: before it to the start, then
//    from the end down to it), the first included game whose value reads as the search text's number.
//  - The scroll bar's position lies within the bar, a drag gives a game of the log, and a small or
//    large step moves the top game by exactly that many games within the log.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/money_text.h"
#include "fuzz_support.h"
#include "logs/games_log_file.h"
#include "logs/games_log_raw_data.h"
#include "logs/games_log_statistics.h"

using namespace rv;

namespace {

using Record = std::vector<uint8_t>;

bool Included(const Record& record, const GamesLogFilter& filter) {
    return filter.Include[static_cast<size_t>(OutcomeOf(GameValue(record, GameNetValue), filter))];
}

// The search's answer, found by a walk over every game in the order the search takes them.
std::optional<int64_t> WalkedSearch(const std::vector<Record>& games, int32_t valueIndex,
                                    const GamesLogFilter& filter, int64_t topGame, bool backward,
                                    const std::string& findText) {
    const auto n = static_cast<int64_t>(games.size());
    if (n == 0)
        return std::nullopt;
    const double wanted = LeadingNumber(findText);
    const int64_t top = std::clamp<int64_t>(topGame, 1, n);
    for (int64_t step = 1; step <= n; ++step) {
        const int64_t game = backward ? (top - 1 - step + 2 * n) % n + 1 : (top - 1 + step) % n + 1;
        const Record& record = games[static_cast<size_t>(game - 1)];
        if (Included(record, filter) && LeadingNumber(PlainText(GameValue(record, valueIndex))) == wanted)
            return game;
    }
    return std::nullopt;
}

void CheckScrollBar(int64_t topGame, int64_t count) {
    const int64_t top = std::clamp<int64_t>(topGame, 1, count);
    const int position = RawDataScrollPosition(top, count);
    RV_FUZZ_CHECK(position >= 1 && position <= RawDataScrollMaximum);
    const int64_t dragged = RawDataTopWhileDragging(position, count);
    RV_FUZZ_CHECK(dragged >= 1 && dragged <= count);
    for (const int step : {RawDataSmallStep, -RawDataSmallStep, RawDataLargeStep, -RawDataLargeStep}) {
        RV_FUZZ_CHECK(RawDataTopAfterStep(top, position + step, position, count) ==
                      std::clamp<int64_t>(top + step, 1, count));
    }
    RV_FUZZ_CHECK(RawDataTopAfterStep(top, position + 2, position, count) == top);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5)
        return 0;
    const int32_t valueIndex = data[0] % (GameResultValueCount + 1);
    const uint8_t options = data[1];
    GamesLogFilter filter;
    filter.Include = {(options & 1) != 0, (options & 2) != 0, (options & 4) != 0};
    const bool backward = (options & 8) != 0;
    const bool textFromGame = (options & 16) != 0;
    const auto topGame = static_cast<int16_t>(data[2] | (data[3] << 8));
    const size_t textLength = textFromGame ? 0 : std::min<size_t>(data[4], size - 5);
    std::string findText(reinterpret_cast<const char*>(data + 5), textLength);
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    const std::filesystem::path path =
        folder.Write("log.glg", {data + 5 + textLength, size - 5 - textLength});

    const size_t openFiles = fuzz::OpenFileCount();
    // The games as the file holds them, read one by one.
    std::optional<std::vector<Record>> games;
    try {
        GamesLogReader reader(path);
        games.emplace();
        reader.ForEachGame(
            [&](std::span<const uint8_t> record) { games->emplace_back(record.begin(), record.end()); });
        RV_FUZZ_CHECK(static_cast<int64_t>(games->size()) == reader.GameCount());
    } catch (const TrappedError&) {
        games.reset();
    }
    const bool readable = games && valueIndex < GameResultValueCount;
    if (readable && textFromGame && data[4] >= 1 && data[4] <= games->size())
        findText = PlainText(GameValue((*games)[data[4] - 1u], valueIndex));

    try {
        const std::vector<RawDataRow> rows = ReadRawDataRows(path, topGame, valueIndex, filter);
        RV_FUZZ_CHECK(readable);
        std::vector<RawDataRow> expected;
        for (int64_t game = std::max<int64_t>(topGame, 1);
             game <= static_cast<int64_t>(games->size()) && expected.size() < RawDataRows; ++game) {
            const Record& record = (*games)[static_cast<size_t>(game - 1)];
            if (Included(record, filter))
                expected.push_back({game, GameValue(record, valueIndex)});
        }
        RV_FUZZ_CHECK(rows == expected);
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(!readable);
    }

    try {
        const std::optional<int64_t> found =
            FindGamesLogValue(path, valueIndex, filter, topGame, backward ? -1 : 1, findText);
        RV_FUZZ_CHECK(readable);
        RV_FUZZ_CHECK(found == WalkedSearch(*games, valueIndex, filter, topGame, backward, findText));
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(!readable);
    }

    if (games && !games->empty())
        CheckScrollBar(topGame, static_cast<int64_t>(games->size()));
    RV_FUZZ_CHECK(fuzz::OpenFileCount() == openFiles);
    return 0;
}
