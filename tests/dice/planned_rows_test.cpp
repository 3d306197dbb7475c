#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bench_games.h"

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
    kept->Game.State = setUp.Game.State;
    kept->Table.Keep(kept->Game, bench::RestoredBets(layout));
    return kept;
}

// In a Hyper-Drive run the last roll's phantom rows keep their last-roll columns until the roll's
// plan is known; a run of one roll clears them before the dice as every roll outside Hyper-Drive
// does. What the roll shows the statistics windows is the same either way, roll after roll.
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

// An overflow in the middle of a roll's settlement ends the run with the tables as the roll left
// them, the rows it had not reached cleared as before the roll.
TEST(PlannedRows, AnOverflowInTheSettlementLeavesTheRowsAsSingleRollsDo) {
    const auto overflowing = [](KeptGame& kept) {
        kept.Game.State.Stats.BetLostStat[0][75][CountTotal] =
            Money::Max() - Money::FromUnits(150 * 10'000 + 5);
        kept.Game.State.Stats.LastRoll.MarkAllWritten();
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

}  // namespace
}  // namespace rv
