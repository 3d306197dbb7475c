#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>

#include "common/money_text.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "settle/actual_payoffs.h"
#include "settle/bet_statistics.h"
#include "vocab/null_ports.h"

namespace rv::testing {
namespace {

// Picks from small sets, so that the same inputs come back often and remembered figures are read.
class Picker {
public:
    uint32_t Next(uint32_t count) {
        m_seed = m_seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(m_seed >> 33) % count;
    }
    template <typename T, size_t N>
    const T& From(const std::array<T, N>& values) {
        return values[Next(N)];
    }

private:
    uint64_t m_seed = 0x9E3779B97F4A7C15ULL;
};

// A payoff row as the player or the roll writes it: the line-odds rows follow the point, which the
// roll sets in place without a new version of the settlement inputs.
void WriteRow(Game& game, int32_t row, const Payoff& payoff) {
    if (row == bet::PassLineOdds || row == bet::DontPassOdds)
        game.State.Payoffs.BetPayoff[row] = payoff;
    else
        SetBetPayoff(game, row, payoff);
}

// Between settlements every input a payoff is figured from changes now and then: the amount, the
// bet's row (and, with anyRow, any row of the table), the unit, the held vig and the charge-all
// settings, the dice and the point. Settles the given bets, or every bet when there are none. Whatever
// changed, the remembered figure must be the one the payoff routine gives.
void ExpectThePayoffRoutinesFigure(std::span<const int32_t> bets, bool anyRow) {
    constexpr std::array<Money, 5> Amounts = {1_m, 5_m, 12_m, 40_m, 2.5_m};
    constexpr std::array<Money, 3> Units = {1_m, 0.25_m, 5_m};
    constexpr std::array<Money, 4> Vigs = {Money(), 1_m, 2_m, 0.5_m};
    const std::array<Payoff, 5> Rows = {Payoff{7_m, true, 6_m}, Payoff{9_m, true, 5_m},
                                        Payoff{1_m, true, 2_m}, Payoff{30_m, false, 1_m},
                                        Payoff{5_m, true, 11_m}};
    constexpr std::array<int32_t, 7> Points = {0, 4, 5, 6, 8, 9, 10};
    constexpr std::array<int32_t, 4> Decisions = {-2, -1, 1, 2};

    NullPorts null;
    Game game(null.Ports(), GamePaths{});
    GameState& state = game.State;
    ActualPayoffCache cache;
    Picker pick;
    for (int32_t step = 0; step < 40000; ++step) {
        const auto bet =
            bets.empty() ? static_cast<int32_t>(1 + pick.Next(bet::LastBet)) : bets[pick.Next(bets.size())];
        switch (pick.Next(12)) {
            case 0:
                SetChipValue(game, bet::BettingUnit, pick.From(Units));
                break;
            case 1:
                WriteRow(game, bet, pick.From(Rows));
                break;
            case 6:
                SetFieldPayoff(game, static_cast<int32_t>(1 + pick.Next(FieldCombinations)), pick.From(Rows));
                break;
            case 2:
                SetLayVigAllBets(game, !state.Settings.LayVigAllBetsOn);
                break;
            case 3:
                SetBuyVigAllBets(game, !state.Settings.BuyVigAllBetsOn);
                break;
            case 4:
                state.Bets.LayVigHeld[pick.Next(6)] = pick.From(Vigs);
                break;
            case 5:
                state.Bets.BuyVigHeld[pick.Next(6)] = pick.From(Vigs);
                break;
            case 7:
                if (anyRow)
                    WriteRow(game, static_cast<int32_t>(1 + pick.Next(bet::LastBet)), pick.From(Rows));
                break;
            default:
                break;
        }
        const Money amount = pick.From(Amounts);
        const int32_t decision = pick.From(Decisions);
        const SettleRoll roll{static_cast<int32_t>(1 + pick.Next(6)), static_cast<int32_t>(1 + pick.Next(6)),
                              pick.From(Points)};
        const BetPayoffFigure expected =
            ComputeBetPayoff(state, WagerKind::Actual, bet, decision, amount, roll);
        const ActualPayoff& payoff =
            cache.PayoffOf(state, game.SettlementVersion(), bet, decision, amount, roll);
        const BetPayoffFigure& figure = payoff.Figure;
        // The decided wager is booked, and so figured, only for a net that is not 0.
        if (!expected.Net.IsZero()) {
            ASSERT_EQ(payoff.DecidedWager, DecidedWager(state, WagerKind::Actual, bet, amount))
                << "step " << step;
        }
        ASSERT_EQ(figure.WorkingRow, expected.WorkingRow) << "step " << step << " bet " << bet;
        ASSERT_EQ(figure.Exact, expected.Exact) << "step " << step << " bet " << bet;
        ASSERT_EQ(figure.Vig, expected.Vig) << "step " << step << " bet " << bet;
        ASSERT_EQ(figure.Net, expected.Net) << "step " << step << " bet " << bet << " " << PlainText(amount);
    }
}

TEST(ActualPayoffCache, GivesThePayoffRoutinesFigureWhateverChanged) {
    ExpectThePayoffRoutinesFigure({}, false);
}

// The bets paid at a row the dice or the point choose are checked against that row, which changes
// apart from their own: a win of the line odds under no point shares its place with wins at the
// point's row, and the Field reads the row of the dice pair, not of the total.
TEST(ActualPayoffCache, GivesThePayoffRoutinesFigureAtTheRowTheRollChooses) {
    constexpr std::array<int32_t, 8> Following = {bet::PassLine,     bet::PassLineOdds, bet::DontPass,
                                                  bet::DontPassOdds, bet::Field,        bet::CAndE,
                                                  bet::Horn,         bet::World};
    ExpectThePayoffRoutinesFigure(Following, true);
}

}  // namespace
}  // namespace rv::testing
