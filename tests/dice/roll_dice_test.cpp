/*
 * Plays whole rolls through RollDice and the Hyper-Drive command and checks the state, message
 * boxes, waits and log file they leave. Dice come either from the manual pad or from a seeded
 * generator, so each expected result can be worked out or repeated. TestGame replaces the outside
 * world with a recorder that supplies the clock, collects messages and calls OnEvents during a
 * run. Hyper-Drive runs to its end inside the command, so a test can stop it or make it fail only
 * from that callback.
 */
#include "commands/roll_dice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "autobet/item_values.h"
#include "dice/roll_pad.h"
#include "dice/seed_rng.h"
#include "game/events_log_file.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

using testing::TestGame;

// Rolls the given dice as the pad does.
void RollPadDice(TestGame& t, int die1, int die2) {
    ChooseManualRoll(t.Game.State, {die1, die2});
    RollDice(t.Game);
}

void SeedRng4(TestGame& t, int32_t seed) {
    // The choice comes first, because SeedGenerator takes the settings and seeds according to
    // them.
    t.Game.State.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(t.Game.State.Dice, t.Game.State.Settings, seed);
}

TEST(RollDice, APassLineBetThroughAHand) {
    TestGame t;
    GameState& state = t.Game.State;
    state.Settings.NoticeFlags = 0;
    state.AutoPlay.WinningBetsHandling = 2;  // keep the same bet
    // Bets are written straight into the amounts, so the bankroll has to be set to match: 490 in
    // hand plus 10 on the line.
    state.Bets.BetAmount.Set(bet::PassLine, 10_m);
    state.Bets.BetAmount.Set(bet::Bankroll, 490_m);

    // The natural pays 10 and leaves the bet up, 490 + 10 = 500. The point made later pays another
    // 10, and the seven-out then takes the bet itself.
    RollPadDice(t, 3, 4);  // a natural
    EXPECT_EQ(state.Bets.BetAmount[bet::Bankroll], 500_m);
    EXPECT_EQ(state.Roll.Point, 0);
    RollPadDice(t, 2, 2);  // point 4
    EXPECT_EQ(state.Roll.Point, 4);
    EXPECT_EQ(state.Counters.ShooterCounter[PointsEstablished], 1);
    RollPadDice(t, 1, 3);  // point made
    EXPECT_EQ(state.Roll.Point, 0);
    EXPECT_EQ(state.Bets.BetAmount[bet::Bankroll], 510_m);
    RollPadDice(t, 5, 5);
    RollPadDice(t, 6, 1);  // seven-out
    EXPECT_EQ(state.Bets.BetAmount[bet::PassLine], 0_m);
    EXPECT_EQ(state.Counters.ShooterCounter[SevenOuts], 1);
    EXPECT_EQ(state.Counters.ShooterCounter[LastShooterRolls], 5);
    EXPECT_EQ(state.Counters.RollCount[0], 5);
    EXPECT_EQ(state.Bankroll.BankrollPointCount, 5);
    EXPECT_FALSE(state.Roll.RollInProgress);
    // The snapshot is taken after settlement, so it already lacks the lost bet. The next roll's
    // bet changes are measured from it.
    EXPECT_EQ(state.Bets.BetAmountAtLastRoll, state.Bets.BetAmount.All());
}

