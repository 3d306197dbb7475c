/*
 * Runs the message boxes against a recorder that plays the player: a test primes the answer, or
 * marks the table minimised or the run ending, then calls in and looks at the result and at what
 * changed in the game. Besides giving back a button and typed amounts, a box can clear a notice
 * setting, stop an Auto-Bet script and the rolling, set the pacing clock and write the last error.
 * The answer has to be primed before the call, since the box is answered inside it. The closing
 * tests cover two callers of such boxes, the print question and the file error.
 */
#include "game/message_box.h"

#include <gtest/gtest.h>

#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::TestGame;

TEST(ShowMessageBox, ReturnsTheButtonAndTheTypedNumbers) {
    struct Case {
        int Button;
        MessageBoxAnswer Answer;
    };
    // Buttons count from 0: OK, Yes, No, Cancel, Help. The amounts are primed as typed text, so
    // "1,250.5" has to come back as 1250.5 and "-3" as minus 3 whichever button closes the box.
    for (const Case& c :
         {Case{0, MessageBoxAnswer::Ok}, Case{1, MessageBoxAnswer::Yes}, Case{2, MessageBoxAnswer::No},
          Case{3, MessageBoxAnswer::Cancel}, Case{4, MessageBoxAnswer::Ok}}) {
        TestGame t;
        t.Recorder.Answer(c.Button, false, "1,250.5", "-3");
        const MessageBoxResult result =
            ShowMessageBox(t.Game, {.Text = "Amount?", .Title = "T", .HelpId = 42, .Flags = 0xDF});
        EXPECT_EQ(result.Answer, c.Answer);
        EXPECT_EQ(result.InputAmount, 1250.5_m);
        EXPECT_EQ(result.InputAmount2, -(3_m));
        // Help opens the box's topic and then answers like OK.
        EXPECT_EQ(t.Recorder.HelpTopics, c.Button == 4 ? std::vector<int32_t>{42} : std::vector<int32_t>{});
    }
}

TEST(ShowMessageBox, ABoxWithoutATopicKeepsThePreviousOne) {
    TestGame t;
    ShowMessageBox(t.Game, {.Text = "a", .HelpId = 540});
    // This request names no HelpId, so it is expected to show the 540 left by the first.
    ShowMessageBox(t.Game, {.Text = "b"});
    EXPECT_EQ(t.Recorder.MessageBoxes[1].HelpId, 540);
}

TEST(ShowMessageBox, HideClearsExactlyItsNoticeClass) {
    struct Case {
        int32_t Flags;
        bool HyperDrive;
        int32_t Expected;
    };
    // NoticeFlags starts at 31, five bits set, and one bit goes: 65537 takes 1 and leaves 30,
    // 131073 takes 2 and leaves 29, 262145 takes 4 and leaves 27. For 524289 the bit depends on
    // Hyper-Drive: 16 when it is on, leaving 15, and 8 when it is off, leaving 23.
    for (const Case& c : {Case{65537, false, 30}, Case{131073, false, 29}, Case{262145, false, 27},
                          Case{524289, true, 15}, Case{524289, false, 23}}) {
        TestGame t;
        t.Game.State.Settings.NoticeFlags = 31;
        t.Game.State.Roll.HyperDriveOn = c.HyperDrive;
        t.Recorder.Answer(0, true);
        ShowMessageBox(t.Game, {.Text = "n", .Flags = c.Flags});
        EXPECT_EQ(t.Game.State.Settings.NoticeFlags, c.Expected) << c.Flags;
        EXPECT_EQ(t.Recorder.WindowRefreshes, 1);
    }
    // Without a tick, or on a box of no class, nothing changes.
    TestGame t;
    t.Game.State.Settings.NoticeFlags = 31;
    t.Recorder.Answer(0, false);
    ShowMessageBox(t.Game, {.Text = "n", .Flags = 65537});
    // The tick is given this time, but Flags is 1 and names no class, so the 31 has to survive
    // both calls.
    t.Recorder.Answer(0, true);
    ShowMessageBox(t.Game, {.Text = "n", .Flags = 1});
    EXPECT_EQ(t.Game.State.Settings.NoticeFlags, 31);
}

