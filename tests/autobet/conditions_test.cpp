/*
 * Checks condition evaluation for the auto-bet script, mostly through tables of small game
 * situations. A row writes counters, dice, bets or flags into a fresh game, builds one condition
 * line with Cond, and RunCases passes both to EvaluateCondition. The answer has two parts: whether
 * the condition holds, and whether it came to hold just now, so the setup helpers take a current
 * value along with the one before the roll. Cases that need an exception, a shared state or the
 * while-block scan are written out as separate assertions, and CompareByWhatCode is tested
 * directly at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "autobet/conditions.h"
#include "autobet/interpreter_test_support.h"

namespace rv::testing {
namespace {

// One table row. Rows are filled by position, so a row that sets LastAnswer has to write
// WhileBlock first, as in `false, 6`. In the rows here 6 stands for Yes, 7 for No, and the default
// 1 satisfies neither question.
struct ConditionCase {
    const char* Name;
    // Receives the state of a newly built game, so it sets just the values its condition depends
    // on and leaves the rest at their defaults.
    std::function<void(GameState&)> Setup;
    ScriptLine Line;
    ConditionResult Expected;
    bool WhileBlock = false;
    int32_t LastAnswer = 1;
};

// The parameters are ordered by how often rows need them, not in field order. A numbered chip
// stack therefore goes in sixth place, after an amount and two target values: `Cond(1600, 26,
// Money(), 0, 0, 4, "Press")` asks about stack 4.
ScriptLine Cond(int32_t subject, int32_t verb, Money amount = Money(), int32_t target = 0,
                int32_t targetNumber = 0, int32_t subjectNumber = 0, std::string name = {}) {
    return {.Kind = LineKind::Condition,
            .Verb = verb,
            .Name = std::move(name),
            .Amount = amount,
            .Subject = subject,
            .SubjectNumber = subjectNumber,
            .Target = target,
            .TargetNumber = targetNumber};
}

void RunCases(const std::vector<ConditionCase>& cases) {
    for (const ConditionCase& c : cases) {
        // Built anew for each row, so counters, flags or bets from one row can't influence the
        // next.
        ScriptGame t;
        c.Setup(t.Game.State);
        const ConditionResult result =
            EvaluateCondition(t.Game.State, c.Line, {.WhileBlock = c.WhileBlock, .LastAnswer = c.LastAnswer});
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // name in the message tells which one failed.
        EXPECT_EQ(result.True, c.Expected.True) << c.Name;
        // JustOccurred is compared just for conditions that hold. A row expecting False therefore
        // proves nothing about that second value.
        if (result.True) {
            EXPECT_EQ(result.JustOccurred, c.Expected.JustOccurred) << c.Name;
        }
    }
}

// The first value is True, the second JustOccurred. The difference between NewlyTrue and StillTrue
// is what the "before" values in the setups exist to test.
const ConditionResult NewlyTrue{true, true};
const ConditionResult StillTrue{true, false};
const ConditionResult False{false, false};

// Returns a setup that captures its numbers by value, since it runs after this function has
// returned. The point decides freshness: 3 passes with no point on are newly reached, while the
// same 3 with point 6 on are expected as StillTrue.
auto PassCount(int passes, int point) {
    return [=](GameState& s) {
        s.Counters.ShooterCounter[ShooterSlot::Passes] = passes;
        s.Roll.Point = point;
    };
}

// Covers subjects about the progress of the game. Freshness for counts follows from the previous
// roll: 10 rolls meet "= 10" just now, but 12 rolls met "> 10" already at 11, so that row is
// StillTrue. For simulated hours, 120 rolls newly reach 1 hour and 119 fall short. An unknown
// subject code, or a point verb outside the known sets, gives False instead of an exception.
TEST(ProgressConditions, Table) {
    RunCases({
        {"initializing", [](GameState& s) { s.Script.Store.AutoBetsChanged = true; }, Cond(9999, 0),
         NewlyTrue},
        {"initializing by a hot-key", [](GameState& s) { s.Script.TempAutoBetFileOn = true; }, Cond(9999, 0),
         NewlyTrue},
        {"not initializing", [](GameState&) {}, Cond(9999, 0), False},
        {"on each roll",
         [](GameState& s) {
             // The roll count, 5, differs from the value in slot 0, 4, and that makes the
             // condition true. With both at 5, as in the next row, nothing has been rolled since
             // and it is False.
             s.Counters.RollCount[0] = 5;
             SetRollsSince(s.Counters, 0, 4);
         },
         Cond(1300, 0), NewlyTrue},
        {"no roll since the last pass",
         [](GameState& s) {
             s.Counters.RollCount[0] = 5;
             SetRollsSince(s.Counters, 0, 5);
         },
         Cond(1300, 0), False},
        {"come-out before the first roll", [](GameState&) {}, Cond(1301, 0), NewlyTrue},
        {"come-out after a point was decided",
         [](GameState& s) {
             // A previous point with no current one means the point was just decided, so this
             // come-out is new. Without the previous point, the same 9 rolls give StillTrue,
             // because the roll before was a come-out too.
             s.Counters.RollCount[0] = 9;
             s.Roll.PreviousPoint = 6;
         },
         Cond(1301, 0), NewlyTrue},
        {"come-out again", [](GameState& s) { s.Counters.RollCount[0] = 9; }, Cond(1301, 0), StillTrue},
        {"next roll is not a come-out", [](GameState& s) { s.Roll.Point = 6; }, Cond(1309, 0), NewlyTrue},
        {"last roll was a come-out",
         [](GameState& s) {
             // No previous point makes the last roll a come-out; the 5 one step further back shows
             // the roll before it wasn't, hence NewlyTrue.
             s.Counters.RollCount[0] = 3;
             s.Roll.PointBeforePrevious = 5;
         },
         Cond(1302, 0), NewlyTrue},
        {"last roll was not a come-out",
         [](GameState& s) {
             // A point was on for both of the last two rolls, so "not a come-out" was already true
             // one roll earlier.
             s.Roll.PreviousPoint = 5;
             s.Roll.PointBeforePrevious = 5;
         },
         Cond(1310, 0), StillTrue},
        {"point established on 6 when set", [](GameState& s) { s.Roll.Point = 6; }, Cond(1303, 36),
         NewlyTrue},
        {"point 6 still on",
         [](GameState& s) {
             // Freshness compares the current point with the previous one. Equal values mean it
             // was established earlier; with the previous point left unset, the same verb gives
             // NewlyTrue.
             s.Roll.Point = 6;
             s.Roll.PreviousPoint = 6;
         },
         Cond(1303, 36), StillTrue},
        {"point 6 not in 5 or 9", [](GameState& s) { s.Roll.Point = 6; }, Cond(1303, 47), False},
        {"any point", [](GameState& s) { s.Roll.Point = 10; }, Cond(1303, 31), NewlyTrue},
        {"no point on any number", [](GameState& s) { s.Roll.PreviousPoint = 4; }, Cond(1306, 31), NewlyTrue},
        {"point not established on 6 or 8",
         [](GameState& s) {
             s.Roll.Point = 5;
             s.Roll.PreviousPoint = 5;
         },
         Cond(1306, 48), StillTrue},
        {"decided for",
         [](GameState& s) {
             // A point is decided for when the dice total equals the previous point, here 8 and 8.
             // The current point plays no part in the setup.
             s.Roll.DiceTotal = 8;
             s.Roll.PreviousPoint = 8;
         },
         Cond(1304, 48), NewlyTrue},
        {"decided against: seven-out with point 8",
         [](GameState& s) {
             // A 7 decides against whichever point was on, so the verb is matched with the
             // previous point, 8, not with the dice. The next row leaves that point out and the
             // same 7 decides nothing.
             s.Roll.DiceTotal = 7;
             s.Roll.PreviousPoint = 8;
         },
         Cond(1305, 48), NewlyTrue},
        {"decided against: come-out 7 had no point", [](GameState& s) { s.Roll.DiceTotal = 7; },
         Cond(1305, 48), False},
        {"decided for or against",
         [](GameState& s) {
             s.Roll.DiceTotal = 7;
             s.Roll.PreviousPoint = 4;
         },
         Cond(1322, 46), NewlyTrue},
        {"point verb outside the sets", [](GameState& s) { s.Roll.Point = 6; }, Cond(1303, 37), False},
        {"last answer Yes", [](GameState&) {}, Cond(1307, 0), NewlyTrue, false, 6},
        {"last answer No is not Yes", [](GameState&) {}, Cond(1307, 0), False, false, 7},
        {"last answer No", [](GameState&) {}, Cond(1308, 0), NewlyTrue, false, 7},
        {"no answer this pass", [](GameState&) {}, Cond(1308, 0), False, false, 1},
        {"rolls in game = 10", [](GameState& s) { s.Counters.RollCount[0] = 10; }, Cond(1311, 11, 10_m),
         NewlyTrue},
        {"rolls in game > 10", [](GameState& s) { s.Counters.RollCount[0] = 12; }, Cond(1311, 13, 10_m),
         StillTrue},
        {"shooter rolls >= 3 on the third", [](GameState& s) { s.Counters.ShooterCounter[0] = 3; },
         Cond(1312, 16, 3_m), NewlyTrue},
        {"previous shooter's rolls when a hand begins",
         [](GameState& s) {
             // Slot 17 supplies the number compared, 7 = 7, while slot 2 at 1 marks the new hand
             // that makes the result fresh.
             s.Counters.ShooterCounter[17] = 7;
             s.Counters.ShooterCounter[2] = 1;
         },
         Cond(1323, 11, 7_m), NewlyTrue},
        {"passes = 3 on the third pass", PassCount(3, 0), Cond(1314, 11, 3_m), NewlyTrue},
        {"passes = 3 with a point on", PassCount(3, 6), Cond(1314, 11, 3_m), StillTrue},
        {"passes compared with an item (the bankroll)",
         [](GameState& s) {
             // Verb 17 compares with the target item instead of the amount, which is why the
             // amount is an empty Money(). Target 1400 reads the bankroll, kept in bet slot 0.
             s.Counters.ShooterCounter[ShooterSlot::Passes] = 3;
             s.Bets.BetAmount.Set(0, 3_m);
         },
         Cond(1314, 17, Money(), 1400), NewlyTrue},
        {"passes compared with a group total in the condition numbering",
         [](GameState& s) {
             // Six bets of 5 add up to 30, the number of passes. The target 1207 has to be
             // resolved as a group total for this to match.
             s.Counters.ShooterCounter[ShooterSlot::Passes] = 30;
             for (int b = 31; b <= 36; ++b)
                 s.Bets.BetAmount.Set(b, 5_m);
         },
         Cond(1314, 17, Money(), 1207), NewlyTrue},
        {"on each pass: a point made",
         [](GameState& s) {
             // Gives each total a non-zero distance first, so that the 6 set to 0 afterwards is
             // the single total rolled just now. The order matters: run last, the loop would
             // overwrite the 0.
             for (int t = 2; t <= 12; ++t)
                 SetRollsSince(s.Counters, t, 1);
             SetRollsSince(s.Counters, 6, 0);
             s.Roll.PreviousPoint = 6;
         },
         Cond(1313, 0), NewlyTrue},
        {"on each pass: not a seven-out",
         [](GameState& s) {
             // Same preparation, but the total at 0 is 7 while the point was 6, which is a miss
             // and not a pass.
             for (int t = 2; t <= 12; ++t)
                 SetRollsSince(s.Counters, t, 1);
             SetRollsSince(s.Counters, 7, 0);
             s.Roll.PreviousPoint = 6;
         },
         Cond(1313, 0), False},
        {"on each miss: craps",
         [](GameState& s) {
             // With no previous point the 3 falls on a come-out roll, where craps counts as a
             // miss.
             for (int t = 2; t <= 12; ++t)
                 SetRollsSince(s.Counters, t, 1);
             SetRollsSince(s.Counters, 3, 0);
             s.Counters.RollCount[0] = 1;
         },
         Cond(1316, 0), NewlyTrue},
        {"on each miss: seven-out",
         [](GameState& s) {
             for (int t = 2; t <= 12; ++t)
                 SetRollsSince(s.Counters, t, 1);
             SetRollsSince(s.Counters, 7, 0);
             s.Counters.RollCount[0] = 4;
             s.Roll.PreviousPoint = 9;
         },
         Cond(1316, 0), NewlyTrue},
        {"misses in game > 1", [](GameState& s) { s.Counters.ShooterCounter[ShooterSlot::Misses] = 2; },
         Cond(1317, 13, 1_m), NewlyTrue},
        {"simulated hours >= 1", [](GameState& s) { s.Counters.RollCount[0] = 120; }, Cond(1405, 16, 1_m),
         NewlyTrue},
        {"simulated hours < 1", [](GameState& s) { s.Counters.RollCount[0] = 119; }, Cond(1405, 16, 1_m),
         False},
        {"available bankroll > 100",
         [](GameState& s) {
             // What is available is the bankroll less the money on bets: 500 - 350 = 150, which
             // exceeds 100.
             s.Bets.BetAmount.Set(0, 500_m);
             s.Bets.TotalBet = 350_m;
         },
         Cond(1410, 13, 100_m), NewlyTrue},
        {"available bankroll with negative amounts allowed",
         [](GameState& s) {
             // With negative bankrolls allowed, even an empty bankroll counts as more than a
             // million, so the setting overrides the subtraction.
             s.Bets.BetAmount.Set(0, Money());
             s.Settings.NegativeBankrollOn = true;
         },
         Cond(1410, 13, 1'000'000_m), NewlyTrue},
        {"an unknown code", [](GameState&) {}, Cond(1399, 11), False},
    });
}

// Each tuple is name, value now, value before the roll. The vector is copied into the returned
// setup, so a temporary list may be passed.
auto Flags(std::vector<std::tuple<const char*, bool, bool>> flags) {
    return [=](GameState& s) {
        for (const auto& [name, value, previous] : flags)
            s.Script.Store.FlagTable.push_back({name, value, previous});
    };
}

// The amount carries the truth value sought: -1 for true, 0 for False. Spaces around the name are
// ignored but case is not, so " Win " finds "Win" and "win" doesn't. "All flags" over an empty
// table is False, not vacuously true. Counts are fresh when the number changes into range: A true
// throughout and B just turned true go from 1 to 2, so "two true flags" is NewlyTrue.
TEST(FlagConditions, Table) {
    RunCases({
        {"flag true, set on this roll", Flags({{"Win", true, false}}),
         Cond(1500, 0, -(1_m), 0, 0, 0, " Win "), NewlyTrue},
        {"flag true before", Flags({{"Win", true, true}}), Cond(1500, 0, -(1_m), 0, 0, 0, "Win"), StillTrue},
        {"flag is False", Flags({{"Win", false, false}}), Cond(1500, 0, Money(), 0, 0, 0, "Win"), StillTrue},
        {"the name is case-sensitive", Flags({{"Win", true, false}}), Cond(1500, 0, -(1_m), 0, 0, 0, "win"),
         False},
        {"no such flag", Flags({}), Cond(1500, 0, -(1_m), 0, 0, 0, "Win"), False},
        {"any flag", Flags({{"A", false, false}, {"B", true, false}}), Cond(1501, 0, -(1_m)), NewlyTrue},
        {"all flags", Flags({{"A", true, true}, {"B", true, false}}), Cond(1502, 0, -(1_m)), NewlyTrue},
        {"not all flags", Flags({{"A", true, true}, {"B", false, false}}), Cond(1502, 0, -(1_m)), False},
        {"all flags of none", Flags({}), Cond(1502, 0, -(1_m)), False},
        {"two true flags", Flags({{"A", true, true}, {"B", true, false}, {"C", false, false}}),
         Cond(1503, 23, 2_m), NewlyTrue},
        {"more than one true flag", Flags({{"A", true, true}, {"B", true, true}}), Cond(1503, 24, 1_m),
         StillTrue},
        {"fewer than two false flags", Flags({{"A", true, true}, {"B", false, false}}), Cond(1504, 25, 2_m),
         StillTrue},
        {"the count is compared", Flags({{"A", true, true}, {"B", false, true}}), Cond(1503, 23, 2_m), False},
    });
}

// The event number is the subject less 2000, so event 7 pairs with subject 2007. A distance of 0
// in `since` means the event came on this very roll.
auto Dice(int event, int count, int countBefore, int since, int sinceBefore, int all) {
    return [=](GameState& s) {
        s.Counters.AutoBetRollCount[event] = count;
        SetAutoBetRollCountBefore(s.Counters, event, countBefore);
        SetAutoBetRollsSince(s.Counters, event, since);
        SetAutoBetRollsSinceBefore(s.Counters, event, sinceBefore);
        // Slot 0 holds the number of rolls since the reset. "Not in the last 5" requires at least
        // 5 of them: with 4 the row is False, although the event's own distance is 5.
        s.Counters.AutoBetRollCount[0] = all;
    };
}

// Without an amount the verbs ask about this roll; with one they compare a count or a window. A
// count going from 2 to 3 makes "3 times" new, and 3 to 3 leaves it standing. The window of 5
// covers distances 0 to 4: moving from 4 to 5 newly satisfies "not in the last 5", and from 5 to 6
// it is StillTrue.
TEST(DiceConditions, Table) {
    RunCases({
        {"7 rolled on this roll", Dice(7, 3, 2, 0, 4, 20), Cond(2007, 5), NewlyTrue},
        {"7 not rolled on this roll", Dice(7, 3, 3, 1, 0, 20), Cond(2007, 7), NewlyTrue},
        {"7 rolled 3 times on the third", Dice(7, 3, 2, 0, 4, 20), Cond(2007, 5, 3_m), NewlyTrue},
        {"7 rolled 3 times still", Dice(7, 3, 3, 1, 0, 20), Cond(2007, 5, 3_m), StillTrue},
        {"7 more than 2 times", Dice(7, 3, 2, 0, 4, 20), Cond(2007, 6, 2_m), NewlyTrue},
        {"7 fewer than 4 times", Dice(7, 3, 3, 1, 0, 20), Cond(2007, 8, 4_m), StillTrue},
        {"7 in the last 5 rolls, three rolls ago", Dice(7, 3, 3, 3, 2, 20), Cond(2007, 9, 5_m), StillTrue},
        {"7 in the last 5 rolls, just now", Dice(7, 1, 0, 0, 7, 20), Cond(2007, 9, 5_m), NewlyTrue},
        {"7 not in the last 5, on the fifth", Dice(7, 1, 1, 5, 4, 20), Cond(2007, 10, 5_m), NewlyTrue},
        {"7 not in the last 5, on the sixth", Dice(7, 1, 1, 6, 5, 20), Cond(2007, 10, 5_m), StillTrue},
        {"7 not in the last 5 needs 5 rolls since the reset", Dice(7, 0, 0, 5, 4, 4), Cond(2007, 10, 5_m),
         False},
        {"another verb", Dice(7, 3, 2, 0, 4, 20), Cond(2007, 11, 3_m), False},
    });
    ScriptGame t;
    // A dice subject with event 91 raises TrappedError, unlike the unknown subject 1399, which
    // simply yields False.
    EXPECT_THROW(EvaluateCondition(t.Game.State, Cond(2091, 5), {}), TrappedError);
}

// Runs: row 1 now, row 0 before this roll.
auto Runs(int bet, int now, int before) {
    return [=](GameState& s) {
        // Positive numbers are wins in a row and negative ones losses in a row, so -2 means two
        // losses.
        s.Stats.BetTrend[1][bet] = now;
        s.Stats.BetTrend[0][bet] = before;
        s.Counters.RollCount[0] = 10;
    };
}

// Each tuple is bet slot, amount now, amount at the last roll. A comparison is fresh when the old
// amount would have failed it: 5 to 12 newly exceeds 10, 12 to 12 does not.
auto Amounts(std::vector<std::tuple<int, Money, Money>> amounts) {
    return [=](GameState& s) {
        s.Counters.RollCount[0] = 10;
        for (const auto& [bet, now, before] : amounts) {
            s.Bets.BetAmount.Set(bet, now);
            s.Bets.BetAmountAtLastRoll[bet] = before;
        }
    };
}

// Without an amount, a win must have happened on this roll, so a run that stays at 1 is False.
// With an amount, the length of the run is compared: 2 to 3 newly makes "3 in a row", 3 to 3 keeps
// it, and 4 ends it because the match is exact. "Won less than 2" with 0 to 1 is StillTrue, since
// 0 was below 2 as well.
TEST(BetConditions, WonAndLost) {
    RunCases({
        {"won on this roll", Runs(33, 1, 0), Cond(33, 1), NewlyTrue},
        {"won on this roll after a loss", Runs(33, 1, -2), Cond(33, 1), NewlyTrue},
        {"not decided on the next roll", Runs(33, 1, 1), Cond(33, 1), False},
        {"won 3 in a row, the third", Runs(33, 3, 2), Cond(33, 1, 3_m), NewlyTrue},
        {"won 3 in a row, undecided since", Runs(33, 3, 3), Cond(33, 1, 3_m), StillTrue},
        {"won 3 in a row, then a fourth", Runs(33, 4, 3), Cond(33, 1, 3_m), False},
        {"won more than 2", Runs(33, 3, 2), Cond(33, 2, 2_m), NewlyTrue},
        {"won less than 2", Runs(33, 1, 0), Cond(33, 61, 2_m), StillTrue},
        {"has not won on this roll", Runs(33, -1, 0), Cond(33, 60), NewlyTrue},
        {"lost on this roll", Runs(43, -1, 2), Cond(43, 3), NewlyTrue},
        {"lost 2 in a row", Runs(43, -2, -1), Cond(43, 3, 2_m), NewlyTrue},
        {"lost more than 1", Runs(43, -2, -1), Cond(43, 4, 1_m), NewlyTrue},
        {"lost less than 3", Runs(43, -2, -1), Cond(43, 63, 3_m), StillTrue},
        {"has not lost", Runs(43, 1, 0), Cond(43, 62), NewlyTrue},
    });
    ScriptGame t;
    // Winning has no meaning for a chip stack, so asking it of stack 4 raises TrappedError rather
    // than returning False.
    EXPECT_THROW(EvaluateCondition(t.Game.State, Cond(1600, 1, Money(), 0, 0, 4), {}), TrappedError);
}

// For the Place group, subject 1007 means any bet, 1107 all and 1207 the total. Amount comparisons
// skip bets without money, but "all have won" does not. The total row goes from 10+10+12+5 = 37 to
// 50, so ">= 50" is new. Subject 1601 follows a reference: stack 5 holds 7, so stack 7 is
// compared, and its 50 exceeds 20. A holding of 250 leads to no stack and gives False.
TEST(BetConditions, AmountsAndGroups) {
    // Place 6 was above 10 already, while Place 8 rose from 5 to 15. "Any" is therefore StillTrue,
    // whereas "all" becomes true just now.
    const auto place6And8 = Amounts({{33, 12_m, 12_m}, {34, 15_m, 5_m}});
    RunCases({
        {"bet greater than 10, raised on this roll", Amounts({{33, 12_m, 5_m}}), Cond(33, 13, 10_m),
         NewlyTrue},
        {"bet greater than 10 before", Amounts({{33, 12_m, 12_m}}), Cond(33, 13, 10_m), StillTrue},
        {"any Place > 10 with Place 6 already above", place6And8, Cond(1007, 13, 10_m), StillTrue},
        {"all Place > 10 ignore the empty ones", Amounts({{33, 12_m, 12_m}, {34, 15_m, 5_m}}),
         Cond(1107, 13, 10_m), NewlyTrue},
        {"all Place have won, the empty ones never win", Runs(33, 1, 0), Cond(1107, 1), False},
        {"total Place compared with 50",
         Amounts({{31, 10_m, 10_m}, {32, 10_m, 10_m}, {33, 12_m, 12_m}, {34, 18_m, 5_m}}),
         Cond(1207, 16, 50_m), NewlyTrue},
        {"total Lay lost with 0 is always true", [](GameState& s) { s.Counters.RollCount[0] = 3; },
         Cond(1202, 3), StillTrue},
        {"total Lay lost 2",
         [](GameState& s) {
             // One loss on each of two Lay bets adds up to the 2 asked for. The earlier row of the
             // trend stays untouched, which makes the total new.
             s.Stats.BetTrend[1][1] = -1;
             s.Stats.BetTrend[1][2] = -1;
         },
         Cond(1202, 3, 2_m), NewlyTrue},
        {"number of Place bets with money", place6And8, Cond(1207, 23, 2_m), StillTrue},
        {"Place 6 > any Place bet, not itself", Amounts({{33, 12_m, 12_m}, {31, 10_m, 10_m}}),
         Cond(33, 19, Money(), 1007), StillTrue},
        {"Place 6 > any Place bet: only itself has money", Amounts({{33, 12_m, 12_m}}),
         Cond(33, 19, Money(), 1007), False},
        {"Place 6 equal to the Place total", Amounts({{33, 12_m, 12_m}}), Cond(33, 17, Money(), 1207),
         StillTrue},
        {"shooter's point bet with no point", Amounts({{31, 12_m, 12_m}}), Cond(1805, 13, 10_m), False},
        {"shooter's point bet on 4",
         [](GameState& s) {
             // The point selects the bet: 4 leads to slot 31. The row above puts the same money
             // there without a point and gets False, as no bet is selected.
             s.Roll.Point = 4;
             s.Bets.BetAmount.Set(31, 12_m);
             s.Counters.RollCount[0] = 1;
         },
         Cond(1805, 13, 10_m), NewlyTrue},
        {"referenced chip stack holding 250", Amounts({{105, 250_m, 250_m}}),
         Cond(1601, 13, Money(), 0, 0, 5), False},
        {"referenced chip stack", Amounts({{105, 7_m, 7_m}, {107, 50_m, 0_m}}), Cond(1601, 13, 20_m, 0, 0, 5),
         NewlyTrue},
        {"bankroll compared with the amount", Amounts({{0, 600_m, 400_m}}), Cond(1400, 13, 500_m), NewlyTrue},
        {"chip stack greater than the bankroll", Amounts({{0, 600_m, 600_m}, {110, 700_m, 500_m}}),
         Cond(1600, 19, Money(), 1400, 0, 10), NewlyTrue},
        {"any chip stack greater than chip stack 3", Amounts({{103, 5_m, 5_m}, {120, 9_m, 9_m}}),
         Cond(1020, 19, Money(), 1600, 3), StillTrue},
    });
}

TEST(BetConditions, TheWhileBlockStopsAtTheFirstTrueBetWithMoney) {
    // Place 6 raised past 10 on this roll, Place 8 above 10 before. The while scan stops at Place 6 and
    // sees nothing true before; the when scan goes on to Place 8, which was.
    ScriptGame t;
    // Amounts returns a setup function, which is called at once here because this test doesn't go
    // through RunCases.
    Amounts({{33, 12_m, 5_m}, {34, 15_m, 15_m}})(t.Game.State);
    const ScriptLine line = Cond(1007, 13, 10_m);
    // State and line are the same in both calls; just the WhileBlock option differs. The whole
    // result is compared, because both scans find the condition true and disagree on its freshness
    // alone.
    EXPECT_EQ(EvaluateCondition(t.Game.State, line, {.WhileBlock = true}), NewlyTrue);
    EXPECT_EQ(EvaluateCondition(t.Game.State, line, {.WhileBlock = false}), StillTrue);
}

TEST(BetConditions, NamedTestsTheSubjectsOwnChipStack) {
    ScriptGame t;
    // Stored with spaces on purpose: the lines below ask for "Press", so the match has to ignore
    // them. Index 4 belongs to the stack whose money is in slot 104.
    t.Game.State.Script.ChipStackName[4] = " Press ";
    // After the first stack the naming scan passes over stacks without money, as for any comparison.
    t.Game.State.Bets.BetAmount.Set(104, 1_m);
    // Stack 0 has money but not the name. The "any" test must move past it to reach stack 4, and
    // the "all" test fails because of it.
    t.Game.State.Bets.BetAmount.Set(100, 1_m);
    EXPECT_TRUE(EvaluateCondition(t.Game.State, Cond(1600, 26, Money(), 0, 0, 4, "Press"), {}).True);
    // Stack 1 has neither a name nor money here, and a directly addressed stack is still tested:
    // verb 26 says no, and its opposite, verb 27, says yes.
    EXPECT_FALSE(EvaluateCondition(t.Game.State, Cond(1600, 26, Money(), 0, 0, 1, "Press"), {}).True);
    EXPECT_TRUE(EvaluateCondition(t.Game.State, Cond(1600, 27, Money(), 0, 0, 1, "Press"), {}).True);
    EXPECT_TRUE(
        EvaluateCondition(t.Game.State, Cond(1020, 26, Money(), 0, 0, 0, "Press"), {.WhileBlock = true})
            .True);
    EXPECT_FALSE(EvaluateCondition(t.Game.State, Cond(1120, 26, Money(), 0, 0, 0, "Press"), {}).True);
}

TEST(CompareByWhatCode, Relations) {
    // Script lines use 11 with a fixed amount and 17 with a target item. Both operands are already
    // resolved at this level, so the two codes behave alike.
    for (int code : {11, 17})
        EXPECT_TRUE(CompareByWhatCode(5_m, code, 5_m));
    EXPECT_TRUE(CompareByWhatCode(5_m, 12, 4_m));
    EXPECT_TRUE(CompareByWhatCode(5_m, 19, 4_m));
    EXPECT_TRUE(CompareByWhatCode(4_m, 14, 4_m));
    EXPECT_TRUE(CompareByWhatCode(3_m, 21, 4_m));
    // Equality is the boundary worth testing for 16, which the tables use as "at least", as in 120
    // rolls reaching 1 hour.
    EXPECT_TRUE(CompareByWhatCode(4_m, 16, 4_m));
    // Equal operands show that a code which isn't a relation here gives False. In the flag tables
    // verb 23 does compare counts for equality, so that meaning must come from elsewhere than this
    // function.
    EXPECT_FALSE(CompareByWhatCode(4_m, 23, 4_m));
    // Plain floating-point operands are accepted as well as Money, with the same False for a code
    // that is no relation.
    EXPECT_FALSE(CompareByWhatCode(4.0, 10, 4.0));
}

}  // namespace
}  // namespace rv::testing
