/*
 * Runs the click-level bet commands of the table against a real game whose table calls and message
 * boxes are recorded instead of shown: placing with its redraw, keyed-in amounts, revalidation,
 * full odds, calls ON and OFF, and buying. A test first writes amounts, point and settings
 * straight into the game state, then runs one command and compares the amounts, the held vig, the
 * working states and the exact order of the recorded calls. The record only grows, so a test that
 * checks several steps clears it between them. Bets are often given by number: 21 is Come 6 with
 * its odds at 27, 33 is Place 6 with its Buy bet at 39.
 */
#include <gtest/gtest.h>

#include "bets/bets_test_support.h"
#include "bets/call_and_buy.h"
#include "bets/full_odds.h"
#include "bets/table_bets.h"
#include "game/settlement_input_setters.h"
#include "table/table_commands.h"

namespace rv::testing {
namespace {

using Calls = std::vector<std::string>;

class TableBets : public ::testing::Test {
protected:
    BetsTestGame t;
    Calls& TableCalls() { return t.Recorder.TableCalls; }
};

TEST_F(TableBets, ADroppedChipIsDrawnWhereItLandsOnlyWhenPlacedAsAsked) {
    // With the sound on, a ChipSound entry in the record also tells an accepted click from a
    // refused one.
    t.State().Settings.ChipSound = 1;
    PlaceBetAndDraw(t.Game, bet::Field, 5_m, 120, 80, ChipSource::DroppedChip);
    EXPECT_EQ(TableCalls(), (Calls{"ChipSound", "DrawDroppedChip 49 120 80"}));
    TableCalls().clear();
    // The point 120, 80 appears in no recorded call here: when the bet does not end up at the
    // amount dropped, the whole pile is redrawn in its arranged place.
    PlaceBetAndDraw(t.Game, 33, 5_m, 120, 80, ChipSource::DroppedChip);
    EXPECT_EQ(TableCalls(), (Calls{"ChipSound", "DrawBetChips 33 arranged"}));
    TableCalls().clear();
    // A refused click plays no sound and redraws the unchanged pile.
    PlaceBetAndDraw(t.Game, bet::Come, 5_m, 120, 80, ChipSource::DroppedChip);
    EXPECT_EQ(TableCalls(), (Calls{"DrawBetChips 45 arranged"}));
    TableCalls().clear();
    // Don't Pass and its odds share one spot.
    PlaceBetAndDraw(t.Game, bet::DontPass, 5_m, 0, 0);
    EXPECT_EQ(TableCalls(), (Calls{"ChipSound", "DrawBetChips 46 arranged", "DrawBetChips 47"}));
}

// A change of $0 is enough to set off the automatic odds. The established 10 allows 2.5 times on a
// point of 6, so 25 goes up, while neither sound nor drawing is recorded although the chip sound
// is on.
TEST_F(TableBets, InHyperDriveNothingIsDrawnButOddsAreFilled) {
    t.State().Roll.HyperDriveOn = true;
    t.State().Settings.ChipSound = 1;
    t.State().AutoPlay.AutoTakeFullOddsOn = true;
    t.State().Roll.Point = 6;
    // The line odds have payoffs that depend on the point, so they are set to match whenever a
    // test writes the point directly.
    SetLineOddsPayoffs(t.State().Payoffs, 6);
    t.Put(bet::PassLine, 10_m);
    t.Bets().EstablishedAmount[bet::PassLine] = 10_m;
    PlaceBetAndDraw(t.Game, bet::PassLine, Money(), 0, 0);
    EXPECT_TRUE(TableCalls().empty());
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLineOdds], 25_m);
}

// The odds are checked against the flat bet even when the change itself is $0. With 20 established
// the maximum is 20 x 2.5 = 50: odds of 60 come down to 50, and odds of 40 stay, as the check only
// cuts and never fills up.
TEST_F(TableBets, OddsAboveTheirMaximumAreCutBackAfterTheFlatBetChanges) {
    t.Put(21, 20_m);  // Come 6
    t.Bets().EstablishedAmount[21] = 20_m;
    t.Put(27, 60_m);  // its odds, above the 2.5 times
    PlaceBetAndDraw(t.Game, 21, Money(), 0, 0);
    EXPECT_EQ(t.Bets().BetAmount[27], 50_m);
    t.Put(27, 40_m);
    PlaceBetAndDraw(t.Game, 21, Money(), 0, 0);
    EXPECT_EQ(t.Bets().BetAmount[27], 40_m);
}

