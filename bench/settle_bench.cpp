/*
 * Times SettleBet over the decisions of one whole roll. SevenOut and SixRolled build fixed
 * decision lists before timing starts, and Table sets up a game with a stake on each bet and keeps
 * a copy of those stakes. Each timed pass sends one list through Table::Roll and then calls
 * Table::Restore, so the next pass settles the same stakes again. The bankroll runs on from pass
 * to pass, and the bets are checked for consistency after setup and after the run.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

#include "bets/place_bet.h"
#include "bets/settle_bet.h"
#include "consistent_bets.h"
#include "game/game.h"
#include "settle/bet_statistics.h"
#include "vocab/null_ports.h"

namespace rv {
namespace {

// The decisions of a seven-out (every bet the table holds is decided) and of a 6 made of 2 and 4 while
// the point is 8 (a typical number roll), as (decision, bet) in the roll's order.
std::vector<std::pair<int32_t, int32_t>> SevenOut() {
    std::vector<std::pair<int32_t, int32_t>> calls = {{-1, 48}, {-1, 50}, {-1, 51}};
    for (int32_t bet = 52; bet <= 55; ++bet)
        calls.emplace_back(-1, bet);
    for (int32_t bet = 31; bet <= 42; ++bet)
        calls.emplace_back(-1, bet);
    // Walks two blocks of six together: n = 1 adds (-1, 19) and (-2, 25), n = 6 adds (-1, 24) and
    // (-2, 30).
    for (int32_t n = 1; n <= 6; ++n)
        calls.insert(calls.end(), {{-1, 18 + n}, {-2, 24 + n}});
    calls.insert(calls.end(), {{-1, 43}, {-2, 44}, {1, 46}, {2, 47}});
    for (int32_t bet = 1; bet <= 6; ++bet)
        calls.emplace_back(1, bet);
    for (int32_t n = 1; n <= 6; ++n)
        calls.insert(calls.end(), {{1, 6 + n}, {2, 12 + n}});
    calls.insert(calls.end(), {{1, 45}, {1, 58}, {1, 64}, {1, 74}, {1, 49}});
    for (int32_t bet : {56, 57, 59, 60, 61, 65, 66})
        calls.emplace_back(-1, bet);
    for (int32_t hop = 67; hop <= 83; ++hop) {
        // Bet 74 is already in the list with decision 1, so skipping it here keeps it from being
        // decided twice.
        if (hop != 74)
            calls.emplace_back(-1, hop);
    }
    return calls;
}

std::vector<std::pair<int32_t, int32_t>> SixRolled() {
    // Bets 3, 9, 15, 21 and 27 are the third places of the blocks of six in SevenOut, with the
    // signs reversed: (1, 3) there is (-1, 3) here.
    std::vector<std::pair<int32_t, int32_t>> calls = {{-1, 3}, {-1, 9}, {-2, 15}, {1, 21}, {2, 27}, {1, 33},
                                                      {1, 39}, {1, 50}, {-1, 53}, {1, 73}, {1, 49}};
    for (int32_t bet : {56, 57, 58, 59, 60, 61, 62, 63, 64, 65})
        calls.emplace_back(-1, bet);
    calls.emplace_back(1, 66);
    for (int32_t hop = 67; hop <= 83; ++hop) {
        if (hop != 73)
            calls.emplace_back(-1, hop);
    }
    return calls;
}

constexpr Money StartingBankroll = 1'000'000_m;

struct Table {
    // Must stay declared before game, whose initializer calls ports.Ports(); members are built in
    // declaration order.
    NullPorts ports;
    Game game{ports.Ports(), GamePaths{}};
    std::array<Money, bet::TableSize> amounts{};
    Money totalBet;
    std::array<Money, 6> buyVig{};
    std::array<Money, 6> layVig{};

    Table() {
        GameState& state = game.State;
        state.Roll.HyperDriveOn = true;
        state.Roll.Point = 8;
        state.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::Manual;
        state.AutoPlay.WinningBetsHandling = 2;
        state.AutoPlay.LosingBetsHandling = 3;
        state.Bets.BetAmount.Set(bet::Bankroll, StartingBankroll);
        SetLineOddsPayoffs(state.Payoffs, 8);
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
            const Money amount = IsLayBet(bet) || IsBuyBet(bet) ? 30_m
                                 : bet >= bet::FirstHardWay     ? 1_m
                                                                : 10_m;
            // Only Lay and Buy bets go through PlaceBet. The others are written straight into the
            // table, so TotalBet has to be raised by hand to match.
            if (IsLayBet(bet) || IsBuyBet(bet)) {
                PlaceBet(game, bet, amount);
            } else {
                state.Bets.BetAmount.Set(bet, amount);
                state.Bets.TotalBet += amount;
            }
            state.Bets.BetWorkingState[bet] = WorkingState::Working;
        }
        state.Bets.BetAmountAtRoll = state.Bets.BetAmount.All();
        // The copies are taken once the loop has placed everything, since Restore brings back
        // exactly this state.
        amounts = state.Bets.BetAmount.All();
        totalBet = state.Bets.TotalBet;
        buyVig = state.Bets.BuyVigHeld;
        layVig = state.Bets.LayVigHeld;
        bench::RequireConsistentBets(state, "after setup", StartingBankroll);
    }

    void Restore() {
        BetsState& bets = game.State.Bets;
        // The bankroll sits in the same array as the bets, so it is read first and put back after
        // the bulk copy; otherwise each restore would wipe out what the rolls won or lost.
        const Money bankroll = bets.BetAmount[bet::Bankroll];
        bets.BetAmount.WholeTableForWriting() = amounts;
        bets.BetAmount.Set(bet::Bankroll, bankroll);
        bets.TotalBet = totalBet;
        bets.BuyVigHeld = buyVig;
        bets.LayVigHeld = layVig;
    }

    void Roll(const std::vector<std::pair<int32_t, int32_t>>& calls, const SettleRoll& roll) {
        BeginRollStatistics(game.State.Stats, game.Bookkeeping.Stats);
        for (const auto& [decision, bet] : calls)
            SettleBet(game, static_cast<Decision>(decision), bet, roll);
    }
};

// A roll's settlement against a full layout in Hyper-Drive, the bets restored between rolls; the
// reported time is per roll.
void BM_SettleSevenOut(benchmark::State& state) {
    Table table;
    const auto calls = SevenOut();
    for (auto _ : state) {
        // Dice 3 and 4 with the point of 8 that Table sets. Restore is inside the timed loop too,
        // so its copying counts in the time per roll.
        table.Roll(calls, {3, 4, 8});
        table.Restore();
    }
    bench::RequireConsistentBets(table.game.State, "after a run");
    state.counters["decisions"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_SettleSevenOut);

void BM_SettleNumberRoll(benchmark::State& state) {
    Table table;
    const auto calls = SixRolled();
    for (auto _ : state) {
        table.Roll(calls, {2, 4, 8});
        table.Restore();
    }
    bench::RequireConsistentBets(table.game.State, "after a run");
    state.counters["decisions"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_SettleNumberRoll);

}  // namespace
}  // namespace rv
