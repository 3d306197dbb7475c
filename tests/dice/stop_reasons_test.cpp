/*
 * Checks why a Hyper-Drive run ends and what the player is shown, in which order. Most cases write
 * a few encoded rolls to a temporary file, set up the game state, queue answers for the expected
 * dialogs and then start the run with one call. That call returns once the run and its dialogs are
 * over, so the checks read the recorded message boxes and the roll count afterwards. Answers must
 * be queued before the run starts, in the order the dialogs appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "commands/roll_dice.h"
#include "dice/dice_roll_recorder.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "vocab/bet_numbers.h"
#include "vocab/dice_roll.h"

namespace rv {
namespace {

using testing::TestGame;

// Shared ending of the bank limit, max loss and roll limit messages. It is a plain pointer, so one
// operand of each concatenation has to be a std::string.
constexpr const char* ResetTail = "\r\rSelect \"New\" from the \"Game\" menu to reset the table.";

// A Hyper-Drive run over a played-back dice roll file holding these bytes; returns the messages shown.
struct PlaybackRun {
    // Declared before the game so that it is destroyed after it: the game's data folder and open
    // roll file lie inside.
    testing::TempFolder Folder{"stop-reasons"};
    TestGame T;
    explicit PlaybackRun(const std::vector<uint8_t>& bytes) {
        T.Game.Paths.DataFolder = Folder.Path();
        const auto path = Folder.Path() / "rolls.rol";
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the file is opened below.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_EQ(OpenDiceRollFile(T.Game, path.string()), FileStatus::Read);
        T.Game.State.Dice.RecorderMode = RecorderModeValue::Playback;
        T.Game.State.Settings.NoticeFlags = 0;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const MessageBoxRequest& box : T.Recorder.MessageBoxes)
            titles.push_back(box.Title);
        return titles;
    }
};

uint8_t Byte(int die1, int die2) {
    return EncodeDiceRoll({die1, die2});
}

TEST(StopReasons, EndOfAPlayedBackFile) {
    PlaybackRun run({Byte(3, 4), Byte(2, 2), Byte(6, 5)});
    run.T.Recorder.Answer(0);  // the "Hyper-Drive Stopped" message
    run.T.Recorder.Answer(3);  // the rewind question: Cancel
    CommandHyperDriveActive(run.T.Game);
    // All three rolls count; reaching the end adds none.
    EXPECT_EQ(run.T.Game.State.Counters.RollCount[0], 3);
    ASSERT_GE(run.T.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(run.T.Recorder.MessageBoxes[0].Text, "Stopped due to end of Dice Roll File reached.");
    EXPECT_EQ(run.T.Recorder.MessageBoxes[0].Title, "Hyper-Drive Stopped");
    EXPECT_FALSE(run.T.Game.State.Roll.HyperDriveOn);
}

// The Hyper-Drive buttons go back to "Start" only once the run's closing questions are answered: the
// stop reason, then the graph printing.
TEST(StopReasons, TheButtonsChangeBackAfterTheClosingQuestions) {
    PlaybackRun run({Byte(3, 4), Byte(2, 2), Byte(6, 5)});
    run.T.Game.State.Bankroll.GraphAutoPrintOn = true;
    std::vector<std::string> endedWhileUp;
    // The box is already recorded when this runs, so back() is the dialog now on screen. Its title
    // is kept only if the run's end was logged before it.
    run.T.Recorder.WhileDialogUp = [&] {
        const std::vector<std::string>& calls = run.T.Recorder.TableCalls;
        if (std::find(calls.begin(), calls.end(), "HyperDriveRun ended") != calls.end())
            endedWhileUp.push_back(run.T.Recorder.MessageBoxes.back().Title);
    };
    run.T.Recorder.Answer(0);  // "Hyper-Drive Stopped"
    run.T.Recorder.Answer(2);  // "Would you like to print the last graph now?": No
    run.T.Recorder.Answer(3);  // the rewind question: Cancel
    CommandHyperDriveActive(run.T.Game);
    ASSERT_GE(run.T.Recorder.MessageBoxes.size(), 3u);
    EXPECT_EQ(run.Titles()[0], "Hyper-Drive Stopped");
    EXPECT_EQ(run.Titles()[1], "Bankroll Graph Auto-Print Active");
    // Only the rewind question, which comes after the run, sees the buttons changed back.
    EXPECT_EQ(endedWhileUp, std::vector<std::string>{run.Titles().back()});
    // The list above grows per dialog, not per call, so a repeated end would only show here.
    EXPECT_EQ(
        std::count(run.T.Recorder.TableCalls.begin(), run.T.Recorder.TableCalls.end(), "HyperDriveRun ended"),
        1);
}

TEST(StopReasons, ABadByteStopsTheRunWithoutWaitingOnABox) {
    // Its low bits pass the file's check, but its first die is 0.
    PlaybackRun run({Byte(3, 4), 0x20, Byte(6, 5)});
    CommandHyperDriveActive(run.T.Game);
    // Only the 3-4 counts: the bad byte adds no roll and the 6-5 behind it is not reached.
    EXPECT_EQ(run.T.Game.State.Counters.RollCount[0], 1);
    ASSERT_EQ(run.T.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(run.T.Recorder.MessageBoxes[0].Text, "Stopped due to Dice Roll File value out of limits.");
    EXPECT_EQ(run.T.Game.State.Dice.RecorderMode, RecorderModeValue::Off);
}

// Each block builds its own run, so no bankroll or bet carries over.
TEST(StopReasons, TheBankLimitAndTheMaxLossLimit) {
    {
        PlaybackRun run({Byte(3, 4), Byte(3, 4), Byte(3, 4)});
        GameState& state = run.T.Game.State;
        state.AutoPlay.WinningBetsHandling = 2;
        // A come-out 7 pays the pass line even money: 9,999,950 + 100 is already past 9,999,999,
        // so the first roll stops the run.
        state.Bets.BetAmount.Set(bet::Bankroll, 9'999'950_m);
        state.Bets.BetAmount.Set(bet::PassLine, 100_m);
        CommandHyperDriveActive(run.T.Game);
        EXPECT_EQ(state.Counters.RollCount[0], 1);
        ASSERT_FALSE(run.T.Recorder.MessageBoxes.empty());
        EXPECT_EQ(run.T.Recorder.MessageBoxes[0].Text,
                  std::string("Stopped by breaking the bank limit of $9,999,999") + ResetTail);
    }
    {
        PlaybackRun run({Byte(1, 1), Byte(1, 1)});
        GameState& state = run.T.Game.State;
        state.Settings.NegativeBankrollOn = true;
        state.AutoPlay.LosingBetsHandling = 2;
        // The come-out 2 loses the pass line. Another 100 off -9,999,950 gives -10,000,050, beyond
        // the limit.
        state.Bets.BetAmount.Set(bet::Bankroll, -9'999'950_m);
        state.Bets.BetAmount.Set(bet::PassLine, 100_m);
        CommandHyperDriveActive(run.T.Game);
        EXPECT_EQ(state.Counters.RollCount[0], 1);
        ASSERT_FALSE(run.T.Recorder.MessageBoxes.empty());
        EXPECT_EQ(run.T.Recorder.MessageBoxes[0].Text,
                  std::string("Stopped by exceeding the max loss limit of $9,999,999") + ResetTail);
    }
}

TEST(StopReasons, TheRollLimitInHyperDrive) {
    TestGame t;
    // Starts two rolls short, so the limit is met without playing the whole count. No roll file is
    // open, hence a single message.
    t.Game.State.Counters.RollCount[0] = RollLimit - 2;
    CommandHyperDriveActive(t.Game);
    EXPECT_EQ(t.Game.State.Counters.RollCount[0], RollLimit);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text,
              std::string("Stopped due to reaching the maximum limit of 100,000,000 rolls.") + ResetTail);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 513);
}

}  // namespace
}  // namespace rv