// The pending tool has to go even though the click placed a Field bet and had nothing to do with
// buying.
TEST_F(TableBets, AnyChangeEndsAPendingTool) {
    t.Bets().ClickMode = ClickMode::Buy;
    PlaceBetAndDraw(t.Game, bet::Field, 5_m, 0, 0);
    EXPECT_EQ(t.Bets().ClickMode, ClickMode::None);
}

// The typed amount is the new bet, not an addition to it. The result carries the text the box
// should show afterwards, which differs from the typed one when the amount was cut: "1,500" is
// read as 1500, the comma being accepted, and comes back as "1000".
TEST_F(TableBets, KeyedInAmountReplacesTheBet) {
    t.Put(bet::Field, 10_m);
    KeyedInResult same = CommitKeyedInBet(t.Game, bet::Field, "10", 100, 50);
    EXPECT_FALSE(same.Changed);
    EXPECT_EQ(same.Text, "10");
    KeyedInResult cut = CommitKeyedInBet(t.Game, bet::Field, "1,500", 100, 50);
    EXPECT_TRUE(cut.Changed);
    EXPECT_EQ(t.Bets().BetAmount[bet::Field], 1000_m);
    EXPECT_EQ(t.Bets().TotalBet, 1000_m);
    EXPECT_EQ(cut.Text, "1000");
    // A Buy bet keyed to another amount keeps its held vig in step.
    CommitKeyedInBet(t.Game, 37, "20", 0, 0);
    CommitKeyedInBet(t.Game, 37, "40", 0, 0);
    EXPECT_EQ(t.Bets().BuyVigHeld[0], 2_m);
    // 1000 on the Field, 40 on the Buy bet and its vig of 2. The vig of 1 held for the first 20
    // was replaced, not added to.
    EXPECT_EQ(t.Bets().TotalBet, 1042_m);
}

// The Field's 500 is cut to the new maximum of 100, while the 6 on Place 6 lies below the new
// minimum of 10 and comes off entirely. No box may appear, and the notice flags must read 15 again
// afterwards, since the routine turns them off only while it works.
TEST_F(TableBets, RevalidationAppliesNewLimitsSilently) {
    t.Put(bet::Field, 500_m);
    t.Put(33, 6_m);
    SetMaximumBet(t.Game, 100_m);
    t.State().Settings.MinimumBet = 10_m;
    RevalidateAllBets(t.Game);
    EXPECT_EQ(t.Bets().BetAmount[bet::Field], 100_m);
    EXPECT_EQ(t.Bets().BetAmount[33], Money());
    EXPECT_EQ(t.Boxes(), 0u);
    EXPECT_EQ(t.State().Settings.NoticeFlags, 15);
}