// The previous dice, and with them a script's "last roll" dice and total, are those of the roll before,
// whether the dice came from the generator or the pad, and however often the pad's dice were picked
// before they were thrown.
TEST(RollDice, ThePreviousDiceAreThoseOfTheRollBefore) {
    TestGame t;
    const GameState& state = t.Game.State;
    SeedRng4(t, 77);
    RollDice(t.Game);
    // Copied now, because state is a reference and the next roll overwrites these dice.
    const DiceRoll generated{state.Dice.Die1, state.Dice.Die2};

    // The 1-1 is picked but not thrown. If picking moved the dice along, the previous dice would
    // be 1-1 here instead of the generated pair.
    ChooseManualRoll(t.Game.State, {1, 1});
    ChooseManualRoll(t.Game.State, {6, 6});
    RollDice(t.Game);
    EXPECT_EQ(state.Dice.Die1, 6);
    EXPECT_EQ(state.Dice.Die2, 6);
    EXPECT_EQ(state.Dice.PreviousDie1, generated.Die1);
    EXPECT_EQ(state.Dice.PreviousDie2, generated.Die2);
    constexpr int32_t DiceTotalItem = 1300, Die1Item = 1301, Die2Item = 1302;
    EXPECT_EQ(AutoBetValueOfLast(state, DiceTotalItem, 0), Money::Whole(generated.Die1 + generated.Die2));
    EXPECT_EQ(AutoBetValueOfLast(state, Die1Item, 0), Money::Whole(generated.Die1));
    EXPECT_EQ(AutoBetValueOfLast(state, Die2Item, 0), Money::Whole(generated.Die2));

    RollPadDice(t, 2, 5);
    EXPECT_EQ(state.Dice.PreviousDie1, 6);
    EXPECT_EQ(state.Dice.PreviousDie2, 6);
    // The pad's 2-5 has to become the previous dice whatever this roll brings, so its own result
    // is not checked.
    RollDice(t.Game);
    EXPECT_EQ(state.Dice.PreviousDie1, 2);
    EXPECT_EQ(state.Dice.PreviousDie2, 5);
}

TEST(RollDice, TheRollLimit) {
    TestGame t;
    // One below the limit, so the next roll is the last one allowed and shows no message. The one
    // after it is refused: the count stays and the message appears.
    t.Game.State.Counters.RollCount[0] = RollLimit - 1;
    RollPadDice(t, 3, 4);
    EXPECT_EQ(t.Game.State.Counters.RollCount[0], RollLimit);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    RollPadDice(t, 3, 4);
    EXPECT_EQ(t.Game.State.Counters.RollCount[0], RollLimit);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& shown = t.Recorder.MessageBoxes[0];
    EXPECT_EQ(shown.Title, "Reached Maximum Roll Limit");
    EXPECT_EQ(shown.Text,
              "Sorry ... you've reached the maximum limit of 100,000,000 rolls.\r\rSelect \"New\" from the "
              "\"Game\" "
              "menu to reset the table.");
    EXPECT_EQ(shown.Flags, 513);
}

TEST(RollDice, ABankrollBeyondTheLimitMakesNoRoll) {
    TestGame t;
    t.Game.State.Bets.BetAmount.Set(bet::Bankroll, 10'000'000_m);
    CommandHyperDriveActive(t.Game);
    EXPECT_FALSE(t.Game.State.Roll.HyperDriveOn);
    EXPECT_EQ(t.Game.State.Counters.RollCount[0], 0);
    // The limit is inclusive: 9,999,999 still rolls, and 10,000,000 made Hyper-Drive end before
    // its first roll.
    t.Game.State.Bets.BetAmount.Set(bet::Bankroll, 9'999'999_m);  // exactly at the limit still rolls
    RollPadDice(t, 1, 2);
    EXPECT_EQ(t.Game.State.Counters.RollCount[0], 1);
}

TEST(HyperDrive, StopsByTheAutoPlayRollCount) {
    TestGame t;
    SeedRng4(t, 1234);
    // The run counts this down, so it lasts 100 rolls. AutoRollCount then refills it, which leaves
    // 250 for the next run.
    t.Game.State.AutoPlay.AutoRollsLeft = 100;
    t.Game.State.AutoPlay.AutoRollCount = 250;
    CommandHyperDriveActive(t.Game);
    const GameState& state = t.Game.State;
    EXPECT_EQ(state.Counters.RollCount[0], 100);
    EXPECT_EQ(state.AutoPlay.AutoRollsLeft, 250);
    EXPECT_FALSE(state.Roll.HyperDriveOn);
    EXPECT_FALSE(state.Roll.KeepRolling);
    EXPECT_FALSE(state.Roll.RollInProgress);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "Stopped by roll count on Auto-Play screen.");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Hyper-Drive Stopped");
    // The reason is cleared once it has been shown, so it cannot turn up after a later run that
    // stops without one.
    EXPECT_TRUE(state.Roll.StopReason.empty());
}

