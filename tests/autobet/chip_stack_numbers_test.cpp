/*
 * Writes scripts whose lines hold chip-stack numbers beyond 0 to 99 to a file, opens the file
 * through the normal loader and runs one pass in each execution mode. The pass has to stop with an
 * error, and the bets and stack names must equal a copy of the state taken before it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "autobet/auto_bet_file.h"
#include "autobet/interpreter_test_support.h"
#include "support/temp_folder.h"

namespace rv::testing {
namespace {

// A script file may hold any chip-stack number in its lines, whatever the editor lets the player type.
// A number outside the stacks 0..99 never reaches past them: the line is an error of the pass, which
// ends with "Auto-Bet error." and changes no stack, no name and no bet, compiled or interpreted.
TEST(ChipStackNumbers, ANumberOutsideTheStacksInAFileEndsThePassAndChangesNothing) {
    constexpr int32_t NameStack = 87;
    constexpr int32_t NameStackRef = 89;
    constexpr int32_t BetPercentOf = 11;
    constexpr int32_t IsNamed = 26;
    constexpr int32_t ComparedWith = 19;
    // The name and the amount are filled in for each action, so a line let through by mistake
    // would leave a visible name or bet.
    const auto action = [](int32_t verb, int32_t subject, int32_t subjectNumber, int32_t target,
                           int32_t targetNumber) {
        return ScriptLine{.Kind = LineKind::Action,
                          .Verb = verb,
                          .Name = "Press",
                          .Amount = 5_m,
                          .Subject = subject,
                          .SubjectNumber = subjectNumber,
                          .Target = target,
                          .TargetNumber = targetNumber,
                          .DisplayText = "action"};
    };
    const auto condition = [](int32_t subject, int32_t verb, int32_t subjectNumber, int32_t target,
                              int32_t targetNumber) {
        return ScriptLine{.Kind = LineKind::Condition,
                          .Verb = verb,
                          .Name = "Press",
                          .Subject = subject,
                          .SubjectNumber = subjectNumber,
                          .Target = target,
                          .TargetNumber = targetNumber,
                          .DisplayText = "condition"};
    };
    const ScriptLine doThis{.Kind = LineKind::DoThis, .DisplayText = "Do this"};
    const ScriptLine when{.Kind = LineKind::When, .DisplayText = "When"};
    const ScriptLine then{.Kind = LineKind::Then, .DisplayText = "then"};
    // Follows the two condition cases: if the error were taken for a true condition, stack 0 would
    // change and the comparison of bets would fail.
    const ScriptLine markStack0 = action(AddDollars, 0, 0, ChipStackTarget, 0);
    struct Case {
        const char* Name;
        std::vector<ScriptLine> Lines;
    };
    // 100 and -1 are the nearest numbers outside the range; the others lie further out. The cases
    // place the bad number as subject or as target, in actions and in conditions.
    const Case cases[] = {
        {"Name Chip-Stack # 150", {doThis, action(NameStack, 0, 150, 0, 0)}},
        {"Name Chip-Stack # -1", {doThis, action(NameStack, 0, -1, 0, 0)}},
        {"Name Chip-Stack ref # 150", {doThis, action(NameStackRef, 0, 150, 0, 0)}},
        {"Bet on Chip-Stack # 150", {doThis, action(BetDollars, 0, 0, ChipStackTarget, 150)}},
        {"Bet on Chip-Stack ref # -3", {doThis, action(BetDollars, 0, 0, 1601, -3)}},
        {"Bet % of Chip-Stack # 100", {doThis, action(BetPercentOf, 1600, 100, ChipStackTarget, 0)}},
        {"Chip-Stack # 150 is named", {when, condition(1600, IsNamed, 150, 0, 0), then, markStack0}},
        {"compared with Chip-Stack # 999",
         {when, condition(1020, ComparedWith, 0, 1600, 999), then, markStack0}},
    };
    TempFolder folder("chip-stack-numbers");
    for (const Case& c : cases) {
        for (const bool compiled : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.Name << (compiled ? ", compiled" : ", interpreted"));
            const std::filesystem::path path = folder / "crafted.bet";
            const std::vector<uint8_t> bytes = AutoBetFileBytes(c.Lines, false);
            // The temporary stream is destroyed at the end of this statement, which closes the
            // file before it is opened for reading.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            ScriptGame t;
            std::string opened = path.string();
            // The file must load whole, bad number included; otherwise an empty script would
            // change nothing and prove nothing.
            ASSERT_GT(OpenAutoBetFile(t.Game, opened, AutoBetFileMode::Replace), 0);
            ASSERT_EQ(t.Store().ScriptLineCount(), static_cast<int32_t>(c.Lines.size()));
            // Copied after loading, so what opening the file changed is not counted against the
            // pass.
            const GameState before = t.Game.State;
            // The stop reason checked below is left by an abort in Hyper-Drive alone.
            t.Game.State.Roll.HyperDriveOn = true;
            // Showing steps makes the pass interpret the lines one by one instead of running the
            // compiled form.
            t.Game.State.Script.ShowStepsOn = !compiled;
            t.Run();
            EXPECT_EQ(t.State().Roll.StopReason, "Auto-Bet error.");
            EXPECT_EQ(t.State().Bets.BetAmount.All(), before.Bets.BetAmount.All());
            EXPECT_EQ(t.State().Script.ChipStackName, before.Script.ChipStackName);
        }
    }
}

}  // namespace
}  // namespace rv::testing