// The routines that turn every notice off give the notices back when an error ends them half way, so
// that the flags the game file saves stay the player's. Each case makes the routine trap an overflow
// while the notices are off.
TEST(NoticesOff, AnErrorHalfWayGivesTheNoticesBack) {
    // The lambdas in the table capture nothing, which is what lets them convert to these plain
    // function pointers.
    struct Case {
        const char* Name;
        void (*Arrange)(BetsTestGame&);
        void (*Run)(Game&);
    };
    // A maximum bet that leaves the range of Money: a proposition bet paying next to nothing under a
    // payoff limit near the largest.
    const auto maximumOutOfRange = [](BetsTestGame& t) {
        // The limit divided by the win ratio 0.0001 / 1000 is the limit times ten million, about 9
        // x 10^21, far beyond what Money can hold. The bet needs money on it so that the routines
        // have something to look at.
        t.Put(bet::Hard4, 5_m);
        SetBetPayoff(t.Game, bet::Hard4, {.Win = 0.0001_m, .Wager = 1000_m});
        SetMaxPropBetPayoff(t.Game, 900'000'000'000'000_m);
    };
    // Odds put up on a total bet at the top of the range, which the odds' amount carries past it.
    const auto totalAtTheTop = [](BetsTestGame& t) {
        t.Put(bet::PassLine, 10_m);
        t.State().Roll.Point = 6;
        SetLineOddsPayoffs(t.State().Payoffs, 6);
        // Set after the bet and the point are in place: from here on, adding even the smallest
        // amount to the total overflows.
        t.Bets().TotalBet = Money::Max();
    };
    const Case cases[] = {
        {"RevalidateAllBets", maximumOutOfRange, [](Game& game) { RevalidateAllBets(game); }},
        {"TakeFullOdds", totalAtTheTop, [](Game& game) { TakeFullOdds(game, bet::PassLineOdds); }},
        {"RemoveAllBets", maximumOutOfRange, [](Game& game) { RemoveAllBets(game); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own game, because the trapped error leaves the previous one half
        // changed.
        BetsTestGame t;
        c.Arrange(t);
        const int32_t notices = t.State().Settings.NoticeFlags;
        // If the flags were 0 to begin with, a routine that left them turned off would pass the
        // comparison below.
        ASSERT_NE(notices, 0);
        EXPECT_THROW(c.Run(t.Game), TrappedError) << c.Name;
        EXPECT_EQ(t.State().Settings.NoticeFlags, notices) << c.Name;
    }
}

// The amounts are written directly, so the total has to come from ComputeTotalBet: 20 + 40 + 1 + 1
// = 62. Once the Buy vig is no longer charged up front on all bets, the 1 held for the Buy bet
// drops out and 61 remains, although BuyVigHeld still contains it.
TEST_F(TableBets, TotalBetCountsTheVigChargedUpFront) {
    t.Bets().BetAmount.Set(37, 20_m);
    t.Bets().BetAmount.Set(1, 40_m);
    t.Bets().BuyVigHeld[0] = 1_m;
    t.Bets().LayVigHeld[0] = 1_m;
    ComputeTotalBet(t.Bets(), t.State().Settings);
    EXPECT_EQ(t.Bets().TotalBet, 62_m);
    SetBuyVigAllBets(t.Game, false);
    ComputeTotalBet(t.Bets(), t.State().Settings);
    EXPECT_EQ(t.Bets().TotalBet, 61_m);
}

// Walks one game through the cases in turn, each step building on the bets left by the one before:
// no point, a short bankroll, an ample bankroll, and then the Don't side.
TEST_F(TableBets, FullOdds) {
    t.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
    t.Put(bet::PassLine, 10_m);
    TakeFullOdds(t.Game, bet::PassLineOdds);  // on the come-out
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLineOdds], Money());
    EXPECT_EQ(t.Boxes(), 0u);

    t.State().Roll.Point = 6;
    SetLineOddsPayoffs(t.State().Payoffs, 6);
    // Slot 0 is the bankroll, and the 10 on the Pass Line counts against it, which leaves 20 for
    // odds. At 6 to 5 those 20 win 24, a whole amount, so no further correction is needed.
    t.Bets().BetAmount.Set(0, 30_m);
    TakeFullOdds(t.Game, bet::PassLineOdds);  // 25 allowed, 20 affordable, a whole payoff
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLineOdds], 20_m);
    EXPECT_EQ(t.Boxes(), 0u);
    EXPECT_EQ(t.State().Settings.NoticeFlags, 15);

    t.Bets().BetAmount.Set(0, 1000_m);
    t.Put(21, 10_m);
    AutoTakeFullOdds(t.Game);
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLineOdds], 25_m);
    EXPECT_EQ(t.Bets().BetAmount[27], 25_m);
    // Come odds run from 25 to 30, so 31 is the spot just past them: the walk over the odds bets
    // leaves CurrentSpot where it ended, not on the last bet it changed.
    EXPECT_EQ(t.Bets().CurrentSpot, 31);

    // On the Don't side the 2.5 times limit applies to what the odds win, not to what is laid: 10
    // x 2.5 = 25, and winning 25 at 5 to 6 takes 30.
    t.Put(bet::DontPass, 10_m);
    AutoLayFullOdds(t.Game);
    EXPECT_EQ(t.Bets().BetAmount[bet::DontPassOdds], 30_m);  // wins 25 at 5 to 6
    EXPECT_EQ(t.Bets().CurrentSpot, 19);
}

