// A decided bet is taken down directly when nothing in PlaceBet's steps can meet the takedown. Random
// tables, from everyday ones to odd ones (limits below 0, established contract bets, held vig, bankrolls
// that do not cover the table, totals at the edge of the range, huge units), must come out of
// the direct takedown exactly as out of PlaceBet with minus the bet's amount: the same game afterwards,
// the same notices and the same errors.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bets/bets_test_support.h"
#include "bets/full_odds.h"
#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "bets/take_down.h"
#include "common/trapped_error.h"
#include "game/game_caches.h"
#include "game/settlement_input_setters.h"
#include "support/random_draws.h"
#include "support/trap_attempt.h"

namespace rv::testing {
namespace {

class Tables : public RandomDraws {
public:
    using RandomDraws::RandomDraws;

    // A table as a settlement leaves it before the takedown most of the time: the held vig released and
    // the established amount cleared; now and then neither.
    void Fill(Game& game) {
        GameState& state = game.State;
        GameSettings& settings = state.Settings;
        BetsState& bets = state.Bets;
        state.Roll.Point = Pick({0, 0, 4, 5, 6, 8, 9, 10});
        state.Roll.HyperDriveOn = !OneIn(3);
        settings.NoticeFlags =
            OneIn(2) ? 0 : NoticeActionsNotAllowed | NoticeBettingLimitsReached | NoticeChargesAndChange;
        settings.PutBetsOn = OneIn(3);
        // Now and then a unit beyond what PlaceBet's shortcut takes (the rules take any unit above 0).
        const Money unit = OneIn(40) ? Pick({Money::Max(), Money::FromUnits(Money::Max().Units() / 2 + 1)})
                                     : Pick({1_m, 5_m, 0.25_m});
        bets.BetAmount.Set(bet::BettingUnit, unit);
        for (int32_t slot = bet::BettingUnit + 1; slot <= bet::LastChipValue; ++slot)
            bets.BetAmount.Set(slot, OneIn(6) ? Money() : 1_m * Pick({1, 2, 5, 10, 25, 100}));
        settings.MinimumBet = Pick({1_m, 5_m, 25_m});
        settings.MaximumBet = Pick({1000_m, 50_m, 7.5_m, -(10_m), 0_m});
        settings.MaxPropBetPayoff = Limit();
        settings.MaxOddsBet = Pick({2000_m, 30_m, -(5_m)});
        settings.OddsAllowed410 = Pick({2_m, 3_m, 1.5_m});
        settings.OddsAllowed59 = Pick({2_m, 4_m, 0.5_m});
        settings.OddsAllowed68 = Pick({2.5_m, 5_m, 1_m});
        settings.OddsCalcMethod = static_cast<OddsCalcMethod>(Between(0, 6));
        settings.BuyVigAllBetsOn = OneIn(2);
        settings.LayVigAllBetsOn = OneIn(2);
        settings.NegativeBankrollOn = OneIn(4);
        state.AutoPlay.AutoAdjustBetAmounts = static_cast<AutoAdjustMode>(Between(0, 2));
        for (int32_t change = Between(0, 2); change > 0; --change)
            state.Payoffs.BetPayoff[Between(1, bet::LastBet)] = Row();
        for (int32_t count = Between(1, 20); count > 0; --count)
            bets.BetAmount.Set(Between(1, bet::LastBet), DrawAmount(200));
        for (int32_t bet = 1; bet < EstablishedCount; ++bet) {
            if (OneIn(8))
                bets.EstablishedAmount[bet] = Pick({bets.BetAmount[bet], 5_m, -(5_m)});
        }
        for (int32_t index = 0; index < 6; ++index) {
            bets.BuyVigHeld[index] = OneIn(8) ? Pick({1_m, 0.5_m}) : Money();
            bets.LayVigHeld[index] = OneIn(8) ? Pick({1_m, 0.5_m}) : Money();
        }
        // Amounts at the edge of the range may add up past it; the total then stands at the edge.
        try {
            ComputeTotalBet(bets, settings);
            if (OneIn(6))
                bets.TotalBet += 1_m * Between(-50, 50);
        } catch (const TrappedError&) {
            bets.TotalBet = Money::Max();
        }
        if (OneIn(40))
            bets.TotalBet = Pick({Money::Max(), Money::Min() + 1_m});
        bets.BetAmount.Set(bet::Bankroll, Pick({100'000_m, 500_m, 20_m, Money(), -(300_m)}));
        // Written in place, as a game file is read: the settlement inputs take a new version once.
        MarkSettlementInputsWritten(game);
    }

    // A payoff limit: everyday ones, none, less than none, and those around the largest whose quotient
    // by a small ratio is known to stay inside the range of Money, up to one whose quotient leaves it.
    Money Limit() {
        return Pick(
            {3000_m, 100_m, 0_m, -(50_m), 100'000'000'000_m, 100'000'000'000.0001_m, 900'000'000'000'000_m});
    }

    // A payoff row: everyday ones, rows that pay nothing or cannot be divided by, and ratios around
    // 1 to 1,000 and far below it.
    Payoff Row() {
        Payoff row;
        row.Win = Pick({30_m, 7_m, 1_m, 0.9999_m, 0.0001_m, Money(), -(1_m)});
        row.Wager = Pick({1_m, 5_m, 1000_m, 999.9_m, Money(), -(2_m)});
        return row;
    }
};

TEST(TakeDownWholeBet, LeavesWhatPlaceBetLeavesOnRandomTables) {
    Tables tables(20261214);
    // Each game keeps its own maximum bet cache across the tables, as in play.
    BetsTestGame direct;
    BetsTestGame placed;
    for (int32_t table = 0; table < 6000; ++table) {
        direct.Game.ReplaceState(GameState());
        tables.Fill(direct.Game);
        // Several takedowns on each table, each from the same game on both sides.
        for (int32_t takeDown = 0; takeDown < 4; ++takeDown) {
            // Mostly bets with money on them, now and then with a row or a payoff limit of their own.
            int32_t bet = tables.Between(1, bet::LastBet);
            for (int32_t look = 0; look < 8 && direct.Game.State.Bets.BetAmount[bet].IsZero(); ++look)
                bet = tables.Between(1, bet::LastBet);
            if (tables.OneIn(4))
                SetBetPayoff(direct.Game, bet, tables.Row());
            if (tables.OneIn(4))
                SetMaxPropBetPayoff(direct.Game, tables.Limit());
            placed.Game.ReplaceState(direct.Game.State);
            direct.Recorder.MessageBoxes.clear();
            placed.Recorder.MessageBoxes.clear();
            const Money amount = direct.Game.State.Bets.BetAmount[bet];
            const Outcome fast = Attempt([&] { TakeDownWholeBet(direct.Game, bet); });
            const Outcome slow = Attempt([&] { PlaceBet(placed.Game, bet, -amount); });
            SCOPED_TRACE("table " + std::to_string(table) + ", bet " + std::to_string(bet) + ", amount " +
                         PlainText(amount));
            ASSERT_EQ(fast.Threw, slow.Threw);
            ASSERT_TRUE(direct.Game.State == placed.Game.State);
            ExpectSameBoxTexts(direct, placed);
            if (fast.Threw)
                break;
        }
    }
}

// A caller that has just asked for the bet's maximum hands it to the takedown, which then does not ask
// again. Asked first on both sides, the takedown must still leave what PlaceBet leaves.
TEST(TakeDownWholeBet, WithTheMaximumAlreadyAskedLeavesWhatPlaceBetLeaves) {
    Tables tables(20261215);
    BetsTestGame given;
    BetsTestGame placed;
    for (int32_t table = 0; table < 6000; ++table) {
        given.Game.ReplaceState(GameState());
        tables.Fill(given.Game);
        for (int32_t takeDown = 0; takeDown < 4; ++takeDown) {
            const int32_t bet = tables.Between(1, bet::LastBet);
            placed.Game.ReplaceState(given.Game.State);
            given.Recorder.MessageBoxes.clear();
            placed.Recorder.MessageBoxes.clear();
            const Money amount = given.Game.State.Bets.BetAmount[bet];
            const Outcome fast = Attempt([&] {
                const Money maximum =
                    Caches(given.Game).MaxBets.MaxBet(given.Game.State, given.Game.SettlementVersion(), bet);
                TakeDownWholeBet(given.Game, bet, maximum);
            });
            const Outcome slow = Attempt([&] {
                Caches(placed.Game).MaxBets.MaxBet(placed.Game.State, placed.Game.SettlementVersion(), bet);
                PlaceBet(placed.Game, bet, -amount);
            });
            SCOPED_TRACE("table " + std::to_string(table) + ", bet " + std::to_string(bet) + ", amount " +
                         PlainText(amount));
            ASSERT_EQ(fast.Threw, slow.Threw);
            ASSERT_TRUE(given.Game.State == placed.Game.State);
            ASSERT_EQ(given.Boxes(), placed.Boxes());
            if (fast.Threw)
                break;
        }
    }
}

// Full odds taken with the maximum the caller has just asked for come out as full odds taken after
// asking for it, on random tables and for every odds bet.
TEST(TakeFullOdds, WithTheMaximumAlreadyAskedLeavesWhatAskingAgainLeaves) {
    constexpr int32_t OddsBets[] = {bet::PassLineOdds,      bet::DontPassOdds,
                                    bet::FirstComeOdds,     bet::FirstComeOdds + 5,
                                    bet::FirstDontComeOdds, bet::FirstDontComeOdds + 3};
    Tables tables(20261216);
    BetsTestGame given;
    BetsTestGame asked;
    for (int32_t table = 0; table < 4000; ++table) {
        given.Game.ReplaceState(GameState());
        tables.Fill(given.Game);
        const int32_t oddsBet = tables.Pick(OddsBets);
        // The flat bet usually stands, so that the odds go back up.
        if (!tables.OneIn(4))
            given.Game.State.Bets.BetAmount.Set(FlatBetOf(oddsBet), 1_m * tables.Between(1, 50));
        asked.Game.ReplaceState(given.Game.State);
        given.Recorder.MessageBoxes.clear();
        asked.Recorder.MessageBoxes.clear();
        const Outcome fast = Attempt([&] {
            const Money maximum =
                Caches(given.Game).MaxBets.MaxBet(given.Game.State, given.Game.SettlementVersion(), oddsBet);
            TakeFullOdds(given.Game, oddsBet, maximum);
        });
        const Outcome slow = Attempt([&] {
            Caches(asked.Game).MaxBets.MaxBet(asked.Game.State, asked.Game.SettlementVersion(), oddsBet);
            TakeFullOdds(asked.Game, oddsBet);
        });
        SCOPED_TRACE("table " + std::to_string(table) + ", odds bet " + std::to_string(oddsBet));
        ASSERT_EQ(fast.Threw, slow.Threw);
        ASSERT_TRUE(given.Game.State == asked.Game.State);
        ASSERT_EQ(given.Boxes(), asked.Boxes());
    }
}

// The takedowns a game makes all the time, and those next to them that PlaceBet must handle itself.
TEST(TakeDownWholeBet, LeavesWhatPlaceBetLeavesForEverydayTakedowns) {
    struct Case {
        const char* Name;
        int32_t Bet;
        Money Amount;
        Money Established;
        Money HeldVig;
    };
    const Case cases[] = {
        {"Field after a loss", bet::Field, 5_m, Money(), Money()},
        {"Place 6 after a seven", bet::FirstPlace + 2, 12_m, Money(), Money()},
        {"Lay 4 with its vig released", bet::FirstLay, 40_m, Money(), Money()},
        {"Lay 4 still holding vig", bet::FirstLay, 40_m, Money(), 1_m},
        {"Buy 10 still holding vig", bet::FirstBuy + 5, 20_m, Money(), 1_m},
        {"Pass Line decided", bet::PassLine, 10_m, Money(), Money()},
        {"Pass Line still established", bet::PassLine, 10_m, 10_m, Money()},
        {"Come 8 decided", bet::FirstComePoint + 3, 5_m, Money(), Money()},
        {"Come 8 established below its amount", bet::FirstComePoint + 3, 10_m, 5_m, Money()},
        {"Come 8 odds", bet::FirstComeOdds + 3, 10_m, Money(), Money()},
        {"Pass Line odds", bet::PassLineOdds, 20_m, Money(), Money()},
        {"Don't Pass odds", bet::DontPassOdds, 30_m, Money(), Money()},
        {"Come bet moved to its number", bet::Come, 5_m, Money(), Money()},
        {"Nothing on the bet", bet::Field, Money(), Money(), Money()},
    };
    for (const bool hyperDrive : {true, false}) {
        for (const Money bankroll : {100'000_m, -(1000_m)}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.Name) + (hyperDrive ? ", in Hyper-Drive" : "") + ", bankroll " +
                             PlainText(bankroll));
                BetsTestGame direct;
                BetsTestGame placed;
                GameState& state = direct.State();
                state.Roll.Point = 8;
                state.Roll.HyperDriveOn = hyperDrive;
                state.Settings.NoticeFlags =
                    NoticeActionsNotAllowed | NoticeBettingLimitsReached | NoticeChargesAndChange;
                SetLayVigAllBets(direct.Game, true);
                direct.Put(bet::PassLine, 10_m);
                direct.Put(bet::FirstComePoint + 3, 10_m);
                direct.Put(bet::DontPass, 10_m);
                direct.Put(c.Bet, c.Amount);
                if (c.Bet < EstablishedCount)
                    state.Bets.EstablishedAmount[c.Bet] = c.Established;
                if (IsLayBet(c.Bet))
                    state.Bets.LayVigHeld[c.Bet - bet::FirstLay] = c.HeldVig;
                if (IsBuyBet(c.Bet))
                    state.Bets.BuyVigHeld[c.Bet - bet::FirstBuy] = c.HeldVig;
                state.Bets.TotalBet += c.HeldVig;
                state.Bets.BetAmount.Set(bet::Bankroll, bankroll);
                placed.Game.ReplaceState(state);
                TakeDownWholeBet(direct.Game, c.Bet);
                PlaceBet(placed.Game, c.Bet, -c.Amount);
                EXPECT_TRUE(direct.Game.State == placed.Game.State);
                ASSERT_EQ(direct.Boxes(), placed.Boxes());
                for (size_t box = 0; box < direct.Boxes(); ++box)
                    EXPECT_EQ(direct.Recorder.MessageBoxes[box].Text, placed.Recorder.MessageBoxes[box].Text);
            }
        }
    }
}

}  // namespace
}  // namespace rv::testing
