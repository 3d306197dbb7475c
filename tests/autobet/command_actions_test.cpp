/*
 * Runs scripts made of one or a few command lines and checks what they did to the game, the
 * dialogs and the files on disk. ScriptGame makes the pass and Recorder answers its boxes; answers
 * are queued before Run because they are used up while the script runs. Commands with a simple
 * effect share one table of setup, line and check, while messages, seeding, table resets and the
 * output file have their own tests. The Events Log must be flushed before its file is read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "autobet/autobet_test_support.h"
#include "autobet/interpreter_test_support.h"
#include "autobet/phrases/phrases.h"
#include "game/events_log_file.h"
#include "logs/games_log_file.h"

namespace rv::testing {
namespace {

// Keeps the bytes as they are, so the carriage returns at line ends can be compared too.
std::string ReadText(const TemporaryFolder& folder, const std::string& name) {
    const std::vector<uint8_t> bytes = ReadBytes(folder.File(name));
    return {bytes.begin(), bytes.end()};
}

constexpr int32_t ShowMessage = 79;
constexpr int32_t ShowMessageValueOf = 84;
constexpr int32_t Question = 82;
constexpr int32_t GetInput = 83;

// Target and amount come before the subject, as in ScriptGame's Action. There is no parameter for
// a target number, so lines made here keep the default one.
ScriptLine Act(int32_t verb, int32_t target = 0, Money amount = Money(), int32_t subject = 0,
               int32_t subjectNumber = 0, std::string name = {}) {
    return {.Kind = LineKind::Action,
            .Verb = verb,
            .Name = std::move(name),
            .Amount = amount,
            .Subject = subject,
            .SubjectNumber = subjectNumber,
            .Target = target};
}

TEST(Messages, ConsecutiveLinesMakeOneBox) {
    ScriptGame t;
    t.Game.State.Bets.BetAmount.Set(0, 1000_m);
    // The semicolon protects the blank before it and is itself dropped. The bankroll is added with
    // its thousands separator and a blank, and the blanks after the last text are cut: "Bankroll
    // is " + "1,000 " + "low."
    t.Action(ShowMessage, 0, Money(), 0, 0, "Bankroll is ;").Action(ShowMessageValueOf, 0, Money(), 1400);
    t.Action(ShowMessage, 0, Money(), 0, 0, "low.   ");
    t.Run();
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
    EXPECT_EQ(box.Text, "Bankroll is 1,000 low.");
    EXPECT_EQ(box.Title, "Auto-Bet");
    EXPECT_EQ(box.HelpId, 550);
    EXPECT_EQ(box.Flags, 0x80001);
}

TEST(Messages, AMessageBeforeGetInputIsItsPrompt) {
    ScriptGame t;
    t.Action(ShowMessage, 0, Money(), 0, 0, "How much on the 6?");
    // The typed text is the third argument of Answer below. If the message had a box of its own as
    // well, the count would be 2.
    t.Line({.Kind = LineKind::Action, .Verb = GetInput, .Target = 33});
    t.Recorder.Answer(0, false, "12");
    t.Run();
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "How much on the 6?");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 0x81);
    EXPECT_EQ(t.Bets().BetAmount[33], 12_m);
}

TEST(Messages, GetInputAsksOnceAndSetsEveryTarget) {
    ScriptGame t;
    // Place bet 31 already has 30; the answer replaces it instead of adding to it.
    t.Put(31, 30_m);
    // Target 1006 stands for the six Place bets, 31 to 36; one answer is used for all of them.
    t.Line({.Kind = LineKind::Action,
            .Verb = GetInput,
            .Target = 1006,
            .DisplayText = "    Get input and bet it on . . . all Place bets"});
    t.Recorder.Answer(0, false, "15");
    t.Run();
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    // The display text loses its first 34 characters: four blanks, "Get input and bet it on" (23)
    // and " . . . " (7). That leaves "all Place bets".
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text,
              "Please enter a value to bet on:  " +
                  std::string("    Get input and bet it on . . . all Place bets").substr(34));
    for (int bet = 31; bet <= 36; ++bet)
        EXPECT_EQ(t.Bets().BetAmount[bet], 15_m);
}

TEST(Messages, GetInputWhileTheTableIsMinimisedLeavesTheBetsAndStopsRolling) {
    ScriptGame t;
    t.Put(31, 30_m);
    t.Game.State.Roll.KeepRolling = true;
    // A minimised table shows no input box. The missing answer must not be read as zero, which
    // would take the 30 off bet 31.
    t.Recorder.Minimised = true;
    t.Line({.Kind = LineKind::Action, .Verb = GetInput, .Target = 1006});
    t.Run();
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(t.Bets().BetAmount[31], 30_m);
    for (int bet = 32; bet <= 36; ++bet)
        EXPECT_EQ(t.Bets().BetAmount[bet], Money());
    EXPECT_FALSE(t.Game.State.Roll.KeepRolling);
}

TEST(Messages, AQuestionThenAMessageAreTwoBoxesAndTheAnswerIsKept) {
    ScriptGame t;
    // A question does not merge with the message that follows it, as two messages would; each gets
    // its own box.
    t.Action(Question, 0, Money(), 0, 0, "Press?").Action(ShowMessage, 0, Money(), 0, 0, "Done");
    // Condition 1307 holds when the last answer was Yes.
    t.Start(LineKind::When).Condition(1307, 0).Start(LineKind::Then).Mark(0);
    t.Recorder.Answer(1);
    t.Run();
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "Press?");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 0x406);
    EXPECT_EQ(t.Recorder.MessageBoxes[1].Text, "Done");
    // The message's OK is the last answer now, not the Yes.
    EXPECT_EQ(t.Stack(0), Money());
}

TEST(Messages, TheLastAnswerIsThatOfAnyBoxShownDuringThePass) {
    // A Yes to the script's question, then a bet the table refuses with its notice: the notice's OK
    // is the last answer. A Yes given before the pass does not count either.
    for (const bool refusedBet : {false, true}) {
        SCOPED_TRACE(refusedBet ? "question, then a refused bet" : "question only");
        ScriptGame t;
        t.Game.State.Bets.BetAmount.Set(0, 1000_m);
        t.Action(Question, 0, Money(), 0, 0, "Press?");
        if (refusedBet)
            t.Line(Act(10, bet::Come, 10_m));
        t.Start(LineKind::When).Condition(1307, 0).Start(LineKind::Then).Mark(0);
        t.Recorder.Answer(1);
        t.Run();
        // The count of 2 makes sure the refused bet did show its notice; without that box the Yes
        // would rightly still be the last answer.
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), refusedBet ? 2u : 1u);
        EXPECT_EQ(t.Stack(0), refusedBet ? Money() : 1_m);
    }
    ScriptGame before;
    // Put there before Run, so the pass has to start by forgetting the old answer.
    before.Game.Session.Messages.MsgAnswer = static_cast<int32_t>(MessageBoxAnswer::Yes);
    before.Start(LineKind::When).Condition(1307, 0).Start(LineKind::Then).Mark(0);
    before.Run();
    EXPECT_EQ(before.Stack(0), Money());
}

TEST(Messages, HyperDriveShowsMessagesOnlyWithItsOwnNoticeBit) {
    for (const bool hyperDriveBit : {false, true}) {
        ScriptGame t;
        GameState& s = t.Game.State;
        s.Roll.HyperDriveOn = true;
        s.Roll.KeepRolling = true;
        // The normal-play bit is set in both runs to show that it does not count in Hyper-Drive.
        // Where the box is shown it also stops the rolling; where it is held back the rolling goes
        // on.
        s.Settings.NoticeFlags = NoticeAutoBetNormalPlay | (hyperDriveBit ? NoticeAutoBetHyperDrive : 0);
        t.Action(ShowMessage, 0, Money(), 0, 0, "hi");
        t.Run();
        EXPECT_EQ(t.Recorder.MessageBoxes.size(), hyperDriveBit ? 1u : 0u);
        EXPECT_EQ(s.Roll.KeepRolling, !hyperDriveBit);
    }
}

// One row of the table. Setup changes a fresh game before the line is added, the line then runs as
// the whole script, and Check reads the result after a single pass.
struct CommandCase {
    const char* Name;
    std::function<void(ScriptGame&)> Setup;
    ScriptLine Line;
    std::function<void(ScriptGame&)> Check;
};

TEST(Commands, Table) {
    // Stack 0 is bet 100, and target 1600 with number 0 names it. Verb 109 rounds its target to a
    // multiple of the amount, and the subject chooses the way: 1100 up (12 to 15), 1101 to the
    // nearest (12.5 to 15), 1102 down (12 to 10). For flags and on/off options an amount of -1
    // means true and 0 means false. Rows whose number is refused expect the old value to stay.
    const std::vector<CommandCase> cases = {
        {"Buy the Place Bet on all Place bets",
         [](ScriptGame& t) {
             t.Put(32, 25_m);
             t.Put(35, 25_m);
         },
         Act(70, 1006),
         [](ScriptGame& t) {
             // Buying moves the 25 to the bet six places on: 32 to 38 and 35 to 41. Bet 31 was
             // empty and stays so, although the target covers all Place bets.
             EXPECT_EQ(t.Bets().BetAmount[32], Money());
             EXPECT_EQ(t.Bets().BetAmount[38], 25_m);
             EXPECT_EQ(t.Bets().BetAmount[41], 25_m);
             EXPECT_EQ(t.Bets().BetAmount[31], Money());
         }},
        {"Call OFF", [](ScriptGame& t) { t.Put(33, 12_m); }, Act(71, 33),
         [](ScriptGame& t) { EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::CalledOff); }},
        {"Call ON", [](ScriptGame& t) { t.Put(33, 12_m); }, Act(72, 33),
         [](ScriptGame& t) { EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::CalledOn); }},
        {"Reset wins / losses",
         [](ScriptGame& t) {
             t.State().Stats.BetTrend[1][43] = 3;
             t.State().Stats.BetTrend[0][43] = 2;
         },
         Act(73, 43),
         [](ScriptGame& t) {
             EXPECT_EQ(t.State().Stats.BetTrend[1][43], 0);
             EXPECT_EQ(t.State().Stats.BetTrend[0][43], 0);
         }},
        {"Reset rolls of all the numbers leaves 0, 1 and 90",
         [](ScriptGame& t) { t.State().Counters.AutoBetRollCount.fill(4); }, Act(74, 2001),
         [](ScriptGame& t) {
             // Numbers from 2 to 89 are cleared; the counts at 0, 1 and 90 lie outside and keep
             // their 4.
             const auto& counts = t.State().Counters.AutoBetRollCount;
             EXPECT_EQ(counts[0], 4);
             EXPECT_EQ(counts[1], 4);
             EXPECT_EQ(counts[2], 0);
             EXPECT_EQ(counts[89], 0);
             EXPECT_EQ(counts[90], 4);
         }},
        {"Stop during Hyper-Drive",
         [](ScriptGame& t) {
             t.State().Roll.HyperDriveOn = true;
             t.State().Roll.KeepRolling = true;
         },
         Act(75),
         [](ScriptGame& t) {
             // The reason is written in Hyper-Drive; the same command during auto-roll, in the
             // next row, leaves it empty.
             EXPECT_FALSE(t.State().Roll.KeepRolling);
             EXPECT_EQ(t.State().Roll.StopReason, "Stopped by Auto-Bet command.");
         }},
        {"Stop during auto-roll", [](ScriptGame& t) { t.State().Roll.KeepRolling = true; }, Act(75),
         [](ScriptGame& t) {
             EXPECT_FALSE(t.State().Roll.KeepRolling);
             EXPECT_EQ(t.State().Roll.StopReason, "");
         }},
        {"Set flag",
         [](ScriptGame& t) {
             t.SetFlag("Win", false, false);
             t.SetFlag("win", false, false);
         },
         Act(77, 0, -(1_m), 0, 0, " Win "),
         [](ScriptGame& t) {
             // The two SetFlag calls differ only in case and share one entry; the blanks around
             // the action's name do not keep it from matching.
             EXPECT_TRUE(t.Store().FlagTable[0].Value);
             EXPECT_EQ(t.Store().FlagTable.size(), 1u);  // the names are one flag ignoring case
         }},
        {"Set all flags",
         [](ScriptGame& t) {
             t.SetFlag("A", true, true);
             t.SetFlag("B", true, true);
         },
         Act(78),
         [](ScriptGame& t) {
             EXPECT_FALSE(t.Store().FlagTable[0].Value);
             EXPECT_FALSE(t.Store().FlagTable[1].Value);
         }},
        {"Round up 12 to 5",
         [](ScriptGame& t) { t.State().Bets.BetAmount.Set(100, 12_m); },
         {.Kind = LineKind::Action, .Verb = 109, .Amount = 5_m, .Subject = 1100, .Target = 1600},
         [](ScriptGame& t) { EXPECT_EQ(t.Stack(0), 15_m); }},
        {"Round down 12 to 5",
         [](ScriptGame& t) { t.State().Bets.BetAmount.Set(100, 12_m); },
         {.Kind = LineKind::Action, .Verb = 109, .Amount = 5_m, .Subject = 1102, .Target = 1600},
         [](ScriptGame& t) { EXPECT_EQ(t.Stack(0), 10_m); }},
        {"Round 12.5 to the nearest 5: a tie goes up",
         [](ScriptGame& t) { t.State().Bets.BetAmount.Set(100, 12.5_m); },
         {.Kind = LineKind::Action, .Verb = 109, .Amount = 5_m, .Subject = 1101, .Target = 1600},
         [](ScriptGame& t) { EXPECT_EQ(t.Stack(0), 15_m); }},
        {"Round 15 changes nothing",
         [](ScriptGame& t) { t.State().Bets.BetAmount.Set(100, 15_m); },
         {.Kind = LineKind::Action, .Verb = 109, .Amount = 5_m, .Subject = 1100, .Target = 1600},
         [](ScriptGame& t) { EXPECT_EQ(t.Stack(0), 15_m); }},
        {"Name Chip-Stack #", [](ScriptGame&) {}, Act(87, 0, Money(), 0, 12, "Press"),
         [](ScriptGame& t) { EXPECT_EQ(t.State().Script.ChipStackName[12], "Press"); }},
        {"Name Chip-Stack ref # holding 7.5 names stack 8",
         [](ScriptGame& t) { t.State().Bets.BetAmount.Set(103, 7.5_m); }, Act(89, 0, Money(), 0, 3, "Ref"),
         [](ScriptGame& t) { EXPECT_EQ(t.State().Script.ChipStackName[8], "Ref"); }},
        {"Name Chip-Stack ref # holding 120 names nothing",
         [](ScriptGame& t) { t.State().Bets.BetAmount.Set(103, 120_m); }, Act(89, 0, Money(), 0, 3, "Ref"),
         [](ScriptGame& t) {
             // 120 is past stack 99. A reference that leads outside the stacks is no error here,
             // so no name changes and the pass ends without a box.
             for (const std::string& name : t.State().Script.ChipStackName)
                 EXPECT_EQ(name, "");
         }},
        {"Clear all Chip-Stack names", [](ScriptGame& t) { t.State().Script.ChipStackName[5] = "x"; },
         Act(88), [](ScriptGame& t) { EXPECT_EQ(t.State().Script.ChipStackName[5], ""); }},
        {"Play sound", [](ScriptGame&) {}, Act(80, 0, Money(), 0, 0, " ding.wav "),
         [](ScriptGame& t) {
             // A stop is sent ahead of the new sound, so a single command makes two entries.
             ASSERT_EQ(t.Recorder.SoundsPlayed.size(), 2u);
             EXPECT_EQ(t.Recorder.SoundsPlayed[0], "<stop>");
             EXPECT_TRUE(t.Recorder.Sleeps.empty());  // the sound took the pass's time
         }},
        {"Play sound with Auto-Bet sounds off",
         [](ScriptGame& t) { t.State().Settings.AutoBetSoundsOff = true; },
         Act(80, 0, Money(), 0, 0, "ding.wav"),
         [](ScriptGame& t) { EXPECT_TRUE(t.Recorder.SoundsPlayed.empty()); }},
        {"Activate a probability file that cannot be read", [](ScriptGame&) {},
         Act(97, 0, Money(), 0, 0, "/nonexistent/x.prb"),
         [](ScriptGame& t) { EXPECT_FALSE(t.State().Dice.UseProbabilityMatrix); }},
        {"Deactivate", [](ScriptGame& t) { t.State().Dice.UseProbabilityMatrix = true; }, Act(98),
         [](ScriptGame& t) { EXPECT_FALSE(t.State().Dice.UseProbabilityMatrix); }},
        {"Invoke Show Steps", [](ScriptGame&) {}, Act(81),
         [](ScriptGame& t) { EXPECT_TRUE(t.State().Script.ShowStepsOn); }},
        {"Set Auto-Handle Winning Bets", [](ScriptGame&) {}, Act(90, 4),
         [](ScriptGame& t) { EXPECT_EQ(t.State().AutoPlay.WinningBetsHandling, 4); }},
        {"Set Auto-Handle Losing Bets to Manual", [](ScriptGame&) {}, Act(110, 0),
         [](ScriptGame& t) { EXPECT_EQ(t.State().AutoPlay.LosingBetsHandling, 0); }},
        {"Set Auto-Take Full Odds", [](ScriptGame&) {}, Act(91, 0, -(1_m)),
         [](ScriptGame& t) { EXPECT_TRUE(t.State().AutoPlay.AutoTakeFullOddsOn); }},
        {"Set Auto-Lay Full Odds off", [](ScriptGame& t) { t.State().AutoPlay.AutoLayFullOddsOn = true; },
         Act(92), [](ScriptGame& t) { EXPECT_FALSE(t.State().AutoPlay.AutoLayFullOddsOn); }},
        {"ATM withdraw", [](ScriptGame& t) { t.State().Bets.BetAmount.Set(0, 500_m); }, Act(93, 0, 100_m),
         [](ScriptGame& t) { EXPECT_EQ(t.State().Bets.BetAmount[0], 600_m); }},
        {"ATM deposit % of the bankroll", [](ScriptGame& t) { t.State().Bets.BetAmount.Set(0, 500_m); },
         Act(96, 0, 10_m, 1400), [](ScriptGame& t) { EXPECT_EQ(t.State().Bets.BetAmount[0], 450_m); }},
        {"Select RNG # 3.7", [](ScriptGame&) {}, Act(103, 0, 3.7_m),
         [](ScriptGame& t) { EXPECT_EQ(t.State().Settings.RngChoice, RngKind::Rng3Ran3); }},
        {"Select RNG # 6 keeps the choice", [](ScriptGame&) {}, Act(103, 0, 6_m),
         [](ScriptGame& t) { EXPECT_EQ(t.State().Settings.RngChoice, RngKind::Rng1Mt19937); }},
        {"Select RNG # -1 keeps the choice", [](ScriptGame&) {}, Act(103, 0, -(1_m)),
         [](ScriptGame& t) { EXPECT_EQ(t.State().Settings.RngChoice, RngKind::Rng1Mt19937); }},
        {"Select RNG # as the value of stack 0",
         [](ScriptGame& t) { t.State().Bets.BetAmount.Set(100, 5_m); }, Act(104, 0, Money(), 1600, 0),
         [](ScriptGame& t) { EXPECT_EQ(t.State().Settings.RngChoice, RngKind::Rng5Ran1); }},
        {"Seed with 0 seeds nothing", [](ScriptGame& t) { t.State().Settings.LastSeed = 77; },
         Act(106, 0, Money()), [](ScriptGame& t) { EXPECT_EQ(t.State().Settings.LastSeed, 77); }},
        {"Seed with 123", [](ScriptGame&) {}, Act(106, 0, 123_m),
         [](ScriptGame& t) { EXPECT_EQ(t.State().Settings.LastSeed, 123); }},
        {"Seed RNG #3 with date/time: the clock / 100",
         [](ScriptGame& t) {
             // RNG #3 takes the clock divided by 100: 123400 / 100 = 1234. RNG #4 in the seeding
             // test below takes its 4242 whole.
             t.State().Settings.RngChoice = RngKind::Rng3Ran3;
             t.Recorder.NowMilliseconds = 123400;
         },
         Act(105), [](ScriptGame& t) { EXPECT_EQ(t.State().Settings.LastSeed, 1234); }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new game for each row keeps one command's effect out of the next.
        ScriptGame t;
        c.Setup(t);
        t.Line(c.Line);
        t.Run();
        c.Check(t);
        // The Buy row is let off the check for boxes. For the other rows an empty list also shows
        // that the line did not abort, as an abort puts up a box. The row is picked out by the
        // word in its name, so renaming it or adding another Buy row changes what is checked.
        if (std::string(c.Name).find("Buy") == std::string::npos) {
            EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
        }
    }
}

TEST(Commands, EverySeedingActionNotesItsSeedInTheEventsLog) {
    TemporaryFolder folder;
    ScriptGame t;
    GameState& state = t.Game.State;
    state.EventsLog.EventsLogFilePath = folder.File("Events Log.txt");
    state.EventsLog.RecordEventsOn = true;
    state.Settings.RngChoice = RngKind::Rng4Ran2;
    t.Recorder.NowMilliseconds = 4242;
    // 55 now and 66 at the roll differ, so the log shows which one an action read: 107 takes the
    // current value, 112 the one at the roll.
    t.Put(bet::FirstChipStack, 55_m);
    state.Bets.BetAmountAtRoll[bet::FirstChipStack] = 66_m;
    t.Action(105).Action(106, 0, 123_m).Action(107, 0, Money(), 1600, 0).Action(112, 0, Money(), 1600, 0);
    t.Action(106, 0, Money());  // out of range: nothing seeded, nothing noted
    t.Run();
    // Entries have to be written out before the file is read.
    FlushEventsLog(t.Game);
    EXPECT_EQ(ReadText(folder, "Events Log.txt"),
              "      RNG #4 seeded: 4242\r\n"
              "      RNG #4 seeded: 123\r\n"
              "      RNG #4 seeded: 55\r\n"
              "      RNG #4 seeded: 66\r\n");
}

// A script that seeds from the clock faster than it ticks gets a new seed each time, as new games do.
TEST(Commands, SeedingWithDateTimeInOneMillisecondNeverRepeatsASeed) {
    TemporaryFolder folder;
    ScriptGame t;
    GameState& state = t.Game.State;
    state.EventsLog.EventsLogFilePath = folder.File("Events Log.txt");
    state.EventsLog.RecordEventsOn = true;
    t.Recorder.NowMilliseconds = 4242;
    // The clock stays at 4242. The given seed 4243 is the last one when the clock is asked again,
    // so the next seeds go on from it, 4244 and 4245, instead of repeating 4242 or 4243.
    t.Action(105).Action(106, 0, 4243_m).Action(105).Action(105);
    t.Run();
    FlushEventsLog(t.Game);
    EXPECT_EQ(ReadText(folder, "Events Log.txt"),
              "      RNG #1 seeded: 4242\r\n"
              "      RNG #1 seeded: 4243\r\n"
              "      RNG #1 seeded: 4244\r\n"
              "      RNG #1 seeded: 4245\r\n");
}

TEST(Commands, ResetTableEndsTheGameAndStartsANewOneKeepingTheChipStacksWhenAsked) {
    for (const bool keepChipStacks : {false, true}) {
        SCOPED_TRACE(keepChipStacks ? "Reset table (preserve Chip-Stacks)" : "Reset table");
        TemporaryFolder folder;
        ScriptGame t;
        GameState& state = t.Game.State;
        t.Game.Paths.DataFolder = folder.Path();
        state.GamesLog.GamesLogFilePath = (folder.Path() / "default.glg").string();
        state.Bets.BetAmount.Set(0, 1000_m);
        t.Put(bet::PassLine, 10_m);
        // Stack 50 gets both an amount and a name, since preserving the Chip-Stacks has to keep
        // the two together; the Pass Line bet is cleared in either run.
        t.Put(bet::FirstChipStack + 50, 7_m);
        state.Script.ChipStackName[50] = "nest egg";
        state.Counters.RollCount[0] = 12;
        t.Line(Act(keepChipStacks ? 998 : 999));
        t.Run();
        // The game that ended is in the Games Log.
        EXPECT_EQ(ReadGamesLogCount(folder.Path() / "default.glg"), 1);
        // Game 1 in the log has the 12 rolls counted before the reset, so the record was made
        // before the counters were cleared.
        EXPECT_EQ(GamesLogReader(folder.Path() / "default.glg").ReadGame(1)[GameRollsValue], 12_m);
        EXPECT_EQ(state.Bets.BetAmount[bet::PassLine], Money());
        EXPECT_EQ(state.Counters.RollCount[0], 0);
        EXPECT_EQ(t.Stack(50), keepChipStacks ? 7_m : Money());
        EXPECT_EQ(state.Script.ChipStackName[50], keepChipStacks ? "nest egg" : "");
        // The script that ordered the reset is still loaded in the new game.
        EXPECT_EQ(state.Script.Store.ScriptLineCount(), 1);
    }
}

// A script cannot be asked whether to clear an Events Log of the player's own name: "Clear Log When
// New Games Start" decides, as the player set it. On, each reset leaves the log holding the new game
// alone; off, the log keeps its lines and adds the new game after them.
TEST(Commands, ResetTableClearsANamedEventsLogAsTheClearLogOptionSays) {
    constexpr const char* NewGameLines = " New game started\r\n      Beginning bankroll: $1000\r\n";
    for (const bool clearLog : {true, false}) {
        SCOPED_TRACE(clearLog ? "Clear Log When New Games Start on" : "off");
        TemporaryFolder folder;
        ScriptGame t;
        GameState& state = t.Game.State;
        t.Game.Paths.DataFolder = folder.Path();
        state.GamesLog.GamesLogFilePath = (folder.Path() / "default.glg").string();
        state.Settings.StartingBankroll = 1000_m;
        // A reseeded game would note its seed in the log, and NewGameLines has no such line.
        state.Settings.ReseedNewGamesOn = false;
        state.EventsLog.EventsLogFilePath = folder.File("evening.txt");
        state.EventsLog.RecordEventsOn = true;
        state.EventsLog.ClearLogOnNewGameOn = clearLog;
        // An older entry, there to show whether the reset kept or removed it.
        AppendEventsLog(t.Game, " Roll #1:  7 (3.4) from RNG #1");
        FlushEventsLog(t.Game);
        t.Line(Act(999));
        // Two passes mean two resets: with clearing on, the log holds the last game alone; with it
        // off, both new games follow the old entry, each after a separator.
        t.Run();
        t.Run();
        FlushEventsLog(t.Game);
        const std::string separator = "======================================\r\n";
        EXPECT_EQ(ReadText(folder, "evening.txt"), clearLog
                                                       ? std::string(NewGameLines)
                                                       : " Roll #1:  7 (3.4) from RNG #1\r\n" + separator +
                                                             NewGameLines + separator + NewGameLines);
        EXPECT_EQ(state.EventsLog.EventsLogFilePath, folder.File("evening.txt"));
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    }
    // The option's help tells the player so.
    const std::vector<uint8_t> page = ReadBytes(std::string(RV_HELP_DIR) + "/events-log.html");
    const std::string help(page.begin(), page.end());
    // The search for the command's name starts at this heading, so a mention earlier on the page
    // does not count.
    const size_t option = help.find("<h3>Clear Log When New Games Start</h3>");
    ASSERT_NE(option, std::string::npos);
    EXPECT_NE(help.find("\"Reset table\"", option), std::string::npos);
}

TEST(Commands, AFlagValueOutsideTheIntegerRangeAndARoundingUnitOfZeroAreErrors) {
    // Both flag values lie outside a signed 16-bit integer, -32768 to 32767, and a unit of 0 has
    // no multiples to round to.
    const std::pair<const char*, ScriptLine> cases[] = {
        {"Set flag 40000", Act(77, 0, 40000_m, 0, 0, "A")},
        {"Set all flags -40000", Act(78, 0, -(40000_m))},
        {"Round to a unit of 0", Act(109, 33, Money(), 1101)},
    };
    for (const auto& [name, line] : cases) {
        ScriptGame t;
        t.SetFlag("A", false, false);
        t.Put(33, 12_m);
        // The mark after the bad line stays undone, which shows that the pass ended there.
        t.Line(line).Mark(0);
        t.Run();
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u) << name;
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet Abort") << name;
        EXPECT_EQ(t.Stack(0), Money()) << name;
        EXPECT_EQ(t.Bets().BetAmount[33], 12_m) << name;
        EXPECT_FALSE(t.Store().FlagTable[0].Value) << name;
    }
}

TEST(OutputFile, FieldsAreTabSeparatedAndOnlyNewLineEndsALine) {
    TemporaryFolder folder;
    ScriptGame t;
    t.Game.Paths.DataFolder = folder.Path();
    t.State().Bets.BetAmount.Set(100, 25_m);
    // Verb 113 opens the file, 100 writes text, 101 a value, 102 ends the line and 114 closes the
    // file. A field is followed by a tab unless its text ends in a semicolon: "Bet" and a tab, 25
    // and a tab, "end" without one, then the line end.
    t.Action(113, 0, Money(), 0, 0, " out.txt ").Action(100, 0, Money(), 0, 0, "Bet  ");
    t.Action(101, 0, Money(), 1600, 0).Action(100, 0, Money(), 0, 0, "end;").Action(102).Action(114);
    t.Run();
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(ReadText(folder, "out.txt"), "Bet\t25\tend\r\n");
    EXPECT_EQ(t.Store().AutoBetOutputFileName, "out.txt");

    // Appending keeps what is there; clearing empties it.
    ScriptGame again;
    again.Game.Paths.DataFolder = folder.Path();
    // Verb 99 opens for appending. With no 102 line the file ends in the tab after "more".
    again.Action(99, 0, Money(), 0, 0, "out.txt").Action(100, 0, Money(), 0, 0, "more").Action(114);
    again.Run();
    EXPECT_EQ(ReadText(folder, "out.txt"), "Bet\t25\tend\r\nmore\t");
}

TEST(OutputFile, TheProgramsOwnFilesAreRefused) {
    // The list mixes file types with whole names, and the capitals of x.BET must not let it
    // through.
    for (const char* name : {"default.crp", "x.BET", "active.tmp", "HotKeys.dta", "a.prb", "games.glg",
                             "r.rol", "rolvenna.unsaved", "rolvenna.temporaries", "rolvenna.temporaries.new",
                             "rolvenna.lock", "Events Log.ref", "cnvrtasc.xx~"}) {
        TemporaryFolder folder;
        ScriptGame t;
        t.Game.Paths.DataFolder = folder.Path();
        t.Action(113, 0, Money(), 0, 0, name).Mark(0);
        t.Run();
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u) << name;
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet Abort");
        EXPECT_EQ(t.Stack(0), Money()) << name;
        // Refusal has to come before the file is created, not after.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / name)) << name;
    }
}

// The output goes onto no file the game has in use, whatever its name: the Games Log and the game
// file keep their bytes, and the script ends as on any refused file.
TEST(OutputFile, AFileTheGameHasInUseIsRefused) {
    for (const bool gamesLog : {true, false}) {
        SCOPED_TRACE(gamesLog ? "Games Log" : "game file");
        TemporaryFolder folder;
        ScriptGame t;
        t.Game.Paths.DataFolder = folder.Path();
        // A reference to the game's own path field, so the assignment below makes season.txt a
        // file in use.
        std::string& path = gamesLog ? t.State().GamesLog.GamesLogFilePath : t.State().Roll.GameFilePath;
        path = folder.File("season.txt");
        WriteBytes(path, {1, 2, 3});
        // The script gives the bare name; it has to be recognised as the same file once placed in
        // the data folder.
        t.Action(113, 0, Money(), 0, 0, "season.txt").Mark(0);
        t.Run();
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet Abort");
        EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{1, 2, 3}));
    }
}

TEST(OutputFile, WritingWithNoFileOpenIsAnError) {
    ScriptGame t;
    // Ending a line needs an open file; without one the pass aborts with a box instead of passing
    // over the line.
    t.Action(102);
    t.Run();
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet Abort");
}

}  // namespace
}  // namespace rv::testing
