#include <gtest/gtest.h>

#include "autobet/compiled_script.h"
#include "autobet/interpreter_test_support.h"
#include "bench_games.h"
#include "script_differential.h"
#include "scripted_game.h"

namespace rv {
namespace {

// Scripted Hyper-Drive runs: the signature of the benchmark's run, and the compiled script's passes
// held to the interpreter's.

// The signature of the scripted benchmark's seeded run: the script's conditions, bets and presses
// over many rolls. It changes only when the results of the rules or of the script change.
TEST(ScriptedSignature, TheScriptManagedLayoutGivesItsKnownSignature) {
    auto game = bench::ScriptedGame();
    bench::PlayHyperDrive(game->Game, 50'000);
    EXPECT_EQ(game->Game.State.Counters.RollCount[0], 50'000);
    EXPECT_EQ(bench::GameSignature(game->Game.State), 0x506f592f749913a3ULL);
}

}  // namespace

// The compiled script that Hyper-Drive runs, against the interpreter.
namespace testing {
namespace {

// A few thousand rolls of every differential script: the compiled passes leave the game exactly as
// the interpreter does after each roll (bench/ runs a million of each).
TEST(CompiledScript, PassesLeaveTheGameAsTheInterpreterDoes) {
    for (const bench::DifferentialScript& script : bench::DifferentialScripts()) {
        for (const int32_t seed : {1, 4242})
            EXPECT_EQ(bench::FirstDifferingRoll(script.Lines, seed, 1'500), 0)
                << script.Name << ", seed " << seed;
    }
}

// The script is compiled again after each edit of its lines, and only then.
TEST(CompiledScript, CompiledAgainAfterAnEditOnly) {
    ScriptGame t;
    t.Start(LineKind::DoThis).Mark(0);
    t.Game.State.Roll.HyperDriveOn = true;
    RunAutoBet(t.Game);
    const std::shared_ptr<const CompiledScript> first = CompiledScriptOf(t.Game);
    RunAutoBet(t.Game);
    EXPECT_EQ(CompiledScriptOf(t.Game), first);
    EXPECT_EQ(t.Bets().BetAmount[100], 2_m);

    // The editor's insertion of a line marks the edit: the next pass runs the new line too.
    AddLine(t.Store(),
            {.Kind = LineKind::Action,
             .Verb = AddDollars,
             .Amount = 5_m,
             .Target = ChipStackTarget,
             .TargetNumber = 1},
            3);
    RunAutoBet(t.Game);
    EXPECT_NE(CompiledScriptOf(t.Game), first);
    EXPECT_EQ(t.Bets().BetAmount[100], 3_m);
    EXPECT_EQ(t.Bets().BetAmount[101], 5_m);
}

// A jump to a label that no line carries searches to the end of the script and ends the pass, as
// the interpreter's search does; an error reports its own line in both.
TEST(CompiledScript, MissingLabelsAndErrorsAsInterpreted) {
    for (const bool compiled : {true, false}) {
        ScriptGame t;
        t.Start(LineKind::DoThis).Mark(0).Action(ActionGoTo, 0, Money(), 0, 0, "nowhere").Mark(1);
        t.Start(LineKind::DoThis).Mark(2);
        t.Game.State.Roll.HyperDriveOn = true;
        t.Game.State.Script.ShowStepsOn = !compiled;
        RunAutoBet(t.Game);
        EXPECT_EQ(t.Bets().BetAmount[100], 1_m);
        EXPECT_EQ(t.Bets().BetAmount[101], Money());
        EXPECT_EQ(t.Game.State.Script.CurrentAutoBetLine, 6);

        // A chip stack numbered outside the stacks is an error of its line.
        t.Store().Lines[3].TargetNumber = 100;
        t.Store().Lines[2].Name = "";
        MarkScriptLinesEdited(t.Store());
        RunAutoBet(t.Game);
        EXPECT_EQ(t.Game.State.Roll.StopReason, "Auto-Bet error.");
        EXPECT_NE(t.LastBox().Text.find("abort at line #4:"), std::string::npos) << t.LastBox().Text;
    }
}

// Each pass judges its conditions afresh: a condition whose input changed since the last pass, or
// earlier in the same pass, answers for the input as it is now. Each case runs a pass, changes the
// input, and runs another; the condition's action marks chip stack 0 when the condition holds.
TEST(CompiledScript, ConditionsFollowTheirInputsFromPassToPass) {
    // Static, as the cases' lambdas name them without capturing anything.
    static constexpr int32_t ComeOn6 = 21;
    static constexpr int32_t Place6 = 33;
    struct Case {
        const char* Name;
        int32_t Subject;
        int32_t Verb;
        Money Amount;
        void (*Change)(ScriptGame&);
        Money Marked;  // chip stack 0 after the two passes
    };
    const Case cases[] = {
        {"total Place bets is 0", 1207, 11, Money(), [](ScriptGame& t) { t.Put(Place6, 12_m); }, 1_m},
        {"total Place bets is more than 0", 1207, 13, Money(), [](ScriptGame& t) { t.Put(Place6, 12_m); },
         1_m},
        {"one Come bet holds money", 1205, 23, 1_m, [](ScriptGame& t) { t.Put(ComeOn6, 10_m); }, 1_m},
        {"next roll is a come-out", 1301, 0, Money(), [](ScriptGame& t) { t.State().Roll.Point = 6; }, 1_m},
        {"next roll is no come-out", 1309, 0, Money(), [](ScriptGame& t) { t.State().Roll.Point = 6; }, 1_m},
        {"initializing", 9999, 0, Money(),
         [](ScriptGame& t) {
             t.State().Script.Store.AutoBetsChanged = !t.State().Script.Store.AutoBetsChanged;
         },
         1_m},
    };
    for (const Case& c : cases) {
        for (const bool compiled : {true, false}) {
            ScriptGame t;
            t.Start(LineKind::While).Condition(c.Subject, c.Verb, c.Amount).Start(LineKind::Then).Mark(0);
            t.State().Roll.HyperDriveOn = true;
            t.State().Script.ShowStepsOn = !compiled;
            t.Run();
            c.Change(t);
            t.Run();
            EXPECT_EQ(t.Stack(0), c.Marked) << c.Name << (compiled ? ", compiled" : ", interpreted");
        }
    }

    // Within a pass: the first statement's action changes what the second one's condition reads.
    for (const bool compiled : {true, false}) {
        ScriptGame t;
        t.Start(LineKind::While).Condition(1220, 11).Start(LineKind::Then).Mark(2);
        t.Start(LineKind::While).Condition(1220, 13).Start(LineKind::Then).Mark(0);
        t.State().Roll.HyperDriveOn = true;
        t.State().Script.ShowStepsOn = !compiled;
        t.Run();
        EXPECT_EQ(t.Stack(0), 1_m) << (compiled ? "compiled" : "interpreted");
    }
}

// Amounts too large for their group's total end the pass with the overflow error, compiled as
// interpreted; large amounts whose total fits are added as they are.
TEST(CompiledScript, GroupTotalsOfLargeAmountsAsInterpreted) {
    const Money large = Money::FromUnits(int64_t{1} << 61);
    const Money tooLarge = Money::FromUnits((int64_t{1} << 62) + 1);
    for (const Money amount : {large, tooLarge}) {
        for (const bool compiled : {true, false}) {
            ScriptGame t;
            t.Start(LineKind::While).Condition(1220, 13).Start(LineKind::Then).Mark(2);
            // Chip stacks stand outside the total bet.
            t.Bets().BetAmount.Set(100, amount);
            t.Bets().BetAmount.Set(101, amount);
            t.State().Roll.HyperDriveOn = true;
            t.State().Script.ShowStepsOn = !compiled;
            t.Run();
            const bool fits = amount == large;
            EXPECT_EQ(t.Stack(2), fits ? 1_m : Money()) << (compiled ? "compiled" : "interpreted");
            EXPECT_EQ(t.State().Roll.StopReason, fits ? "" : "Auto-Bet error.");
        }
    }
}

}  // namespace
}  // namespace testing
}  // namespace rv
