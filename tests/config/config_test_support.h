#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_header.h"
#include "common/record_file.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "vocab/game_state.h"

namespace rv::testing {

// Compares two games part by part, so a failure names the part that differs.
inline void ExpectSameGame(const GameState& actual, const GameState& expected) {
#define RV_EXPECT_SAME_PART(part) EXPECT_TRUE(actual.part == expected.part) << "differs: " #part
    RV_EXPECT_SAME_PART(Settings);
    RV_EXPECT_SAME_PART(Roll);
    RV_EXPECT_SAME_PART(Dice);
    RV_EXPECT_SAME_PART(Script);
    RV_EXPECT_SAME_PART(AutoPlay);
    RV_EXPECT_SAME_PART(Bets);
    RV_EXPECT_SAME_PART(Payoffs);
    RV_EXPECT_SAME_PART(FilePicker);
    RV_EXPECT_SAME_PART(Table);
    RV_EXPECT_SAME_PART(Counters);
    RV_EXPECT_SAME_PART(Bankroll);
    RV_EXPECT_SAME_PART(Stats);
    RV_EXPECT_SAME_PART(EventsLog);
    RV_EXPECT_SAME_PART(GamesLog);
    RV_EXPECT_SAME_PART(Windows);
    RV_EXPECT_SAME_PART(WindowSettings);
#undef RV_EXPECT_SAME_PART
    EXPECT_TRUE(actual == expected);
}

inline std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A Games Log holding no games: its header record alone.
inline void WriteEmptyGamesLog(const std::filesystem::path& path) {
    RecordWriter writer;
    WriteFileHeaderRecord(writer, {.Magic = "Rolvenna Games File, Data Format 5.0"});
    WriteBytes(path, writer.Data());
}

// A game on recording ports whose data folder is a fresh temporary folder holding an empty Games
// Log, which the game uses.
struct GameInFolder {
    explicit GameInFolder(const std::string& name) : Folder(name) {
        t.Game.Paths.DataFolder = Folder.Path();
        t.Game.Paths.ProgramFolder = Folder.Path();
        WriteEmptyGamesLog(Folder / "default.glg");
        t.Game.State.GamesLog.GamesLogFilePath = (Folder / "default.glg").string();
    }
    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }

    TempFolder Folder;
    TestGame t;
};

}  // namespace rv::testing
