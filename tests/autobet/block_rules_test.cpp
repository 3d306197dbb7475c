/*
 * Builds short Auto-Bet scripts line by line on a ScriptGame, runs one pass and checks which lines
 * took effect. Mark adds 1 to a chip stack unless told another amount, so a stack's final value
 * tells how often its line ran. What the pass showed, waited for or drew is read from Recorder,
 * and its steps are found there when ShowStepsOn is set before Run. The tests go from block rules
 * and jumps to errors, the frame around a pass, the exact step texts and the offer to initialize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/interpreter_test_support.h"

namespace rv::testing {
namespace {

using Cond = ScriptGame::Cond;

const std::string NoneJustNow =
    "Status: All the conditions in the block were true, but none have just now occurred - so the block is "
    "false. ";

// Old means true without having just occurred. That is enough for a While block, which marks stack
// 0 with 1; a When block needs a new occurrence as well, so the same script leaves the stack at
// zero.
TEST(BlockRules, WhenNeedsAConditionThatHasJustNowOccurredWhileDoesNot) {
    for (const LineKind start : {LineKind::When, LineKind::While}) {
        ScriptGame t;
        t.Game.State.Script.ShowStepsOn = true;
        t.SetCondition("A", Cond::Old);
        t.Start(start).FlagIs("A").Start(LineKind::Then).Mark(0);
        t.Run();
        EXPECT_EQ(t.Stack(0), start == LineKind::While ? 1_m : Money());
        if (start == LineKind::When) {
            bool closingStepSeen = false;
            // A step that sums up a block carries no line number, which sets it apart from the
            // steps of script lines. The search does not depend on where it stands among them.
            for (const AutoBetStep& step : t.Recorder.Steps)
                closingStepSeen = closingStepSeen || (step.LineNumber.empty() && step.Status == NoneJustNow);
            EXPECT_TRUE(closingStepSeen);
        }
    }
}

// A new occurrence in one block does not serve the other: with A New and B Old both flags are
// true, yet the B block has nothing new and the statement is false.
TEST(BlockRules, AndWhenAsksEachPartForAConditionJustNowOccurred) {
    struct Case {
        Cond A;
        Cond B;
        bool Runs;
    };
    const Case cases[] = {{Cond::New, Cond::New, true},    {Cond::New, Cond::Old, false},
                          {Cond::Old, Cond::New, false},   {Cond::Old, Cond::Old, false},
                          {Cond::False, Cond::New, false}, {Cond::New, Cond::False, false}};
    for (const Case& c : cases) {
        ScriptGame t;
        t.SetCondition("A", c.A);
        t.SetCondition("B", c.B);
        t.Start(LineKind::When)
            .FlagIs("A")
            .Start(LineKind::AndWhen)
            .FlagIs("B")
            .Start(LineKind::Then)
            .Mark(0);
        t.Run();
        EXPECT_EQ(t.Stack(0), c.Runs ? 1_m : Money()) << int(c.A) << int(c.B);
    }
}

TEST(BlockRules, OrWhenMakesTheStatementTrueAtOnce) {
    ScriptGame t;
    t.Game.State.Script.ShowStepsOn = true;
    t.SetCondition("A", Cond::New);
    // B would end the pass with an error if it were evaluated (a dice number outside the counters).
    t.Start(LineKind::When)
        .FlagIs("A")
        .Start(LineKind::OrWhen)
        .Condition(2095, 5)
        .Start(LineKind::Then)
        .Mark(0);
    t.Run();
    EXPECT_EQ(t.Stack(0), 1_m);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    for (const AutoBetStep& step : t.Recorder.Steps)
        EXPECT_NE(step.LineNumber, "Line #3");
}

TEST(BlockRules, XorWhenRunsWhenExactlyOneBlockIsTrue) {
    struct Case {
        Cond A;
        Cond B;
        bool Runs;
    };
    const Case cases[] = {{Cond::New, Cond::False, true},
                          {Cond::False, Cond::New, true},
                          {Cond::New, Cond::New, false},
                          {Cond::False, Cond::False, false}};
    for (const Case& c : cases) {
        ScriptGame t;
        t.Game.State.Script.ShowStepsOn = true;
        t.SetCondition("A", c.A);
        t.SetCondition("B", c.B);
        t.Start(LineKind::When)
            .FlagIs("A")
            .Start(LineKind::XorWhen)
            .FlagIs("B")
            .Start(LineKind::Then)
            .Mark(0);
        t.Run();
        EXPECT_EQ(t.Stack(0), c.Runs ? 1_m : Money()) << int(c.A) << int(c.B);
        if (c.A == Cond::New && c.B == Cond::New) {
            bool seen = false;
            for (const AutoBetStep& step : t.Recorder.Steps) {
                const std::string tail =
                    "However, the previous block was also true, therefore the xor condition is false. ";
                // The block's own result comes first in the status and the xor sentence follows,
                // so the end alone is compared. The size test must come first: with a shorter
                // status the subtraction would wrap around and compare would throw.
                seen =
                    seen || (step.Status.size() >= tail.size() &&
                             step.Status.compare(step.Status.size() - tail.size(), tail.size(), tail) == 0);
            }
            EXPECT_TRUE(seen);
        }
    }
}

// The and block joins B before the xor is worked out. With a = 1, b = 1, c = 0 the result is 1 xor
// (1 and 0) = 1, whereas going from left to right would give (1 xor 1) and 0 = 0.
TEST(BlockRules, XorWithAContinuedBlockIsAXorBAndC) {
    // B's last line just now occurred, or an earlier line of B did.
    for (const bool lastLineNew : {true, false}) {
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                for (int c = 0; c < 2; ++c) {
                    ScriptGame t;
                    t.SetCondition("A", a ? Cond::New : Cond::False);
                    // When b is set, both lines of B are true and exactly one is New, in the place
                    // lastLineNew picks. When b is clear, B1 is False and B2 is true but Old, so
                    // the block fails on its first line.
                    t.SetCondition("B1", b ? (lastLineNew ? Cond::Old : Cond::New) : Cond::False);
                    t.SetCondition("B2", b ? (lastLineNew ? Cond::New : Cond::Old) : Cond::Old);
                    t.SetCondition("C", c ? Cond::New : Cond::False);
                    t.Start(LineKind::When).FlagIs("A");
                    t.Start(LineKind::XorWhen).FlagIs("B1").FlagIs("B2");
                    t.Start(LineKind::AndWhen).FlagIs("C");
                    t.Start(LineKind::Then).Mark(0);
                    t.Run();
                    const bool expected = (a != 0) != (b && c);
                    EXPECT_EQ(t.Stack(0), expected ? 1_m : Money()) << a << b << c << lastLineNew;
                }
            }
        }
    }
}

// Stacks 0 and 1 are marked by the then and else actions and so are opposites, while stack 2 is
// marked in both runs: a Do this line starts actions that do not depend on the statement before
// it.
TEST(BlockRules, ThenElseAndDoThis) {
    for (const Cond a : {Cond::New, Cond::False}) {
        ScriptGame t;
        t.SetCondition("A", a);
        t.Start(LineKind::When).FlagIs("A").Start(LineKind::Then).Mark(0).Start(LineKind::Else).Mark(1);
        t.Start(LineKind::DoThis).Mark(2);
        t.Run();
        EXPECT_EQ(t.Stack(0), a == Cond::New ? 1_m : Money());
        EXPECT_EQ(t.Stack(1), a == Cond::New ? Money() : 1_m);
        EXPECT_EQ(t.Stack(2), 1_m);
    }
}

// A is False, yet stack 1 is marked: without a then line the action is not tied to the result of
// the conditions. The mark ahead of the When runs although no start line has opened a block.
TEST(BlockRules, ActionsBeforeAnyStartLineAndAfterABlockWithoutThenRun) {
    ScriptGame t;
    t.SetCondition("A", Cond::False);
    t.Mark(0).Start(LineKind::When).FlagIs("A").Mark(1);
    t.Run();
    EXPECT_EQ(t.Stack(0), 1_m);
    EXPECT_EQ(t.Stack(1), 1_m);
}

// Verb numbers of the jump actions. The label that a Go to or Gosub looks for is the last argument
// of Action; Return needs none because it goes back to the recorded Gosub line.
constexpr int32_t GoTo = 117;
constexpr int32_t Gosub = 76;
constexpr int32_t Return = 86;

TEST(Jumps, GosubReturnsToTheLineAfterItAndMakesTheStatementTrue) {
    ScriptGame t;
    t.SetCondition("A", Cond::New);
    t.SetCondition("B", Cond::False);
    // The routine's own statement (When B) is false; its Return makes the statement true again, so
    // the else block after the calling Gosub is skipped, and the line after the Gosub follows.
    t.Start(LineKind::When).FlagIs("A").Start(LineKind::Then).Action(Gosub, 0, Money(), 0, 0, "Sub").Mark(0);
    // The Go to in the Do this block stops the main part from running on into Sub. Without it the
    // routine's lines would be passed a second time and stack 3 would end at 2.
    t.Start(LineKind::Else).Mark(1).Start(LineKind::DoThis).Action(GoTo, 0, Money(), 0, 0, "End");
    t.Label("Sub").Start(LineKind::When).FlagIs("B").Start(LineKind::Then).Mark(2);
    t.Start(LineKind::DoThis).Mark(3).Action(Return).Label("End");
    t.Run();
    EXPECT_EQ(t.Stack(0), 1_m);
    EXPECT_EQ(t.Stack(1), Money());
    EXPECT_EQ(t.Stack(2), Money());
    EXPECT_EQ(t.Stack(3), 1_m);
}

// The path is 1, 4, 5, 6, 9, 10, 11, back to 6, then 7, 8, back to 1, then 2, 3, 12. The 10 and
// 100 on stack 1 tell the two halves of One apart, so 110 means that each ran exactly once.
TEST(Jumps, NestedGosubsReturnInReverseOrder) {
    ScriptGame t;
    // 1 Gosub One, 2 mark 0 (+1), 3 Go to End, 4 label One, 5 mark 1 (+10), 6 Gosub Two, 7 mark 1 (+100),
    // 8 Return, 9 label Two, 10 mark 2, 11 Return, 12 label End.
    t.Action(Gosub, 0, Money(), 0, 0, "One").Mark(0).Action(GoTo, 0, Money(), 0, 0, "End");
    t.Label("One").Mark(1, 10_m).Action(Gosub, 0, Money(), 0, 0, "Two").Mark(1, 100_m).Action(Return);
    t.Label("Two").Mark(2).Action(Return).Label("End");
    t.Run();
    EXPECT_EQ(t.Stack(0), 1_m);
    EXPECT_EQ(t.Stack(1), 110_m);
    EXPECT_EQ(t.Stack(2), 1_m);
}

TEST(Jumps, ReturnWithoutGosubIsIgnored) {
    ScriptGame t;
    t.Game.State.Script.ShowStepsOn = true;
    t.Action(Return).Mark(0);
    t.Run();
    EXPECT_EQ(t.Stack(0), 1_m);
    EXPECT_EQ(
        t.Recorder.Steps.front().Status,
        "Status: This statement will be ignored since it was not encountered as a result of a \"GoSub\" "
        "statement.  Processing will resume with the next line in order.");
}

TEST(Jumps, ABlankLabelJumpsNowhereButAGosubStillRecordsItsLine) {
    ScriptGame t;
    // 1 Gosub "  ", 2 mark 0, 3 Go to "", 4 mark 1, 5 Return (back to line 1: on with line 2 once more).
    t.Action(Gosub, 0, Money(), 0, 0, "  ").Mark(0).Action(GoTo).Mark(1).Action(Return);
    t.Run();
    EXPECT_EQ(t.Stack(0), 2_m);
    EXPECT_EQ(t.Stack(1), 2_m);
}

TEST(Jumps, LabelsMatchIgnoringCaseAndOuterBlanksAndTheFirstOneWins) {
    ScriptGame t;
    t.Action(GoTo, 0, Money(), 0, 0, " here ").Mark(0).Label("  HERE").Mark(1).Label("here").Mark(2);
    t.Run();
    EXPECT_EQ(t.Stack(0), Money());
    EXPECT_EQ(t.Stack(1), 1_m);
    EXPECT_EQ(t.Stack(2), 1_m);
}

// Neither the line after the Go to nor an error box follows: unlike a failing condition, a label
// that does not exist is no abort.
TEST(Jumps, AMissingLabelEndsThePassQuietly) {
    ScriptGame t;
    t.Action(GoTo, 0, Money(), 0, 0, "nowhere").Mark(0);
    t.Run();
    EXPECT_EQ(t.Stack(0), Money());
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

TEST(Jumps, ALabelReachedInOrderChangesNothing) {
    ScriptGame t;
    t.Game.State.Script.ShowStepsOn = true;
    t.SetCondition("A", Cond::New);
    t.Start(LineKind::When).FlagIs("A").Label("x").Start(LineKind::Then).Mark(0);
    t.Run();
    EXPECT_EQ(t.Stack(0), 1_m);
    bool seen = false;
    for (const AutoBetStep& step : t.Recorder.Steps)
        seen = seen || step.Status == "Status: This label was encountered normally.";
    EXPECT_TRUE(seen);
}

TEST(Jumps, ACommentOnLineOneDoesNotDisturbAReturn) {
    ScriptGame t;
    // 1 comment, 2 Gosub S, 3 mark 0, 4 Go to E, 5 label S, 6 Return, 7 label E.
    t.Comment().Action(Gosub, 0, Money(), 0, 0, "S").Mark(0).Action(GoTo, 0, Money(), 0, 0, "E");
    t.Label("S").Action(Return).Label("E");
    t.Run();
    EXPECT_EQ(t.Stack(0), 1_m);
}

// A pump that answers "Yes" to the interrupt question once it has been called `after` times.
class InterruptingPump final : public EventPump {
public:
    // Takes a reference to the caller's pointer because the pump has to exist before the Game that
    // is built with it; the pointer is set afterwards.
    InterruptingPump(Game*& game, int after) : m_game(game), m_after(after) {}
    void ProcessPendingEvents() override {
        // The pointer is followed from call number m_after on, so it must be set before that many
        // calls have been made.
        if (++Calls >= m_after)
            m_game->State.Script.AutoBetRunning = false;
    }
    void WaitProcessingEvents(uint32_t) override { ProcessPendingEvents(); }
    int Calls = 0;

private:
    Game*& m_game;
    int m_after;
};

TEST(Jumps, AnEndlessLoopRunsUntilThePlayerInterruptsIt) {
    RecordingPorts recorder;
    // Order matters: the pump refers to this pointer, the Game takes the pump, and the pointer is
    // filled in before the pass starts.
    Game* game = nullptr;
    InterruptingPump pump(game, 3);
    const rv::Ports base = recorder.Ports();
    Game g({base.Dialogs, base.Table, base.Sounds, pump, base.Clock, base.Printer, base.Help}, GamePaths{});
    game = &g;
    g.State.Script.Store.Lines = {{.Kind = LineKind::Label, .Name = "loop"},
                                  {.Kind = LineKind::Action, .Verb = GoTo, .Name = "loop"}};
    RunAutoBet(g);
    EXPECT_EQ(pump.Calls, 3);
    EXPECT_FALSE(g.State.Script.AutoBetRunning);
}

TEST(ErrorAbort, AConditionErrorEndsThePassWithTheLineNumberAndStopsRolling) {
    for (const bool hyperDrive : {false, true}) {
        ScriptGame t;
        t.Game.State.Roll.KeepRolling = true;
        t.Game.State.Roll.HyperDriveOn = hyperDrive;
        t.Start(LineKind::While).Condition(2095, 5).Start(LineKind::Then).Mark(0);
        t.Run();
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
        EXPECT_EQ(box.Title, "Auto-Bet Abort");
        EXPECT_EQ(
            box.Text,
            "The following error has caused Auto-Betting to abort at line #2:\r\rSubscript out of range, "
            "Error #9\r\rPress help for more information.");
        EXPECT_EQ(box.Flags, 17);
        EXPECT_EQ(box.HelpId, 640);
        EXPECT_FALSE(t.Game.State.Roll.KeepRolling);
        EXPECT_EQ(t.Game.State.Roll.StopReason, hyperDrive ? "Auto-Bet error." : "");
        EXPECT_FALSE(t.Game.State.Script.AutoBetRunning);
        EXPECT_EQ(t.Stack(0), Money());
    }
}

TEST(PassFrame, BannersPacingAndRedrawOutsideHyperDriveOnly) {
    ScriptGame t;
    t.Mark(0);
    // The recorded clock does not move during the pass, so none of the 0.3 seconds has gone by and
    // the whole 300 milliseconds are waited.
    t.Recorder.NowSeconds = 100;
    t.Run();
    EXPECT_EQ(t.Recorder.TableCalls.front(), "Banner Auto-Betting");
    ASSERT_EQ(t.Recorder.Sleeps.size(), 1u);
    EXPECT_EQ(t.Recorder.Sleeps[0], 300u);
    EXPECT_EQ(t.Recorder.TableCalls.back(), "RedrawTable");

    ScriptGame hyper;
    hyper.Game.State.Roll.HyperDriveOn = true;
    hyper.Mark(0);
    hyper.Run();
    EXPECT_TRUE(hyper.Recorder.Sleeps.empty());
    EXPECT_TRUE(hyper.Recorder.TableCalls.empty());
    EXPECT_EQ(hyper.Stack(0), 1_m);
}

// In Hyper-Drive a pass that runs to its end adds no wait and no redraw; one the player interrupts or an
// error aborts ends as every pass outside it does: its 0.3 seconds at least (none after the abort's
// box, which stamps the time) and the table redrawn.
TEST(PassFrame, InHyperDriveAnInterruptedOrAbortedPassKeepsItsMinimumAndRedraw) {
    ScriptGame interrupted;
    interrupted.Game.State.Roll.HyperDriveOn = true;
    interrupted.Recorder.NowSeconds = 100;
    for (int line = 0; line < 600; ++line)
        interrupted.Mark(0);
    interrupted.Recorder.OnEvents = [&] { interrupted.Game.State.Script.AutoBetRunning = false; };
    interrupted.Run();
    EXPECT_EQ(interrupted.Stack(0), 499_m);  // the pass stopped at its 500-line point
    EXPECT_EQ(interrupted.Recorder.Sleeps, std::vector<uint32_t>{300});
    ASSERT_FALSE(interrupted.Recorder.TableCalls.empty());
    EXPECT_EQ(interrupted.Recorder.TableCalls.back(), "RedrawTable");
    EXPECT_FALSE(interrupted.Game.State.Script.AutoBetRunning);

    ScriptGame aborted;
    aborted.Game.State.Roll.HyperDriveOn = true;
    aborted.Recorder.NowSeconds = 100;
    aborted.Start(LineKind::While).Condition(2095, 5).Start(LineKind::Then).Mark(0);
    aborted.Run();
    ASSERT_EQ(aborted.Recorder.MessageBoxes.size(), 1u);
    EXPECT_TRUE(aborted.Recorder.Sleeps.empty());
    ASSERT_FALSE(aborted.Recorder.TableCalls.empty());
    EXPECT_EQ(aborted.Recorder.TableCalls.back(), "RedrawTable");
}

TEST(PassFrame, ADialogDuringThePassLeavesNoWait) {
    ScriptGame t;
    t.Game.State.Settings.NoticeFlags |= NoticeAutoBetNormalPlay;
    t.Action(79, 0, Money(), 0, 0, "hello");
    t.Run();
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_TRUE(t.Recorder.Sleeps.empty());
}

TEST(PassFrame, CancelInTheStepsWindowStopsStepsAndRolling) {
    ScriptGame t;
    t.Game.State.Script.ShowStepsOn = true;
    t.Game.State.Roll.KeepRolling = true;
    t.Recorder.StepReplies.push_back(AutoBetStepReply::Cancelled);
    t.Mark(0).Mark(1);
    t.Run();
    EXPECT_EQ(t.Recorder.Steps.size(), 1u);
    EXPECT_FALSE(t.Game.State.Script.ShowStepsOn);
    EXPECT_FALSE(t.Game.State.Roll.KeepRolling);
    EXPECT_EQ(t.Stack(1), 1_m);  // the pass goes on to its next 500-line point
}

// What the Steps window shows, step by step, as a pass reads a script: "" as the line number is a
// step that sums up a block.
struct ExpectedStep {
    std::string Line;
    std::string Status;
};

// Compares the whole sequence, so an extra, missing or misplaced step fails. The size check uses
// ASSERT to keep the indexes below in range; it leaves this helper only, and the calling test goes
// on with its own checks.
void ExpectSteps(const ScriptGame& t, const std::vector<ExpectedStep>& expected) {
    const std::vector<AutoBetStep>& steps = t.Recorder.Steps;
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string& line = expected[i].Line;
        EXPECT_EQ(steps[i].LineNumber, line.empty() ? "" : "Line #" + line) << i;
        EXPECT_EQ(steps[i].LineText, line.empty() ? "" : "line " + line) << i;
        EXPECT_EQ(steps[i].Status, "Status: " + expected[i].Status) << i;
    }
}

const std::string WhenBlockOpens =
    "This block of conditions will be true if each line is true and at least one has just occurred.";
const std::string ActionTaken = "Action taken.";

TEST(StepTexts, AStatementFalseThroughAnOrBlockRunsItsElseAndDoThisActions) {
    ScriptGame t;
    t.Game.State.Script.ShowStepsOn = true;
    t.SetCondition("A", Cond::False);
    t.SetCondition("B", Cond::Old);
    // 1 When, 2 A, 3 or when, 4 B, 5 then, 6 mark, 7 else, 8 mark, 9 Do this, 10 mark.
    t.Start(LineKind::When).FlagIs("A").Start(LineKind::OrWhen).FlagIs("B").Start(LineKind::Then).Mark(0);
    t.Start(LineKind::Else).Mark(1).Start(LineKind::DoThis).Mark(2);
    t.Run();
    ExpectSteps(t, {{"1", WhenBlockOpens},
                    {"2", "Condition is false. "},
                    {"", "At least one condition was false, so the block is false. "},
                    {"3", WhenBlockOpens},
                    {"4", "Condition is true (not a new occurrence). "},
                    {"",
                     "All the conditions in the block were true, but none have just now occurred - so the "
                     "block is false. "},
                    {"5", "Since the overall conditions were false, the next actions will be skipped. "},
                    {"7", "Since the previous actions were skipped, the next actions will be taken. "},
                    {"8", ActionTaken},
                    {"9", "This block of actions will be executed directly. "},
                    {"10", ActionTaken}});
    EXPECT_EQ(t.Stack(0), Money());
    EXPECT_EQ(t.Stack(1), 1_m);
    EXPECT_EQ(t.Stack(2), 1_m);
}

TEST(StepTexts, AnXorWithAFalseBlockAfterATrueOneIsTrue) {
    ScriptGame t;
    t.Game.State.Script.ShowStepsOn = true;
    t.SetCondition("A", Cond::New);
    t.SetCondition("B", Cond::False);
    // 1 When, 2 A, 3 xor while, 4 B, 5 and while, 6 A (skipped), 7 then, 8 mark, 9 else, 10 mark.
    t.Start(LineKind::When).FlagIs("A").Start(LineKind::XorWhile).FlagIs("B");
    t.Start(LineKind::AndWhile).FlagIs("A").Start(LineKind::Then).Mark(0).Start(LineKind::Else).Mark(1);
    t.Run();
    ExpectSteps(t, {{"1", WhenBlockOpens},
                    {"2", "Condition is true (just now occurred). "},
                    {"", "All the conditions in the block were true. "},
                    {"3",
                     "This block of conditions will be true if each line is true. The xor condition will be "
                     "then be evaluated with it and the previous block. "},
                    {"4", "Condition is false. "},
                    {"5", "Since some conditions are already false, this block will be skipped. "},
                    {"",
                     "At least one condition was false, so the block is false. However, the previous block "
                     "was true, therefore the xor condition is true. "},
                    {"7", "Since the overall conditions were true, the next actions will be taken. "},
                    {"8", ActionTaken},
                    {"9", "Since the previous actions were taken, the next actions will be skipped. "}});
    EXPECT_EQ(t.Stack(0), 1_m);
    EXPECT_EQ(t.Stack(1), Money());
}

TEST(StepTexts, AJumpShowsTheLabelItReachesAndAReturnItsGosubLine) {
    ScriptGame t;
    t.Game.State.Script.ShowStepsOn = true;
    // 1 Gosub Sub, 2 Go to End, 3 label Sub, 4 Return, 5 label End.
    t.Action(Gosub, 0, Money(), 0, 0, "Sub").Action(GoTo, 0, Money(), 0, 0, "End");
    t.Label("Sub").Action(Return).Label("End");
    t.Run();
    const std::string jumpedTo = "A \"Go to\" or \"GoSub\" statement has caused a jump to this label. ";
    ExpectSteps(t, {{"1", ActionTaken},
                    {"3", jumpedTo},
                    {"4", ActionTaken},
                    {"1",
                     "A \"Return\" statement has caused a jump back to this \"GoSub\" statement.  "
                     "Processing will resume with the next line in order."},
                    {"2", ActionTaken},
                    {"5", jumpedTo}});
}

TEST(OfferAutoBetInitialization, WithoutAnActiveScriptOnlyClearsTheChangeMark) {
    ScriptGame t;
    t.Store().AutoBetsChanged = true;
    t.Mark(0);
    OfferAutoBetInitialization(t.Game);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    EXPECT_FALSE(t.Store().AutoBetsChanged);
    EXPECT_TRUE(t.Game.State.Roll.GameModified);
    EXPECT_EQ(t.Stack(0), Money());
}

TEST(OfferAutoBetInitialization, YesRunsOnePassWithInitializingTrueAndTakesTheCopies) {
    ScriptGame t;
    t.Store().AutoBetsChanged = true;
    t.Game.State.Script.AutoBetActive = true;
    t.SetFlag("F", false, false);
    t.Start(LineKind::When).Condition(9999, 0).Start(LineKind::Then).Mark(0).Action(77, 0, -(1_m), 0, 0, "F");
    // Queued before the call, as the question is asked inside it; 1 is Yes.
    t.Recorder.Answer(1);
    OfferAutoBetInitialization(t.Game);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 5126);
    EXPECT_EQ(t.Stack(0), 1_m);
    // Stack 0 is bet number 100. The copies hold what the pass itself set: F began with both
    // values false and ends with its previous value true, so they are taken after the actions.
    EXPECT_EQ(t.Game.State.Bets.BetAmountAtLastRoll[100], 1_m);
    EXPECT_TRUE(t.Store().FlagTable[0].PreviousValue);
    EXPECT_FALSE(t.Store().AutoBetsChanged);
}

}  // namespace
}  // namespace rv::testing
