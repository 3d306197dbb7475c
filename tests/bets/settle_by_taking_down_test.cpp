// In Hyper-Drive a decided bet whose handling is to take it down is handled by SettleByTakingDown
// instead of the general handling. On random tables (every preset choice for winning and losing bets,
// in and out of Hyper-Drive, notices on and off, bets that must come down, held vig in either mode,
// bankrolls that do not cover the table, totals and nets at the edge of the range) it must leave
// exactly what SettleWinningBet or SettleLosingBet leaves whenever TakenDownInHyperDrive lets it run:
// the same game, the same result, the same notices, dialogs, sounds and table calls, and the same
// errors.
#include <gtest/gtest.h>

#include <string>

#include "bets/bet_handling.h"
#include "bets/bets_test_support.h"
#include "bets/table_bets.h"
#include "common/trapped_error.h"
#include "game/settlement_input_setters.h"
#include "support/random_draws.h"

namespace rv::testing {
namespace {

class Tables : public RandomDraws {
public:
    using RandomDraws::RandomDraws;

    // A table as a settlement leaves it just before its handling: the decided bet's established amount
    // has been cleared, and it is listed in the result with its outcome and net.
    SettleResult Fill(Game& game) {
        GameState& state = game.State;
        GameSettings& settings = state.Settings;
        BetsState& bets = state.Bets;
        AutoPlayState& autoPlay = state.AutoPlay;
        state.Roll.Point = Pick({0, 0, 4, 5, 6, 8, 9, 10});
        state.Roll.HyperDriveOn = !OneIn(4);
        settings.NoticeFlags =
            OneIn(2) ? 0 : NoticeActionsNotAllowed | NoticeBettingLimitsReached | NoticeChargesAndChange;
        settings.PutBetsOn = OneIn(3);
        settings.AllSoundsOff = OneIn(2);
        autoPlay.WinningBetsHandling = Between(0, 7);
        autoPlay.LosingBetsHandling = Between(0, 7);
        autoPlay.AutoAdjustBetAmounts = static_cast<AutoAdjustMode>(Between(0, 2));
        bets.MustTakeDown = OneIn(3);
        bets.BetAmount.Set(bet::BettingUnit, OneIn(40) ? Money::Max() : Pick({1_m, 5_m, 0.25_m}));
        for (int32_t slot = bet::BettingUnit + 1; slot <= bet::LastChipValue; ++slot)
            bets.BetAmount.Set(slot, OneIn(6) ? Money() : 1_m * Pick({1, 2, 5, 10, 25, 100}));
        settings.MaximumBet = Pick({1000_m, 50_m, -(10_m), 0_m});
        settings.MaxPropBetPayoff = Pick({3000_m, 0_m, -(50_m), 900'000'000'000'000_m});
        settings.MaxOddsBet = Pick({2000_m, 30_m, -(5_m)});
        settings.OddsCalcMethod = static_cast<OddsCalcMethod>(Between(0, 6));
        settings.BuyVigAllBetsOn = OneIn(2);
        settings.LayVigAllBetsOn = OneIn(2);
        settings.NegativeBankrollOn = OneIn(4);
        if (OneIn(4)) {
            Payoff& row = state.Payoffs.BetPayoff[Between(1, bet::LastBet)];
            row.Win = Pick({30_m, 1_m, Money(), -(1_m)});
            row.Wager = Pick({1_m, 1000_m, Money()});
        }
        // The settings and the row above are written in place: they take a new version once.
        MarkSettlementInputsWritten(game);
        for (int32_t count = Between(1, 20); count > 0; --count)
            bets.BetAmount.Set(Between(1, bet::LastBet), Amount());
        for (int32_t bet = 1; bet < EstablishedCount; ++bet) {
            if (OneIn(8))
                bets.EstablishedAmount[bet] = Pick({bets.BetAmount[bet], 5_m});
        }
        for (int32_t index = 0; index < 6; ++index) {
            bets.BuyVigHeld[index] = OneIn(4) ? Pick({1_m, 0.5_m, Money::Max()}) : Money();
            bets.LayVigHeld[index] = OneIn(4) ? Pick({1_m, 0.5_m, Money::Max()}) : Money();
        }
        try {
            ComputeTotalBet(bets, settings);
        } catch (const TrappedError&) {
            bets.TotalBet = Money::Max();
        }
        if (OneIn(20))
            bets.TotalBet = Pick({Money::Max(), Money::Min() + 1_m});
        bets.BetAmount.Set(bet::Bankroll, Pick({100'000_m, 500_m, 20_m, Money(), -(300_m)}));

        // The decided bet, mostly one with money on it.
        int32_t bet = Between(1, bet::LastBet);
        for (int32_t look = 0; look < 8 && bets.BetAmount[bet].IsZero(); ++look)
            bet = Between(1, bet::LastBet);
        if (bet < EstablishedCount)
            bets.EstablishedAmount[bet] = Money();
        bets.BetAmountAtRoll[bet] = OneIn(4) ? Amount() : bets.BetAmount[bet];
        const bool lost = OneIn(2);
        SettleResult settled;
        settled.Bet = bet;
        settled.Outcome = lost ? SettleOutcome::Lost : SettleOutcome::Won;
        settled.Net =
            lost ? -(1_m * Between(1, 300)) : Pick({1_m * Between(0, 300), Money::Max(), Money::Max() - 1_m});
        settled.Booked = settled.Net;
        settled.WorkingRow = state.Payoffs.BetPayoff[bet];
        return settled;
    }

    Money Amount() {
        if (OneIn(30))
            return Pick({Money(), -(5_m), Money::FromUnits(Money::Max().Units() / 4 + 1), Money::Max()});
        if (OneIn(8))
            return Money::FromUnits(Between(1, 2'000'000));
        return 1_m * Between(1, 200);
    }
};

bool SameResult(const SettleResult& a, const SettleResult& b) {
    return a.Bet == b.Bet && a.Outcome == b.Outcome && a.WorkingRow == b.WorkingRow && a.Exact == b.Exact &&
           a.Vig == b.Vig && a.Booked == b.Booked && a.Net == b.Net && a.PressUnit == b.PressUnit &&
           a.Handling == b.Handling;
}

template <typename Handle>
bool Threw(Handle handle) {
    try {
        handle();
    } catch (const TrappedError&) {
        return true;
    }
    return false;
}

TEST(SettleByTakingDown, LeavesWhatTheGeneralHandlingLeavesOnRandomTables) {
    Tables tables(20261214);
    BetsTestGame direct;
    BetsTestGame general;
    int32_t compared = 0;
    int32_t threw = 0;
    for (int32_t table = 0; table < 20000; ++table) {
        direct.Game.ReplaceState(GameState());
        SettleResult directResult = tables.Fill(direct.Game);
        const bool lost = directResult.Outcome == SettleOutcome::Lost;
        if (!TakenDownInHyperDrive(direct.Game.State, lost))
            continue;
        general.Game.ReplaceState(direct.Game.State);
        SettleResult generalResult = directResult;
        for (BetsTestGame* game : {&direct, &general}) {
            game->Recorder.MessageBoxes.clear();
            game->Recorder.SettleDialogs.clear();
            game->Recorder.SoundsPlayed.clear();
            game->Recorder.TableCalls.clear();
        }
        const bool directThrew = Threw([&] { SettleByTakingDown(direct.Game, directResult); });
        const bool generalThrew = Threw([&] {
            if (lost)
                SettleLosingBet(general.Game, generalResult);
            else
                SettleWinningBet(general.Game, generalResult);
        });
        SCOPED_TRACE("table " + std::to_string(table) + ", bet " + std::to_string(directResult.Bet));
        ++compared;
        threw += generalThrew ? 1 : 0;
        ASSERT_EQ(directThrew, generalThrew);
        ASSERT_TRUE(direct.Game.State == general.Game.State);
        ASSERT_TRUE(SameResult(directResult, generalResult));
        EXPECT_EQ(direct.Recorder.MessageBoxes.size(), general.Recorder.MessageBoxes.size());
        EXPECT_EQ(direct.Recorder.SettleDialogs.size(), general.Recorder.SettleDialogs.size());
        EXPECT_EQ(direct.Recorder.SoundsPlayed, general.Recorder.SoundsPlayed);
        EXPECT_EQ(direct.Recorder.TableCalls, general.Recorder.TableCalls);
    }
    // The tables reach the shortcut often, and now and then an error on the way.
    EXPECT_GT(compared, 5000);
    EXPECT_GT(threw, 10);
}

}  // namespace
}  // namespace rv::testing