TEST(HyperDrive, ThePlayerStopsTheRunThroughTheEvents) {
    TestGame t;
    SeedRng4(t, 99);
    int rollsSeen = 0;
    // Called from inside the running command, so pressing the button here re-enters it and
    // switches the run off. The captured locals stay valid because the command returns before the
    // test ends.
    t.Recorder.OnEvents = [&] {
        t.Recorder.NowMilliseconds += 20;  // time passes while the run goes on
        if (++rollsSeen == 3)
            CommandHyperDriveActive(t.Game);  // the button pressed again
    };
    t.Game.State.Roll.HyperDriveThrottle = 3;
    CommandHyperDriveActive(t.Game);
    EXPECT_FALSE(t.Game.State.Roll.HyperDriveOn);
    // A lower bound, since the third callback asks for the stop and the exact roll at which the
    // run ends is left open.
    EXPECT_GE(t.Game.State.Counters.RollCount[0], 3);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());  // no reason, no message
    ASSERT_FALSE(t.Recorder.Waited.empty());
    EXPECT_EQ(t.Recorder.Waited[0], 90u);  // throttle 3: 3² × 10 ms after every roll
}

TEST(HyperDrive, AFailureMidRunEndsItCleanly) {
    TestGame t;
    SeedRng4(t, 7);
    // The error starts in the callback, in the middle of a roll. The run has to catch it, clear
    // its three flags and report it, or the next roll would find the game still marked as rolling.
    t.Recorder.OnEvents = [&] { throw TrappedError(ErrorCode::Overflow); };
    t.Game.State.Roll.HyperDriveThrottle = 1;
    CommandHyperDriveActive(t.Game);
    const GameState& state = t.Game.State;
    EXPECT_FALSE(state.Roll.HyperDriveOn);
    EXPECT_FALSE(state.Roll.KeepRolling);
    EXPECT_FALSE(state.Roll.RollInProgress);
    EXPECT_EQ(t.Game.Session.Errors.LastErrorText, "Overflow, Error #6\r occurred, at: Roll Dice");
    ASSERT_FALSE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "Rolling stopped: Overflow.");
    // Play goes on.
    t.Recorder.OnEvents = nullptr;
    // The callback is removed first, as it would throw again during this roll.
    RollPadDice(t, 2, 3);
    EXPECT_FALSE(t.Game.State.Roll.RollInProgress);
}

