/*
 * Builds games and whole Games Logs for the tests and reads log files back as plain bytes.
 * GameWith and GamesOfValues make results in memory, and WriteGamesLog lays them out as one header
 * record followed by a record for each game. ReadBytes, HeaderCount and RecordValue pick such a
 * file apart without the log's own reader, so a test can check what was really stored.
 * ShownAfterRun fills the window state that the printouts take from a finished statistics run.
 */
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/money.h"
#include "logs/games_log_file.h"
#include "logs/games_log_text.h"
#include "printouts/games_log_printouts.h"

namespace rv::testing {

// A game whose net (value 8) and handle (value 5) are given, with `x` in the viewed value `index`.
inline GameResult GameWith(int32_t index, Money x, Money net = Money(), Money handle = Money()) {
    GameResult game{};
    game[GameNetValue] = net;
    game[GameHandleValue] = handle;
    // Set last, so if `index` names the net or the handle, `x` replaces the amount given for it.
    game[static_cast<size_t>(index)] = x;
    return game;
}

// A Games Log holding the games, written record by record with the log's own record layout.
inline void WriteGamesLog(const std::filesystem::path& path, const std::vector<GameResult>& games) {
    std::array<uint8_t, RecordSize> header = EmptyGamesLogHeader();
    // The header stores the count as 32 bits in the machine's byte order, the form HeaderCount
    // reads back.
    const auto count = static_cast<int32_t>(games.size());
    std::memcpy(header.data() + GamesLogCountOffset, &count, sizeof count);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header.data()), header.size());
    for (const GameResult& game : games) {
        const std::array<uint8_t, RecordSize> record = GameResultRecord(game);
        out.write(reinterpret_cast<const char*>(record.data()), record.size());
    }
}

// The Games Log window's texts after a statistics run of the viewed value `valueIndex`, captioned
// `viewCaption`, as the printouts read them.
inline GamesLogShown ShownAfterRun(const GamesStatistics& f, const GamesBandBoxes& boxes, int32_t valueIndex,
                                   std::string viewCaption, const GamesLogFilter& filter = {}) {
    GamesLogShown shown;
    // Only a pointer is kept: `f` must outlive the returned object, so don't pass a temporary.
    shown.Figures = &f;
    // A run without slider positions leaves the defaults in place.
    shown.SliderX = f.HistogramSliderX.value_or(shown.SliderX);
    shown.ValueIndex = valueIndex;
    shown.Filter = filter;
    const GamesStatisticsTexts texts = GamesStatisticsLabels(f);
    shown.HighGames = texts.HighGames;
    shown.ViewCaption = std::move(viewCaption);
    shown.ValueCount = boxes.ValueCount;
    shown.SDCount = boxes.SDCount;
    for (size_t i = 0; i < shown.Current.size(); ++i)
        shown.Current[i] = texts.Current[i].Text;
    // In the order of the texts in Current, from Sum at 0 to Advantage at 14; a change to one
    // order needs the same change here.
    shown.StatisticsCaptions = {"Sum",  "Mean",     "Median", "Mode",     "High",
                                "Mid",  "Low",      "Range",  "Variance", "Std Dev",
                                "Skew", "Kurtosis", "Net $",  "Handle $", "Advantage"};
    shown.Outcomes = {"Won", "Broke-even", "Lost", "Total"};
    for (size_t i = 0; i < shown.Games.size(); ++i) {
        shown.Games[i] = texts.Games[i].Text;
        shown.GamesPct[i] = texts.GamesPct[i].Text;
    }
    return shown;
}

// Games whose viewed value 0 takes each of the values, all broke even.
inline std::vector<GameResult> GamesOfValues(const std::vector<Money>& values) {
    std::vector<GameResult> games;
    for (const Money value : values)
        games.push_back(GameWith(0, value));
    return games;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline int32_t HeaderCount(const std::vector<uint8_t>& bytes) {
    int32_t count;
    // Nothing checks the length, so `bytes` must reach past the count field.
    std::memcpy(&count, bytes.data() + GamesLogCountOffset, sizeof count);
    return count;
}

// Games count from 1, because record 0 is the header. Value 8 of game 2 starts at 2 * RecordSize +
// 64.
inline Money RecordValue(const std::vector<uint8_t>& bytes, int32_t game, int32_t index) {
    int64_t units;
    std::memcpy(&units,
                bytes.data() + static_cast<size_t>(game) * RecordSize + static_cast<size_t>(index) * 8,
                sizeof units);
    return Money::FromUnits(units);
}

}  // namespace rv::testing
