/*
 * Sets the running flags of a game by hand, calls the interrupt question or the closing check, and
 * looks at which message boxes came up and which flags were cleared. The recorder stands in for
 * the player: an answer has to be queued before the call that uses it, 1 for Yes and 2 for No.
 */
#include "table/interrupt_question.h"

#include <gtest/gtest.h>

#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::TestGame;

TEST(InterruptQuestion, AsksAboutTheScriptFirstThenHyperDrive) {
    TestGame t;
    AskInterruptQuestion(t.Game);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());  // nothing runs: nothing asked

    auto& state = t.Game.State;
    state.Script.AutoBetRunning = true;
    state.Roll.HyperDriveOn = true;
    state.Roll.KeepRolling = true;
    t.Recorder.Answer(2);
    AskInterruptQuestion(t.Game);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "Do you want to interrupt Auto-Betting? ");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet Active");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].HelpId, 640);
    EXPECT_TRUE(state.Script.AutoBetRunning);

    t.Recorder.Answer(1);
    AskInterruptQuestion(t.Game);
    EXPECT_FALSE(state.Script.AutoBetRunning);
    EXPECT_FALSE(state.Roll.KeepRolling);

    // The Yes above cleared KeepRolling, so it is set again; with the script stopped, the question
    // now passes to Hyper-Drive.
    state.Roll.KeepRolling = true;
    t.Recorder.Answer(1);
    AskInterruptQuestion(t.Game);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "Do you want to stop Hyper-Drive?");
    EXPECT_EQ(t.Recorder.MessageBoxes.back().HelpId, 540);
    EXPECT_FALSE(state.Roll.KeepRolling);
}

TEST(InterruptQuestion, ClosingAsksBothAndAnyNoKeepsTheProgramOpen) {
    TestGame t;
    auto& state = t.Game.State;
    state.Script.AutoBetRunning = true;
    state.Roll.HyperDriveOn = true;
    state.Roll.KeepRolling = true;
    // Queued answers are used in order: Yes goes to Auto-Betting, No to Hyper-Drive.
    t.Recorder.Answer(1);
    t.Recorder.Answer(2);
    EXPECT_FALSE(ConfirmCloseWhileRunning(t.Game));  // No to stopping Hyper-Drive
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 2u);
    EXPECT_TRUE(state.Roll.HyperDriveOn);

    t.Recorder.Answer(1);
    EXPECT_TRUE(ConfirmCloseWhileRunning(t.Game));
    EXPECT_FALSE(state.Roll.KeepRolling);
    // The count covers both calls, since nothing resets it between them.
    EXPECT_EQ(t.Recorder.EventPumps, 3);
}

}  // namespace
}  // namespace rv