TEST(ShowMessageBox, YesToAutoBetActiveInterruptsTheScript) {
    for (const bool hyperDrive : {false, true}) {
        TestGame t;
        auto& state = t.Game.State;
        state.Script.AutoBetRunning = true;
        state.Roll.KeepRolling = true;
        state.Roll.HyperDriveOn = hyperDrive;
        t.Recorder.Answer(1);
        ShowMessageBox(
            t.Game,
            {.Text = "Do you want to interrupt Auto-Betting?", .Title = "Auto-Bet Active", .Flags = 5126});
        EXPECT_FALSE(state.Script.AutoBetRunning);
        EXPECT_FALSE(state.Roll.KeepRolling);
        // A stop reason is left when Hyper-Drive was on; without it the script and the rolling
        // stop with the reason empty.
        EXPECT_EQ(state.Roll.StopReason, hyperDrive ? "Auto-Betting interrupted." : "");
    }
    TestGame other;
    other.Game.State.Script.AutoBetRunning = true;
    other.Recorder.Answer(1);
    // The same flags and the same Yes under another title leave the script running, so the flags
    // and the answer alone do not stop it.
    ShowMessageBox(other.Game, {.Text = "?", .Title = "Something else", .Flags = 5126});
    EXPECT_TRUE(other.Game.State.Script.AutoBetRunning);
}

// Nobody can answer while the table is minimised, nor while the system ends the run (an ending signal,
// a logout); then what the box would have said is the last error. The answer is the question's own
// keeping answer where it names one, and otherwise commits to nothing.
TEST(ShowMessageBox, ABoxNobodyCanAnswerNeverHandsBackAnAnswerNotGiven) {
    struct Case {
        int32_t Flags;
        std::optional<MessageBoxAnswer> Keeping;
        MessageBoxAnswer Answer;
        bool StopsPlay;
    };
    for (const bool ending : {false, true}) {
        // UnaskedAnswer wins over the answer the flags would give: 5134 falls back to Cancel by
        // itself, and to No when the question names No. Flags of 0 and 1 answer OK and let play go
        // on; the other rows stop both the script and the rolling.
        for (const Case& c :
             {Case{0, {}, MessageBoxAnswer::Ok, false}, Case{1, {}, MessageBoxAnswer::Ok, false},
              Case{65537, {}, MessageBoxAnswer::Ok, true}, Case{9222, {}, MessageBoxAnswer::No, true},
              Case{5134, {}, MessageBoxAnswer::Cancel, true}, Case{137, {}, MessageBoxAnswer::Cancel, true},
              Case{129, {}, MessageBoxAnswer::Ok, true},
              Case{5126, MessageBoxAnswer::Yes, MessageBoxAnswer::Yes, true},
              Case{5134, MessageBoxAnswer::No, MessageBoxAnswer::No, true}}) {
            SCOPED_TRACE(::testing::Message() << (ending ? "ending, " : "minimised, ") << c.Flags);
            TestGame t;
            t.Recorder.Minimised = !ending;
            t.Game.Session.EndingRequested = ending;
            // A known text, so the minimised rows can show that the last error is left alone. The
            // ending rows replace it with the title, a carriage return and the text.
            t.Game.Session.Errors.LastErrorText = "before";
            auto& state = t.Game.State;
            state.Script.AutoBetRunning = true;
            state.Roll.KeepRolling = true;
            const MessageBoxResult result = ShowMessageBox(t.Game, {.Text = "Disk full.\rTry again.",
                                                                    .Title = "Disk Full",
                                                                    .Flags = c.Flags,
                                                                    .UnaskedAnswer = c.Keeping});
            EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
            EXPECT_EQ(result.Answer, c.Answer);
            EXPECT_EQ(result.InputAmount, 0_m);
            EXPECT_EQ(state.Script.AutoBetRunning, !c.StopsPlay);
            EXPECT_EQ(state.Roll.KeepRolling, !c.StopsPlay);
            EXPECT_EQ(t.Game.Session.Errors.LastErrorText,
                      ending ? "Disk Full\rDisk full.\rTry again." : "before");
        }
    }
    TestGame untitled;
    untitled.Game.Session.EndingRequested = true;
    ShowMessageBox(untitled.Game, {.Text = "Stopped."});
    EXPECT_EQ(untitled.Game.Session.Errors.LastErrorText, "Stopped.");
    // Each box of the ending replaces the one before, as a trapped error does: the last is kept.
    ShowMessageBox(untitled.Game, {.Text = "Not saved.", .Title = "Disk Full"});
    EXPECT_EQ(untitled.Game.Session.Errors.LastErrorText, "Disk Full\rNot saved.");
}

TEST(ShowMessageBox, ABoxClosedWithoutAButtonCommitsToNothing) {
    TestGame t;
    // Here -1 is a box closed by no button. The result is then the one an unasked box gives: flags
    // 5134 lead to Cancel, as in the table above.
    t.Recorder.Answer(-1, false, "12");
    const MessageBoxResult result = ShowMessageBox(t.Game, {.Text = "Overwrite?", .Flags = 5134});
    EXPECT_EQ(result.Answer, MessageBoxAnswer::Cancel);
    EXPECT_EQ(result.InputAmount, 12_m);  // the typed numbers are still read, as on any closing
}