// A call against a standing call only cancels it and brings back plain Working; it takes a second
// call to reach the opposite state. Repeating a call changes nothing. So CalledOn goes by OFF to
// Working, by OFF again to CalledOff, and by ON back to Working.
TEST_F(TableBets, CallingBetsOnAndOff) {
    t.Put(33, 12_m);
    CallBetOnOff(t.Game, 33, OnOffCall::On);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::CalledOn);
    EXPECT_EQ(TableCalls(), (Calls{"DrawOnOffButton 33", "DrawStatusLine", "RedrawTable"}));
    ResetBetWorkingStates(t.Bets(), 6, 6);
    t.State().Roll.Point = 6;
    CallBetOnOff(t.Game, 33, OnOffCall::On);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::CalledOn);
    CallBetOnOff(t.Game, 33, OnOffCall::Off);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::Working);
    CallBetOnOff(t.Game, 33, OnOffCall::Off);
    CallBetOnOff(t.Game, 33, OnOffCall::Off);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::CalledOff);
    CallBetOnOff(t.Game, 33, OnOffCall::On);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::Working);
    EXPECT_EQ(t.Boxes(), 0u);

    // Contract bets and chip stacks are refused; a bet without money is left alone.
    t.Put(21, 10_m);
    CallBetOnOff(t.Game, 21, OnOffCall::Off);
    EXPECT_EQ(t.LastBox().Text, "You may not call this bet ON or OFF.");
    EXPECT_EQ(t.LastBox().Title, "Come 6 Bet");
    EXPECT_EQ(t.LastBox().HelpId, 508);
    EXPECT_EQ(t.LastBox().Flags, 66049);
    EXPECT_EQ(t.Bets().BetWorkingState[21], WorkingState::Working);
    t.Put(27, 10_m);
    // The odds of the same Come bet are no contract bet and may be called off.
    CallBetOnOff(t.Game, 27, OnOffCall::Off);
    EXPECT_EQ(t.Bets().BetWorkingState[27], WorkingState::CalledOff);
    t.Bets().BetAmount.Set(102, 5_m);
    t.Bets().BetAmount.Set(150, 5_m);
    CallBetOnOff(t.Game, 102, OnOffCall::Off);
    // The stack number is the bet number less 100, padded to two places: 102 gives "# 2" and 150
    // gives "#50".
    EXPECT_EQ(t.LastBox().Title, "Chip-Stack # 2");
    CallBetOnOff(t.Game, 150, OnOffCall::Off);
    EXPECT_EQ(t.LastBox().Text, "You may not call Chip-Stacks ON or OFF.");
    EXPECT_EQ(t.LastBox().Title, "Chip-Stack #50");
    // Counted beforehand, since boxes from the refusals above are already recorded; bet 34 has no
    // money and must add none.
    const size_t boxes = t.Boxes();
    CallBetOnOff(t.Game, 34, OnOffCall::On);
    EXPECT_EQ(t.Boxes(), boxes);
}

// The last argument, the bet of the key-in box, wins over the bet passed before it, so 33 is
// called off and 34 is untouched. While an auto-bet script runs the order is reversed and 34 is
// taken. With no bet at all the command arms a tool and waits for a click on the table.
TEST_F(TableBets, CallCommandsUseTheKeyInBoxAndThePendingTool) {
    t.Put(33, 12_m);
    t.Put(34, 12_m);
    CallBetOff(t.Game, 34, 33);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::CalledOff);
    EXPECT_EQ(t.Bets().BetWorkingState[34], WorkingState::NotWorking);
    EXPECT_TRUE(t.State().Roll.GameModified);
    t.State().Script.AutoBetRunning = true;
    CallBetOff(t.Game, 34, 33);
    EXPECT_EQ(t.Bets().BetWorkingState[34], WorkingState::CalledOff);
    t.State().Script.AutoBetRunning = false;

    TableCalls().clear();
    CallBetOn(t.Game, 0);
    EXPECT_EQ(TableCalls(), (Calls{"RedrawTable", "Banner Click on bet to call ON"}));
    EXPECT_EQ(t.Bets().ClickMode, ClickMode::CallOn);
    TableCalls().clear();
    CallBetOff(t.Game, 0);
    EXPECT_EQ(TableCalls(), (Calls{"MarkRedrawNeeded", "RedrawTable", "Banner Click on bet to call OFF"}));
    EXPECT_EQ(t.Bets().ClickMode, ClickMode::CallOff);
}

