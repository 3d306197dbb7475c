#include "game/state_bookkeeping.h"

#include <gtest/gtest.h>

#include "bets/bets_test_support.h"
#include "commands/roll_dice.h"
#include "game/game_caches.h"
#include "settle/bet_payoff.h"

namespace rv::testing {
namespace {

constexpr int32_t Won = 1;
const SettleRoll SnakeEyes{1, 1, 0};

// The Field's win on 1-1 as the roll settles it, through the figures the game keeps.
Money KeptFieldWin(Game& game) {
    return Caches(game)
        .ActualPayoffs.PayoffOf(game.State, game.SettlementVersion(), bet::Field, Won, 5_m, SnakeEyes)
        .Figure.Net;
}
Money KeptPhantomFieldWin(Game& game) {
    Caches(game).Phantoms.Refresh(game.State, game.SettlementVersion());
    return Caches(game).Phantoms.Result(game.State, bet::Field, Won, SnakeEyes);
}

// A state as a game file reader fills one: the same game but for the Field's payoffs.
GameState WithOtherFieldPayoffs(const GameState& state) {
    GameState other = state;
    for (Payoff& row : other.Payoffs.FieldPayoff)
        row = {3_m, false, 1_m};
    return other;
}

// The state holds no bookkeeping any more, so a state that differs only in its payoffs is another
// state; put in place with ReplaceState, it settles with its own payoffs, not those kept before.
TEST(StateReplaced, AStateSwappedInSettlesWithItsOwnPayoffs) {
    BetsTestGame t;
    t.Put(bet::Field, 5_m);
    RollDice(t.Game);
    const Money before = KeptFieldWin(t.Game);
    const Money phantomBefore = KeptPhantomFieldWin(t.Game);
    const GameState other = WithOtherFieldPayoffs(t.State());
    ASSERT_FALSE(other == t.State());

    t.Game.ReplaceState(other);
    EXPECT_EQ(KeptFieldWin(t.Game),
              ComputeBetPayoff(other, WagerKind::Actual, bet::Field, Won, 5_m, SnakeEyes).Net);
    EXPECT_NE(KeptFieldWin(t.Game), before);
    EXPECT_EQ(KeptPhantomFieldWin(t.Game), 3_m);
    EXPECT_NE(KeptPhantomFieldWin(t.Game), phantomBefore);
    // A roll of the state put in place finds its inputs as their version says.
    RollDice(t.Game);
}

#ifndef NDEBUG
// Builds with checks catch a state put in place without a word to the session at the next roll,
// before any kept figure settles it.
TEST(StateReplacedDeathTest, ARollCatchesAStateSwappedInSilently) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BetsTestGame t;
    t.Put(bet::Field, 5_m);
    RollDice(t.Game);
    const GameState otherPayoffs = WithOtherFieldPayoffs(t.State());
    EXPECT_DEATH(
        {
            t.Game.State = otherPayoffs;
            RollDice(t.Game);
        },
        "settlement inputs written past their setters");

    // Tables holding another roll's figures in rows the last roll did not list.
    GameState otherTables = t.State();
    otherTables.Stats.BetWonStat[1][bet::FirstHop][CountLastRoll] = 1_m;
    EXPECT_DEATH(
        {
            t.Game.State = otherTables;
            RollDice(t.Game);
        },
        "LastRollColumnsClear");

    t.Game.ReplaceState(otherTables);
    RollDice(t.Game);
    EXPECT_EQ(t.State().Stats.BetWonStat[1][bet::FirstHop][CountLastRoll], Money());
}
#endif

}  // namespace
}  // namespace rv::testing