// A box on the screen when the run ends is closed without a button: it answers as a box nobody could
// answer does.
TEST(ShowMessageBox, ABoxClosedWithoutAButtonGivesTheQuestionsKeepingAnswer) {
    TestGame t;
    t.Recorder.Answer(-1);
    const MessageBoxResult result =
        ShowMessageBox(t.Game, {.Text = "Keep them?", .Flags = 5126, .UnaskedAnswer = MessageBoxAnswer::Yes});
    EXPECT_EQ(result.Answer, MessageBoxAnswer::Yes);
}

TEST(ShowMessageBox, ResetsTheAutoBetPacingClock) {
    TestGame t;
    // The stamp ends up 0.6 seconds behind the clock: 100 gives 99.4. Closing a wait notice does
    // the same, 200 giving 199.4. CloseWaitNotice takes the whole game, which holds the stamp,
    // while ShowWaitNotice takes just the ports.
    t.Recorder.NowSeconds = 100;
    ShowMessageBox(t.Game, {.Text = "m"});
    EXPECT_DOUBLE_EQ(t.Game.State.Script.AutoBetTimeStamp, 99.4);
    t.Recorder.NowSeconds = 200;
    ShowWaitNotice(t.Game.Ports, {.Text = "Preparing output for printer.", .Flags = 0});
    CloseWaitNotice(t.Game);
    EXPECT_EQ(t.Recorder.WaitNotices, std::vector<std::string>{"Preparing output for printer."});
    EXPECT_DOUBLE_EQ(t.Game.State.Script.AutoBetTimeStamp, 199.4);
}

TEST(ShowMessageBox, RightClickStopsAutoRollAndPictureTellsTheScriptLine) {
    TestGame t;
    t.Game.State.Roll.KeepRolling = true;
    // With Auto-Roll off the right click leaves KeepRolling set; the second call, with it on,
    // clears it.
    MessageBoxRightClick(t.Game.State);
    EXPECT_TRUE(t.Game.State.Roll.KeepRolling);
    t.Game.State.AutoPlay.AutoRollOn = true;
    MessageBoxRightClick(t.Game.State);
    EXPECT_FALSE(t.Game.State.Roll.KeepRolling);

    EXPECT_FALSE(CurrentAutoBetLineText(t.Game.State));
    t.Game.State.Script.AutoBetRunning = true;
    t.Game.State.Script.CurrentAutoBetLine = 17;
    EXPECT_EQ(CurrentAutoBetLineText(t.Game.State), "Auto-Bet line #17");
}

TEST(ConfirmReadyToPrint, AsksAndRefusesOnlyOnNo) {
    TestGame t;
    t.Recorder.Answer(1);
    EXPECT_TRUE(ConfirmReadyToPrint(t.Game));
    const MessageBoxRequest& asked = t.Recorder.MessageBoxes.at(0);
    EXPECT_EQ(asked.Text, "Confirm ready to print?");
    EXPECT_EQ(asked.Title, "Print");
    EXPECT_EQ(asked.HelpId, 130);
    EXPECT_EQ(asked.Flags, 9222);
    t.Recorder.Answer(2);
    EXPECT_FALSE(ConfirmReadyToPrint(t.Game));
    // The primed answer is still No, so the return value alone would not tell a box answered from
    // one not asked. The stopped script does: that is what flags 9222 do when nobody can answer.
    t.Recorder.Minimised = true;
    t.Game.State.Script.AutoBetRunning = true;
    EXPECT_FALSE(ConfirmReadyToPrint(t.Game));
    EXPECT_FALSE(t.Game.State.Script.AutoBetRunning);
}

TEST(ShowFileError, RecordsTheErrorInItsOwnGameAndTellsThePlayer) {
    TestGame t;
    TestGame other;
    // Makes 600 the current help topic, which the error box below is expected to carry over.
    ShowMessageBox(t.Game, {.Text = "x", .HelpId = 600});
    ShowFileError(t.Game, TrappedError(ErrorCode::PathFileAccess), "Query Save Game");
    EXPECT_EQ(t.Game.Session.Errors.LastErrorText,
              "Path/File access error, Error #75\r occurred, at: Query Save Game");
    EXPECT_TRUE(other.Game.Session.Errors.LastErrorText.empty());
    const MessageBoxRequest& shown = t.Recorder.MessageBoxes.back();
    EXPECT_EQ(shown.Text,
              "File name error, file not found, or device error.\r\rCheck path and file name.\r\r");
    EXPECT_EQ(shown.Title, "Error");
    EXPECT_EQ(shown.Flags, 513);
    EXPECT_EQ(shown.HelpId, 600);
}

}  // namespace
}  // namespace rv
