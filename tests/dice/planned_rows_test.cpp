#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bench_games.h"
#include "game/game_caches.h"
#include "game/settlement_input_setters.h"
#include "stats/statistics_up_to_date.h"

namespace rv {
namespace {

// A table view that keeps the whole game as it stands after each roll, where the statistics windows
// are brought up to date, and then puts the layout's bets back as the benchmarks' table does.
class KeepingTable final : public NullTableView {
public:
    void Keep(Game& game, std::vector<std::pair<int32_t, Money>> bets) {
        m_game = &game;
        m_bets = std::move(bets);
    }
    void UpdateStatisticsWindows() override {
        // A reader of the statistics, as the windows are.
        BringStatisticsUpToDate(*m_game);
        GameState seen = m_game->State;
        // What the run itself keeps differs between one run and many: its count of rolls left, and
        // the Auto-Bet pacing clock that the stop notice of every run resets.
        seen.AutoPlay.AutoRollsLeft = 0;
        seen.AutoPlay.AutoRollCount = 0;
        seen.Script = ScriptState{};
        States.push_back(seen);
        const auto& amount = m_game->State.Bets.BetAmount;
        for (const auto& [bet, target] : m_bets) {
            if (amount[bet] != target)
                PlaceBet(*m_game, bet, target - amount[bet]);
        }
    }
    std::vector<GameState> States;

private:
    Game* m_game = nullptr;
    std::vector<std::pair<int32_t, Money>> m_bets;
};

struct KeptGame {
    NullPorts Ports;
    KeepingTable Table;
    rv::Game Game{bench::BenchPorts(Ports, Table), GamePaths{}};
};

std::unique_ptr<KeptGame> MakeKeptGame(bench::Layout layout) {
    auto kept = std::make_unique<KeptGame>();
    bench::BenchGame setUp;
    bench::SetUpBenchGame(setUp, layout, 4242);
    kept->Game.ReplaceState(setUp.Game.State);
    kept->Table.Keep(kept->Game, bench::RestoredBets(layout));
    return kept;
}

// In a Hyper-Drive run the rolls' phantom results are counted and written when read; a run of one roll
// writes them at its end. What the roll shows the statistics windows is the same either way, roll
// after roll.
TEST(PlannedRows, ALongRunShowsWhatSingleRollsShow) {
    for (const bench::Layout layout : {bench::Layout::FullTable, bench::Layout::EveryBet}) {
        auto longRun = MakeKeptGame(layout);
        bench::PlayHyperDrive(longRun->Game, 400);
        auto singleRolls = MakeKeptGame(layout);
        for (int32_t roll = 0; roll < 400; ++roll)
            bench::PlayHyperDrive(singleRolls->Game, 1);
        ASSERT_EQ(longRun->Table.States.size(), 400u);
        ASSERT_EQ(singleRolls->Table.States.size(), 400u);
        for (size_t roll = 0; roll < 400; ++roll)
            ASSERT_TRUE(longRun->Table.States[roll] == singleRolls->Table.States[roll]) << roll;
    }
}

// Every plan of the table as it stands turned into plain decisions, which SettleDecision settles and
// books as it figures them, roll by roll: what a plan that knows its phantom results must come to.
void FigureEveryDecisionAtTheRoll(Game& game) {
    GameState& state = game.State;
    Caches(game).Phantoms.Refresh(state, game.SettlementVersion());
    for (int32_t die1 = 1; die1 <= 6; ++die1) {
        for (int32_t die2 = 1; die2 <= 6; ++die2) {
            for (int32_t point : {0, 4, 5, 6, 8, 9, 10}) {
                RollPlan& plan = Caches(game).Phantoms.Plan(state, game.SettlementVersion(), die1, die2,
                                                            point, state.Settings.BarNumber);
                for (PlanStep& step : plan) {
                    if (step.Kind == PlanStepKind::Book) {
                        step.Kind = PlanStepKind::Settle;
                        step.Flags &= ~PlanStep::ResultWon;
                        step.Figure = 0;
                    }
                }
                plan.Countable = false;
            }
        }
    }
}

// The bets with money on them settle alike whether their phantom result comes from the plan or is
// figured at the roll, roll after roll, working or not, on a Come point with or without a phantom bet
// standing there, in a long run and roll by roll.
TEST(PlannedRows, BetsWithMoneySettleAsWhenEveryResultIsFiguredAtTheRoll) {
    for (const bench::Layout layout : {bench::Layout::FullTable, bench::Layout::EveryBet}) {
        for (const int32_t rollsARun : {400, 1}) {
            auto planned = MakeKeptGame(layout);
            auto figured = MakeKeptGame(layout);
            FigureEveryDecisionAtTheRoll(figured->Game);
            for (int32_t played = 0; played < 400; played += rollsARun) {
                bench::PlayHyperDrive(planned->Game, rollsARun);
                bench::PlayHyperDrive(figured->Game, rollsARun);
            }
            ASSERT_EQ(planned->Table.States.size(), 400u);
            ASSERT_EQ(figured->Table.States.size(), 400u);
            for (size_t roll = 0; roll < 400; ++roll)
                ASSERT_TRUE(planned->Table.States[roll] == figured->Table.States[roll]) << roll;
        }
    }
}

// An overflow in the middle of a roll's settlement ends the run with the tables as the roll left
// them, the rows it had not reached cleared as before the roll.
TEST(PlannedRows, AnOverflowInTheSettlementLeavesTheRowsAsSingleRollsDo) {
    const auto overflowing = [](KeptGame& kept) {
        kept.Game.State.Stats.BetLostStat[0][75][CountTotal] =
            Money::Max() - Money::FromUnits(150 * 10'000 + 5);
        kept.Game.Bookkeeping.Stats.LastRoll.MarkAllWritten();
    };
    auto longRun = MakeKeptGame(bench::Layout::EveryBet);
    overflowing(*longRun);
    bench::PlayHyperDrive(longRun->Game, 400);
    const int32_t rolls = longRun->Game.State.Counters.RollCount[0];
    ASSERT_LT(rolls, 400);
    auto singleRolls = MakeKeptGame(bench::Layout::EveryBet);
    overflowing(*singleRolls);
    while (singleRolls->Game.State.Counters.RollCount[0] < rolls)
        bench::PlayHyperDrive(singleRolls->Game, 1);
    EXPECT_EQ(longRun->Game.State.Stats, singleRolls->Game.State.Stats);
    EXPECT_EQ(longRun->Game.State.Bets, singleRolls->Game.State.Bets);
}

// In Hyper-Drive the phantom results of the bets without money are booked with plain adds while the
// phantom rows have room; a roll outside Hyper-Drive books every one with checked adds. Rows at the ceiling
// of the room, above it, and so near the largest amount that a booking overflows, roll after roll give the
// same tables.
TEST(PlannedRows, BookingsFromTheRoomAreThoseOfCheckedAdds) {
    struct Case {
        int32_t Bet;
        int64_t Count;
        int64_t Sum;
    };
    const Case cases[] = {
        {bet::Field, 0, 0},
        {bet::LastBet, PhantomRoom::Ceiling, PhantomRoom::Ceiling},
        {bet::FirstHop, PhantomRoom::Ceiling + 1, 0},
        {bet::Field, 0, PhantomRoom::Ceiling + 1},
        {bet::LastBet, Money::Max().Units() - 50 * 10'000, 0},
        {bet::LastBet, 0, Money::Max().Units() - 200 * 10'000},
    };
    for (const Case& c : cases) {
        const auto setUp = [&c](KeptGame& kept) {
            StatsState& stats = kept.Game.State.Stats;
            for (BetStatistics* table : {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat}) {
                (*table)[0][c.Bet][CountTotal] = Money::FromUnits(c.Count);
                (*table)[0][c.Bet][AmountTotal] = Money::FromUnits(c.Sum);
            }
            kept.Game.Bookkeeping.Stats.LastRoll.MarkAllWritten();
        };
        constexpr int32_t Rolls = 300;
        auto hyperDrive = MakeKeptGame(bench::Layout::PassLineSameBet);
        setUp(*hyperDrive);
        bench::PlayHyperDrive(hyperDrive->Game, Rolls);
        auto checked = MakeKeptGame(bench::Layout::PassLineSameBet);
        setUp(*checked);
        const size_t rolls = hyperDrive->Table.States.size();
        ASSERT_GT(rolls, 0u);
        // The roll whose booking overflows ends the run before the statistics windows see it; the
        // tables it leaves are compared below.
        while (checked->Table.States.size() < static_cast<size_t>(Rolls) &&
               checked->Game.State.Counters.RollCount[0] < hyperDrive->Game.State.Counters.RollCount[0])
            RollDice(checked->Game);
        ASSERT_EQ(checked->Table.States.size(), rolls);
        for (size_t roll = 0; roll < rolls; ++roll) {
            ASSERT_EQ(hyperDrive->Table.States[roll].Stats, checked->Table.States[roll].Stats) << roll;
            ASSERT_EQ(hyperDrive->Table.States[roll].Bets, checked->Table.States[roll].Bets) << roll;
        }
        EXPECT_EQ(hyperDrive->Game.State.Stats, checked->Game.State.Stats) << c.Count << " " << c.Sum;
        EXPECT_EQ(hyperDrive->Game.State.Bets, checked->Game.State.Bets) << c.Count << " " << c.Sum;
    }
}

// A vig paid up front too large for the phantom room books results of any size through the settlement,
// which empty the room roll after roll; the tables are still those of checked adds.
TEST(PlannedRows, LargeResultsEmptyThePhantomRoomAsTheyCome) {
    const auto setUp = [](KeptGame& kept) {
        SetBuyVigAllBets(kept.Game, true);
        SetBuyVigRate(kept.Game, Money::Whole(1'000'000));
    };
    constexpr int32_t Rolls = 200;
    auto hyperDrive = MakeKeptGame(bench::Layout::PassLineSameBet);
    setUp(*hyperDrive);
    bench::PlayHyperDrive(hyperDrive->Game, Rolls);
    auto checked = MakeKeptGame(bench::Layout::PassLineSameBet);
    setUp(*checked);
    for (int32_t roll = 0; roll < Rolls; ++roll)
        RollDice(checked->Game);
    ASSERT_EQ(hyperDrive->Table.States.size(), static_cast<size_t>(Rolls));
    ASSERT_EQ(checked->Table.States.size(), static_cast<size_t>(Rolls));
    EXPECT_GT(hyperDrive->Game.State.Stats.BetDecidedStat[0][bet::FirstBuy][AmountTotal].Units(),
              PhantomRoom::SmallAmount);
    for (size_t roll = 0; roll < static_cast<size_t>(Rolls); ++roll) {
        ASSERT_EQ(hyperDrive->Table.States[roll].Stats, checked->Table.States[roll].Stats) << roll;
        ASSERT_EQ(hyperDrive->Table.States[roll].Bets, checked->Table.States[roll].Bets) << roll;
    }
}

}  // namespace
}  // namespace rv
