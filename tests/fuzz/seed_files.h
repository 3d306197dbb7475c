#pragma once

// The companion files a seed game links to, written by the program's own writers. The seed
// generator writes them beside the seed games, linked by these names relative to the data folder;
// the game file target writes them into its data folder, so that opening a seed re-links them.

#include <filesystem>
#include <string>

#include "autobet/auto_bet_file.h"
#include "autobet/autobet_test_support.h"
#include "commands/companion_files.h"
#include "common/file_header.h"
#include "common/file_write_guard.h"
#include "common/record_file.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "dice/set_probability_cell.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "logs/games_log_file.h"

namespace rv::fuzz {

inline constexpr const char* SeedScriptName = "script.bet";
inline constexpr const char* SeedDiceRollName = "rolls.rll";
inline constexpr const char* SeedProbabilityName = "odds.prb";
inline constexpr const char* SeedGamesLogName = "games.glg";

// Writes the companion files into `folder` (relative to the working folder when it is relative) and
// makes them the game's current files: its script, dice roll file, matrix, Games Log and Events Log.
// The Events Log's index goes to the game's data folder.
inline void WriteCompanionFiles(Game& game, const std::filesystem::path& folder) {
    const auto path = [&folder](const char* name) { return (folder / name).string(); };

    // Read back as the program reads a script, so that its labels and flags are registered.
    ScriptStore& store = game.State.Script.Store;
    store.Lines = testing::ScriptWithEveryKindOfLine();
    std::string script = path(SeedScriptName);
    SaveAutoBetFile(FileWriteGuard(), store, script, AutoBetFileMode::Replace);
    OpenAutoBetFile(game, script, AutoBetFileMode::Replace);
    store.AutoBetsUnsaved = false;

    OpenDiceRollFile(game, path(SeedDiceRollName));
    for (int32_t roll = 0; roll < 12; ++roll)
        RecordDiceRoll(game, {.Die1 = roll % 6 + 1, .Die2 = (roll * 5) % 6 + 1});
    UpdateDiceRollFile(game);
    game.State.Dice.NextRollNumber = 4;

    SetProbabilityCell(game.State.Dice, 1, 6, 20000, ProbabilityValueSource::FromAxis);
    SaveProbabilityFile(game, path(SeedProbabilityName));
    game.State.Dice.UseProbabilityMatrix = true;

    RecordWriter gamesLog;
    WriteFileHeaderRecord(gamesLog, {.Magic = std::string(GamesLogMagic)});
    WriteFileAtomically(FileWriteGuard(), path(SeedGamesLogName), gamesLog.Data());
    game.State.GamesLog.GamesLogFilePath = path(SeedGamesLogName);

    game.State.EventsLog.EventsLogFilePath = path(EventsLogFileName);
    AppendEventsLog(game, "New game started");
    AppendEventsLog(game, "Roll #1: 3-4  Seven");
    FlushEventsLog(game);
}

}  // namespace rv::fuzz
