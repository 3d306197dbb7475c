/*
 * Tests that starting a new game writes the game just ended to the Games Log file, and what
 * follows when that write fails. Each test points GamesLogFilePath into a temporary folder, starts
 * new games through the table's command or a scripted Hyper-Drive run, then compares the counters,
 * the message boxes and the log on disk. The two routes differ on failure: the table's command
 * reports it and still clears the counters, while the scripted run stops with the unrecorded
 * game's counters kept.
 */
#include "logs/games_log_game_end.h"

#include <gtest/gtest.h>

#include "autobet/interpreter_test_support.h"
#include "autobet/phrases/phrases.h"
#include "commands/roll_dice.h"
#include "dice/seed_rng.h"
#include "games_log_test_support.h"
#include "support/temp_folder.h"
#include "table/table_commands.h"

namespace rv {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

bool EndsWith(const std::string& text, std::string_view end) {
    // The size test must come first: the sizes are unsigned, so a text shorter than the ending
    // would make the subtraction wrap to a huge position, and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(GamesLogGameEnd, TheTablesNewCommandRecordsTheGameThatEnds) {
    TempFolder folder("gl-new");
    testing::TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    t.Game.State.GamesLog.GamesLogFilePath = (folder / "default.glg").string();
    t.Game.State.Settings.ReseedNewGamesOn = false;
    // The 7 marks the old game: it has to leave the live counter and turn up as the roll value of
    // record 1, which shows that the record is made before the counters are cleared.
    t.Game.State.Counters.RollCount[0] = 7;
    NewGameCommand(t.Game);
    EXPECT_EQ(t.Game.State.Counters.RollCount[0], 0);
    EXPECT_EQ(ReadGamesLogCount(folder / "default.glg"), 1);
    EXPECT_EQ(testing::RecordValue(ReadBytes(folder / "default.glg"), 1, GameRollsValue), 7_m);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

// A game that cannot be recorded is told, and the new game starts all the same.
TEST(GamesLogGameEnd, AFailedAppendIsToldAndPlayGoesOn) {
    TempFolder folder("gl-fail");
    const std::filesystem::path foreign = folder / "notes.glg";
    testing::WriteGamesLog(foreign, {});
    std::filesystem::resize_file(foreign, 300);
    {
        // Opening with both in and out keeps the present contents, where out alone would empty the
        // file. The ten letters replace the first ten bytes and the length stays 300. The inner
        // block closes the stream, so the text is on disk before the file is read.
        std::ofstream out(foreign, std::ios::binary | std::ios::in | std::ios::out);
        out << "Some notes";
    }
    struct Case {
        std::filesystem::path Log;
        std::string_view Ending;
    };
    for (const Case& c : {Case{folder / "missing folder" / "default.glg", "Check path and file name."},
                          Case{foreign, "is not a true Rolvenna Games File."}}) {
        SCOPED_TRACE(c.Log.string());
        const std::vector<uint8_t> before = ReadBytes(foreign);
        testing::TestGame t;
        t.Game.State.GamesLog.GamesLogFilePath = c.Log.string();
        t.Game.State.Settings.ReseedNewGamesOn = false;
        t.Game.State.Counters.RollCount[0] = 7;
        NewGameCommand(t.Game);
        EXPECT_EQ(t.Game.State.Counters.RollCount[0], 0);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
        EXPECT_EQ(box.Title, "Games Log");
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with this message and the path.
        EXPECT_EQ(box.Text.rfind(
                      "The game just finished could not be added to the Games Log:\r\r" + c.Log.string(), 0),
                  0u)
            << box.Text;
        EXPECT_TRUE(EndsWith(box.Text, c.Ending)) << box.Text;
        EXPECT_EQ(box.Flags, 513);
        EXPECT_TRUE(
            EndsWith(t.Game.Session.Errors.LastErrorText, " occurred, at: Append Game To Games File"));
        EXPECT_EQ(ReadBytes(foreign), before);
    }
}

// A script that resets the table after every roll of a Hyper-Drive run: each game goes to the log,
// and a log that cannot be written ends Auto-Betting at the first game with the interpreter's abort
// message, so that the run does not go on playing games it cannot record.
TEST(GamesLogGameEnd, HyperDriveRecordsEveryResetAndStopsAtAFailedOne) {
    TempFolder folder("gl-hyper");
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "missing folder");
        const std::filesystem::path log = writable ? folder / "run.glg" : folder / "none" / "run.glg";
        testing::ScriptGame t;
        GameState& state = t.Game.State;
        state.GamesLog.GamesLogFilePath = log.string();
        state.Settings.ReseedNewGamesOn = false;
        state.Settings.RngChoice = RngKind::Rng4Ran2;
        SeedGenerator(state.Dice, state.Settings, 77);
        state.Script.AutoBetActive = true;
        t.Line({.Kind = LineKind::Action, .Verb = static_cast<int32_t>(phrases::ActionCode::ResetTable)});
        int pumps = 0;
        // The first call returns only when the run is over, so the run has to be ended from
        // inside. The command is a toggle, and testing for exactly 40 calls it just once more; a
        // further call could start the run again.
        t.Recorder.OnEvents = [&] {
            if (++pumps == 40)
                CommandHyperDriveActive(t.Game);
        };
        state.Roll.HyperDriveThrottle = 1;
        CommandHyperDriveActive(t.Game);
        EXPECT_FALSE(state.Roll.HyperDriveOn);
        // Every roll ends a game of one roll.
        const int games = t.Recorder.StatisticsRefreshes;
        if (writable) {
            EXPECT_GE(games, 39);
            EXPECT_EQ(ReadGamesLogCount(log), games);
            EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
        } else {
            EXPECT_EQ(games, 1);
            // The reset is abandoned, so the one roll stays counted, unlike the table's command
            // above, which goes on to zero.
            EXPECT_EQ(state.Counters.RollCount[0], 1);  // the game that could not be recorded goes on
            ASSERT_GE(t.Recorder.MessageBoxes.size(), 1u);
            EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet Abort");
            EXPECT_TRUE(EndsWith(t.Game.Session.Errors.LastErrorText, " occurred, at: Run Auto-Bet"))
                << t.Game.Session.Errors.LastErrorText;
            EXPECT_FALSE(std::filesystem::exists(log));
        }
    }
}

}  // namespace
}  // namespace rv