// The same seeded run twice gives the same game.
TEST(HyperDrive, SeededRunsRepeatExactly) {
    const auto play = [] {
        // Held by pointer, so the finished game can be handed out of the lambda and both games
        // kept for the comparison.
        auto t = std::make_unique<TestGame>();
        GameState& state = t->Game.State;
        state.Settings.NoticeFlags = 0;
        state.AutoPlay.WinningBetsHandling = 2;
        state.AutoPlay.LosingBetsHandling = 3;
        state.AutoPlay.AutoTakeFullOddsOn = true;
        state.Bets.BetAmount.Set(bet::Bankroll, 100'000_m);
        state.Bets.BetAmount.Set(bet::PassLine, 10_m);
        state.Bets.BetAmount.Set(bet::Field, 5_m);
        SeedRng4(*t, 4242);
        // Makes the run end by itself after 5000 rolls. The count is checked below, so two runs
        // that stopped early cannot pass as equal.
        state.AutoPlay.AutoRollsLeft = 5000;
        CommandHyperDriveActive(t->Game);
        return t;
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first->Game.State.Counters.RollCount[0], 5000);
    // Compares the complete state, so a field fed by an unseeded source would show up here. A
    // failure says that the games differ, not where.
    EXPECT_TRUE(first->Game.State == second->Game.State);
    // Money is conserved in the shooter's books: passes and misses add up.
    const auto& shooter = first->Game.State.Counters.ShooterCounter;
    EXPECT_EQ(shooter[Passes], shooter[PointPasses] + shooter[ComeOutPasses]);
    EXPECT_EQ(shooter[Misses], shooter[SevenOuts] + shooter[ComeOutMisses]);
}

TEST(RollDice, EventsLogLinesOfARoll) {
    // Declared before the game, so it is destroyed after it and the folder outlives the game.
    const testing::TempFolder folder("roll-log");
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    GameState& state = t.Game.State;
    EventsLogState& log = state.EventsLog;
    log.RecordEventsOn = log.RecordRollsOn = log.RecordBetChangesOn = log.RecordPassesMissesOn = true;
    log.RecordBankrollChangesOn = log.RecordShooterChangesOn = true;
    state.Settings.NoticeFlags = 0;
    state.AutoPlay.WinningBetsHandling = 2;
    // Makes the untouched table the base for the bet changes. Taken after the bet is placed, it
    // would hide both the $10 on Come and the drop from $500 to $490.
    state.Bets.BetAmountAtLastRoll = state.Bets.BetAmount.All();

    state.Bets.BetAmount.Set(bet::Come, 10_m);
    state.Bets.BetAmount.Add(bet::Bankroll, -(10_m));
    // With the point at 8, the 4-2 that follows is neither the point nor a seven, so it does
    // nothing but move the Come bet. The 1-1 after it leaves the bet on 6 standing.
    state.Roll.Point = 8;
    RollPadDice(t, 4, 2);  // the Come bet moves to 6
    RollPadDice(t, 1, 1);
    // Log lines are held back until flushed, so the file is read after this call. Binary mode
    // keeps the \r\n that the expected lines contain.
    FlushEventsLog(t.Game);
    std::ifstream file(folder.Path() / "Events Log.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string lines = text.str();
    for (const char* expected :
         {"      Bankroll decreased to $490 ($10 ATM deposit)\r\n", "      $10 bet on Come\r\n",
          " Roll #1:  6 (4.2) from manual roll pad\r\n", "      $10 bet on Come 6\r\n",
          " Roll #2:  2 (1.1) from manual roll pad\r\n"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n---\n" << lines;
    // The line end in the search text keeps "bet on Come 6" from matching. The search starts at
    // roll 1, because the bet's own line stands before it.
    EXPECT_EQ(lines.find("bet on Come\r\n", lines.find("Roll #1")), std::string::npos);  // it moved: no line
}

// A bet made again after it lost is named, even at the amount it had before: a later win of it is
// never the win of a bet the log did not show being made.
TEST(RollDice, ABetMadeAgainAfterItLostIsLogged) {
    const testing::TempFolder folder("roll-log-again");
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    GameState& state = t.Game.State;
    EventsLogState& log = state.EventsLog;
    log.RecordEventsOn = log.RecordRollsOn = log.RecordBetChangesOn = true;
    state.Settings.NoticeFlags = 0;
    state.Bets.BetAmount.Set(bet::PassLine, 10_m);
    state.Bets.BetAmount.Add(bet::Bankroll, -(10_m));
    RollPadDice(t, 2, 2);  // point 4
    RollPadDice(t, 6, 1);  // seven-out: the Pass Line bet lost
    // The test depends on this: the amount has to drop to 0 between the two bets of $10, or there
    // would be no change to log.
    ASSERT_EQ(state.Bets.BetAmount[bet::PassLine], 0_m);
    state.Bets.BetAmount.Set(bet::PassLine, 10_m);
    state.Bets.BetAmount.Add(bet::Bankroll, -(10_m));
    RollPadDice(t, 3, 4);  // a natural
    FlushEventsLog(t.Game);
    std::ifstream file(folder.Path() / "Events Log.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string lines = text.str();
    // Searching from roll 2 skips the line of the first bet, which has the same text. The new line
    // must also come before roll 3, the roll that wins it.
    const size_t again = lines.find("      $10 bet on Pass Line\r\n", lines.find(" Roll #2:"));
    EXPECT_NE(again, std::string::npos) << lines;
    EXPECT_LT(again, lines.find(" Roll #3:")) << lines;
}

}  // namespace
}  // namespace rv