// The spot is passed by reference and moves with the money, from 33 to the Buy bet six higher. The
// call OFF moves along, and the emptied Place bet falls back to its default state.
TEST_F(TableBets, BuyingAPlaceBet) {
    t.Put(33, 30_m);
    t.Bets().BetWorkingState[33] = WorkingState::CalledOff;
    int32_t spot = 33;
    BuyBet(t.Game, spot);
    EXPECT_EQ(spot, 39);
    EXPECT_EQ(t.Bets().BetAmount[33], Money());
    EXPECT_EQ(t.Bets().BetAmount[39], 30_m);
    EXPECT_EQ(t.Bets().BuyVigHeld[2], 1_m);  // 5% of 30 is 1.5: an exact half goes down
    EXPECT_EQ(t.Bets().BetWorkingState[39], WorkingState::CalledOff);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::NotWorking);

    BuyBet(t.Game, spot);  // already bought
    EXPECT_EQ(t.Bets().BetAmount[39], 30_m);

    t.Put(bet::Field, 5_m);
    int32_t field = bet::Field;
    BuyBet(t.Game, field);
    // A refused bet leaves the caller's spot where it was.
    EXPECT_EQ(field, bet::Field);
    EXPECT_EQ(t.LastBox().Text, "You may not buy this bet.");
    EXPECT_EQ(t.LastBox().Title, "Field Bet");
    EXPECT_EQ(t.LastBox().HelpId, 225);
    t.Bets().BetAmount.Set(160, 5_m);
    int32_t stack = 160;
    BuyBet(t.Game, stack);
    EXPECT_EQ(t.LastBox().Text, "You may not buy Chip-Stacks.");
    EXPECT_EQ(t.LastBox().Title, "Chip-Stack #60");
}

// The vig counts against the bankroll too. Buying the full 30 would need 31 with its vig, so the
// bet becomes 29: 5% is 1.45, charged as 1, and 29 + 1 uses up exactly 30.
TEST_F(TableBets, BuyingIsCutByTheBankrollAndVig) {
    t.Bets().BetAmount.Set(0, 30_m);
    t.Put(33, 30_m);
    int32_t spot = 33;
    BuyBet(t.Game, spot);
    EXPECT_EQ(t.Bets().BetAmount[39], 29_m);
    EXPECT_EQ(t.Bets().TotalBet, 30_m);
}

// A Buy the bankroll cannot make at all (the vig up front leaves no whole chip) leaves no call ON or
// OFF on the empty Buy spot: a bet made there later starts from its default state.
TEST_F(TableBets, ABuyThatCannotBeMadeLeavesNoCallBehind) {
    for (const WorkingState call : {WorkingState::CalledOn, WorkingState::CalledOff}) {
        BetsTestGame game;
        game.Bets().BetAmount.Set(bet::BettingUnit, 5_m);
        game.Bets().BetAmount.Set(0, 0_m);
        game.Put(33, 5_m);
        game.Bets().BetWorkingState[33] = call;
        int32_t spot = 33;
        BuyBet(game.Game, spot);
        // Must hold for the test to mean anything: had the Buy been made, it would rightly have
        // kept the call.
        ASSERT_EQ(game.Bets().BetAmount[39], Money());
        EXPECT_EQ(game.Bets().BetWorkingState[39], game.Bets().ComeOutWorkingState[39]);
        EXPECT_EQ(game.Bets().BetWorkingState[33], game.Bets().ComeOutWorkingState[33]);
    }
}

}  // namespace
}  // namespace rv::testing
