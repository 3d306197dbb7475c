#include "settle/settlement_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "game/game_caches.h"
#include "game/settlement_input_setters.h"
#include "settle/bet_payoff.h"
#include "settle/phantom_payoffs.h"
#include "settle/roll_decisions.h"
#include "vocab/bet_numbers.h"
#include "vocab/null_ports.h"

namespace rv {
namespace {

constexpr int32_t Points[] = {0, 4, 5, 6, 8, 9, 10};

struct Figured {
    NullPorts Null;
    rv::Game Game{Null.Ports(), GamePaths{}};
    GameState& State = Game.State;
    PhantomPayoffs& Figures = Caches(Game).Phantoms;
    Figured() { Refresh(); }
    void Refresh() { Figures.Refresh(State, Game.SettlementVersion()); }
    RollPlan& Plan(int32_t die1, int32_t die2, int32_t point, int32_t bar) {
        return Figures.Plan(State, Game.SettlementVersion(), die1, die2, point, bar);
    }
};

// With the payoffs of a new game every plan may take the phantom room for its bookings: every wager
// and result is small, and no roll decides a bet both by its plan and when it settles.
TEST(SettlementPlan, EveryPlanOfANewGameMayTakeThePhantomRoom) {
    Figured f;
    for (int32_t bar : {2, 12}) {
        for (int32_t point : Points) {
            for (int32_t die1 = 1; die1 <= 6; ++die1) {
                for (int32_t die2 = 1; die2 <= 6; ++die2)
                    EXPECT_TRUE(f.Plan(die1, die2, point, bar).SmallAmounts)
                        << die1 << die2 << " " << point << " " << bar;
            }
        }
    }
}

// A plan takes the phantom room only when every Book step's wager is small and no bet is decided
// both by a Book and by a Settle step: so too with a vig paid up front too large for the room.
TEST(SettlementPlan, APlanTakesThePhantomRoomOnlyForSmallAmounts) {
    Figured f;
    SetBuyVigAllBets(f.Game, true);
    SetBuyVigRate(f.Game, Money::Whole(1'000'000));
    SetLayVigAllBets(f.Game, true);
    SetLayVigRate(f.Game, Money::Whole(1'000'000));
    f.Refresh();
    ASSERT_GT(f.Figures.Wager(bet::FirstBuy).Units(), PhantomRoom::SmallAmount);
    for (int32_t point : Points) {
        for (int32_t die1 = 1; die1 <= 6; ++die1) {
            for (int32_t die2 = 1; die2 <= 6; ++die2) {
                const RollPlan& plan = f.Plan(die1, die2, point, 2);
                std::vector<int> kinds(bet::LastBet + 1);
                bool small = true;
                for (const PlanStep& step : plan) {
                    if (step.Kind == PlanStepKind::Book) {
                        kinds[step.Bet] |= 1;
                        small = small && f.Figures.Wager(step.Bet).Units() <= PhantomRoom::SmallAmount &&
                                step.Figure <= PhantomRoom::SmallAmount;
                    } else if (step.Kind == PlanStepKind::Settle) {
                        kinds[step.Bet] |= 2;
                    }
                }
                small = small && std::find(kinds.begin(), kinds.end(), 3) == kinds.end();
                EXPECT_EQ(plan.SmallAmounts, small) << die1 << die2 << " " << point;
            }
        }
    }
}

// Every plan holds the decisions of its roll in their order, with the phantom result written into
// each, then a loss for every hop bet; the moves and the shooter's events stay where they were.
TEST(SettlementPlan, FollowsTheDecisionsOfEveryRoll) {
    Figured f;
    int32_t longest = 0;
    for (int32_t bar : {2, 12}) {
        for (int32_t point : Points) {
            for (int32_t die1 = 1; die1 <= 6; ++die1) {
                for (int32_t die2 = 1; die2 <= 6; ++die2) {
                    const RollPlan& plan = f.Plan(die1, die2, point, bar);
                    const RollSteps& steps = RollDecisions(die1, die2, point, bar);
                    const SettleRoll roll{die1, die2, point};
                    longest = std::max(longest, plan.Count);
                    ASSERT_EQ(plan.Count, steps.Count + 17);
                    std::vector<bool> named(bet::LastBet + 1);
                    for (int32_t i = 0; i < steps.Count; ++i) {
                        const RollStep& step = steps.Steps[i];
                        const PlanStep& planned = plan.Steps[i];
                        EXPECT_EQ(planned.Bet, step.Bet);
                        EXPECT_EQ(planned.Decision, step.Decision);
                        if (step.Kind == RollStepKind::Move) {
                            EXPECT_EQ(planned.Kind, PlanStepKind::Move);
                            EXPECT_EQ(planned.Figure, step.ToBet);
                            continue;
                        }
                        if (step.Kind != RollStepKind::Settle) {
                            EXPECT_EQ(static_cast<int>(planned.Kind), static_cast<int>(step.Kind) + 1);
                            continue;
                        }
                        if (step.Bet >= bet::FirstHop)
                            named[step.Bet] = true;
                        EXPECT_EQ((planned.Flags & PlanStep::AutoStopFirst) != 0, step.Bet == bet::Field);
                        // A result of 0 (a World bet on a 7) books nothing: the settlement figures it.
                        const Money result = f.Figures.Result(f.State, step.Bet, step.Decision, roll);
                        if (result.IsZero()) {
                            EXPECT_EQ(planned.Kind, PlanStepKind::Settle) << step.Bet;
                            continue;
                        }
                        EXPECT_EQ(planned.Kind, PlanStepKind::Book) << step.Bet;
                        EXPECT_EQ((planned.Flags & PlanStep::ResultWon) != 0, result > Money());
                        EXPECT_EQ(Money::FromUnits(planned.Figure), result > Money() ? result : -result);
                    }
                    for (int32_t hop = bet::FirstHop; hop <= bet::LastBet; ++hop) {
                        const PlanStep& loser = plan.Steps[steps.Count + hop - bet::FirstHop];
                        EXPECT_EQ(loser.Bet, hop);
                        EXPECT_EQ(loser.Decision, -1);
                        EXPECT_EQ((loser.Flags & PlanStep::UnlessPhantomWon) != 0, named[hop]) << hop;
                    }
                }
            }
        }
    }
    EXPECT_LE(longest, RollPlan::Capacity);
}

// A result too large to write into a step, or a wager that is no amount above 0, leaves the step to
// figure its result when it settles.
TEST(SettlementPlan, LeavesOddFiguresToTheSettlement) {
    Figured f;
    PayoffTables tables = f.State.Payoffs;
    for (Payoff& row : tables.FieldPayoff)
        row.Win = 1'000'000_m;
    tables.BetPayoff[70].Win = Money();  // the 1-6 hop
    SetPayoffTables(f.Game, tables);
    f.Refresh();
    const RollPlan& plan = f.Plan(1, 6, 0, 12);
    const auto field =
        std::find_if(plan.begin(), plan.end(), [](const PlanStep& s) { return s.Bet == bet::Field; });
    ASSERT_NE(field, plan.end());
    EXPECT_EQ(field->Kind, PlanStepKind::Settle);
    const auto hopWin = std::find_if(plan.begin(), plan.end(),
                                     [](const PlanStep& s) { return s.Bet == 70 && s.Decision == 1; });
    ASSERT_NE(hopWin, plan.end());
    EXPECT_EQ(hopWin->Kind, PlanStepKind::Settle);
}

// The plans follow the figures: new payoffs give new plans.
TEST(SettlementPlan, IsDroppedWhenTheFiguresChange) {
    Figured f;
    f.Plan(6, 5, 0, 12);
    SetBetPayoff(f.Game, 59, {20_m, true, 1_m});
    f.Refresh();
    const RollPlan& after = f.Plan(6, 5, 0, 12);
    const auto eleven =
        std::find_if(after.begin(), after.end(), [](const PlanStep& s) { return s.Bet == 59; });
    ASSERT_NE(eleven, after.end());
    EXPECT_EQ(Money::FromUnits(eleven->Figure), 20_m);
}

}  // namespace
}  // namespace rv
