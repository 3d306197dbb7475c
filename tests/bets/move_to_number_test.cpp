// A Come or Don't Come bet moved onto its number, and the full odds put up behind a bet, are made
// directly when no table rule, limit, adjustment or bankroll can touch them. Random tables, from everyday
// ones to odd ones (limits below 0, odd units and amounts, established numbers, money already on the
// number or its odds, bankrolls that do not cover the table, every odds method and auto-odds switch, in
// and out of Hyper-Drive, notices on and off) must come out of the direct steps exactly as out of the
// general ones: the same game afterwards, the same notices, the same table calls and the same errors.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bets/bets_test_support.h"
#include "bets/full_odds.h"
#include "bets/move_to_number.h"
#include "bets/notices_off.h"
#include "bets/place_bet.h"
#include "bets/settle_bet.h"
#include "bets/table_bets.h"
#include "bets/take_down.h"
#include "common/trapped_error.h"
#include "game/events_log_file.h"
#include "game/game_caches.h"
#include "game/settlement_input_setters.h"
#include "support/random_draws.h"
#include "support/temp_folder.h"
#include "support/trap_attempt.h"

namespace rv::testing {
namespace {

class MoveTables : public RandomDraws {
public:
    using RandomDraws::RandomDraws;

    // A table in the middle of a roll's settlement: a point mostly on, bets on the box, the numbers,
    // their odds and a few others.
    void Fill(Game& game) {
        GameState& state = game.State;
        GameSettings& settings = state.Settings;
        BetsState& bets = state.Bets;
        AutoPlayState& autoPlay = state.AutoPlay;
        state.Roll.Point = Pick({0, 4, 5, 6, 8, 9, 10});
        state.Roll.HyperDriveOn = !OneIn(3);
        settings.NoticeFlags =
            OneIn(2) ? 0 : NoticeActionsNotAllowed | NoticeBettingLimitsReached | NoticeChargesAndChange;
        settings.PutBetsOn = OneIn(3);
        // Now and then a unit beyond what PlaceBet's shortcut takes, or one that 9,999,999 is not a
        // whole number of.
        const Money unit = OneIn(40) ? Pick({Money::Max(), Money::FromUnits(Money::Max().Units() / 2 + 1)})
                                     : Pick({1_m, 1_m, 5_m, 0.25_m, 2_m, 3_m});
        bets.BetAmount.Set(bet::BettingUnit, unit);
        for (int32_t slot = bet::BettingUnit + 1; slot <= bet::LastChipValue; ++slot)
            bets.BetAmount.Set(slot, OneIn(6) ? Money() : 1_m * Pick({1, 2, 5, 10, 25, 100}));
        settings.MinimumBet = Pick({1_m, 5_m, 5_m, 25_m, 10'000'000_m});
        settings.MaximumBet = Pick({1000_m, 1000_m, 50_m, 7.5_m, -(10_m), 0_m});
        settings.MaxOddsBet = Pick({2000_m, 2000_m, 30_m, 0_m, -(5_m)});
        settings.OddsAllowed410 = Pick({2_m, 3_m, 1.5_m});
        settings.OddsAllowed59 = Pick({2_m, 4_m, 0.5_m});
        settings.OddsAllowed68 = Pick({2.5_m, 5_m, 1_m});
        settings.OddsCalcMethod = static_cast<OddsCalcMethod>(Between(0, 6));
        settings.NegativeBankrollOn = OneIn(4);
        autoPlay.AutoAdjustBetAmounts = static_cast<AutoAdjustMode>(Between(0, 2));
        autoPlay.AutoTakeFullOddsOn = !OneIn(3);
        autoPlay.AutoLayFullOddsOn = !OneIn(3);
        autoPlay.AutoRemovePlaceBetsOn = OneIn(3);
        // Now and then a point's row pays oddly or not at all.
        for (int32_t change = Between(0, 2); change > 0; --change) {
            Payoff& row = state.Payoffs.BetPayoff[Between(bet::FirstDontComePoint, bet::FirstComeOdds + 5)];
            row.Win = Pick({7_m, 1_m, 0.9999_m, Money(), -(1_m)});
            row.Wager = Pick({1_m, 5_m, 6_m, Money(), -(2_m)});
        }
        // The settings and rows above are written in place: they take a new version once.
        MarkSettlementInputsWritten(game);
        bets.BetAmount.Set(bet::Come, DrawAmount(60));
        bets.BetAmount.Set(bet::DontCome, DrawAmount(60));
        for (int32_t number = 0; number < 6; ++number) {
            for (int32_t first : {bet::FirstComePoint, bet::FirstDontComePoint, bet::FirstComeOdds,
                                  bet::FirstDontComeOdds, bet::FirstPlace, bet::FirstBuy}) {
                if (OneIn(5))
                    bets.BetAmount.Set(first + number, DrawAmount(60));
            }
            for (int32_t first : {bet::FirstComePoint, bet::FirstDontComePoint}) {
                if (OneIn(6))
                    bets.EstablishedAmount[first + number] = Pick({5_m, 50_m, -(5_m), bets.BetAmount[first]});
            }
        }
        for (int32_t bet : {bet::PassLine, bet::DontPass, bet::PassLineOdds, bet::DontPassOdds, bet::Field}) {
            if (OneIn(3))
                bets.BetAmount.Set(bet, DrawAmount(60));
        }
        Total(state);
        bets.BetAmount.Set(bet::Bankroll, Pick({100'000_m, 100'000_m, 500_m, 20_m, Money(), -(300_m)}));
    }

    // The total bet, now and then a little off. Amounts at the edge of the range may add up past it; the
    // total then stands at the edge.
    void Total(GameState& state) {
        BetsState& bets = state.Bets;
        try {
            ComputeTotalBet(bets, state.Settings);
            if (OneIn(6))
                bets.TotalBet += 1_m * Between(-50, 50);
        } catch (const TrappedError&) {
            bets.TotalBet = Money::Max();
        }
    }
};

void ExpectSameGames(const BetsTestGame& direct, const Outcome& fast, const BetsTestGame& general,
                     const Outcome& slow) {
    ASSERT_EQ(fast.Threw, slow.Threw);
    ASSERT_TRUE(direct.Game.State == general.Game.State);
    ExpectSameBoxTexts(direct, general);
    EXPECT_EQ(direct.Recorder.TableCalls, general.Recorder.TableCalls);
}

void ClearRecords(BetsTestGame& game) {
    game.Recorder.MessageBoxes.clear();
    game.Recorder.TableCalls.clear();
}

// The bet in the box has just been taken down; its amount goes onto the number, directly where it may,
// else through PlaceBetAndDraw, which is what the general steps do every time.
TEST(PutMovedBetDirectly, LeavesWhatPlaceBetAndDrawLeavesOnRandomTables) {
    MoveTables tables(20261220);
    // Each game keeps its own caches across the tables, as in play.
    BetsTestGame direct;
    BetsTestGame general;
    int32_t directMoves = 0;
    constexpr int32_t TableCount = 8000;
    for (int32_t table = 0; table < TableCount; ++table) {
        direct.Game.ReplaceState(GameState());
        tables.Fill(direct.Game);
        const int32_t from = tables.OneIn(2) ? bet::Come : bet::DontCome;
        const int32_t number =
            (from == bet::Come ? bet::FirstComePoint : bet::FirstDontComePoint) + tables.Between(0, 5);
        // The number is mostly empty, as a move finds it.
        if (!tables.OneIn(5))
            direct.Game.State.Bets.BetAmount.Set(number, Money());
        const Money amount = direct.Game.State.Bets.BetAmount[from];
        const Outcome takenDown = Attempt([&] { TakeDownWholeBet(direct.Game, from); });
        if (takenDown.Threw)
            continue;
        general.Game.ReplaceState(direct.Game.State);
        ClearRecords(direct);
        ClearRecords(general);
        SCOPED_TRACE("table " + std::to_string(table) + ", number " + std::to_string(number) + ", amount " +
                     PlainText(amount));
        const GameState before = direct.Game.State;
        bool madeDirectly = false;
        const Outcome fast = Attempt([&] {
            madeDirectly = PutMovedBetDirectly(direct.Game, number, amount);
            if (madeDirectly) {
                FollowBetChange(direct.Game, number);
                return;
            }
            // Declined, the direct steps have changed nothing.
            ASSERT_TRUE(direct.Game.State == before);
            PlaceBetAndDraw(direct.Game, number, amount, 0, 0, ChipSource::Other, BetMove::ComeBetToNumber);
        });
        const Outcome slow = Attempt([&] {
            PlaceBetAndDraw(general.Game, number, amount, 0, 0, ChipSource::Other, BetMove::ComeBetToNumber);
        });
        ExpectSameGames(direct, fast, general, slow);
        if (madeDirectly)
            ++directMoves;
    }
    // The random tables must reach the direct steps often, and decline them often.
    EXPECT_GT(directMoves, TableCount / 20);
    EXPECT_LT(directMoves, TableCount * 9 / 10);
}

// Asks for more than any table allows, as TakeFullOdds does.
constexpr Money FullOddsRequest = 9'999'999_m;

// The full odds by the general steps: the odds taken down and put back up through PlaceBet, every
// notice off meanwhile (and back as they were after an error).
void TakeFullOddsByGeneralSteps(Game& game, int32_t oddsBet) {
    const NoticesOff silent(game.State.Settings);
    TakeDownWholeBet(game, oddsBet);
    PlaceBet(game, oddsBet, FullOddsRequest);
    DrawBetChips(game, oddsBet);
}

TEST(TakeFullOdds, LeavesWhatTheGeneralStepsLeaveOnRandomTables) {
    constexpr int32_t OddsBets[] = {bet::PassLineOdds,         bet::DontPassOdds,      bet::FirstComeOdds,
                                    bet::FirstComeOdds + 2,    bet::FirstComeOdds + 5, bet::FirstDontComeOdds,
                                    bet::FirstDontComeOdds + 3};
    MoveTables tables(20261221);
    BetsTestGame direct;
    BetsTestGame general;
    int32_t filledFromNothing = 0;
    for (int32_t table = 0; table < 8000; ++table) {
        direct.Game.ReplaceState(GameState());
        tables.Fill(direct.Game);
        const int32_t oddsBet = tables.Pick(OddsBets);
        BetsState& bets = direct.Game.State.Bets;
        // The flat bet usually stands and the odds are usually off the table, as when a bet has just
        // been moved to its number or a point has just been set.
        if (!tables.OneIn(4) && bets.BetAmount[FlatBetOf(oddsBet)].IsZero())
            bets.BetAmount.Set(FlatBetOf(oddsBet), 1_m * tables.Between(1, 50));
        if (!tables.OneIn(4))
            bets.BetAmount.Set(oddsBet, Money());
        if (bets.BetAmount[oddsBet].IsZero())
            ++filledFromNothing;
        tables.Total(direct.Game.State);
        general.Game.ReplaceState(direct.Game.State);
        ClearRecords(direct);
        ClearRecords(general);
        // Half the time the caller has just asked for the maximum and hands it on.
        const bool maximumGiven = tables.OneIn(2);
        SCOPED_TRACE("table " + std::to_string(table) + ", odds bet " + std::to_string(oddsBet) +
                     (maximumGiven ? ", maximum given" : ""));
        const Outcome fast = Attempt([&] {
            if (maximumGiven)
                TakeFullOdds(
                    direct.Game, oddsBet,
                    Caches(direct.Game)
                        .MaxBets.MaxBet(direct.Game.State, direct.Game.SettlementVersion(), oddsBet));
            else
                TakeFullOdds(direct.Game, oddsBet);
        });
        const Outcome slow = Attempt([&] {
            if (maximumGiven)
                Caches(general.Game)
                    .MaxBets.MaxBet(general.Game.State, general.Game.SettlementVersion(), oddsBet);
            TakeFullOddsByGeneralSteps(general.Game, oddsBet);
        });
        ExpectSameGames(direct, fast, general, slow);
    }
    EXPECT_GT(filledFromNothing, 4000);
}

// The whole move in Hyper-Drive, where it is made directly when it may, against the same move outside
// it, where it always takes the general steps and draws: the same bets, odds, place bets taken down and
// Events Log lines.
TEST(MoveBetToNumber, InHyperDriveLeavesWhatTheGeneralStepsLeave) {
    struct Case {
        const char* Name;
        int32_t From;
        int32_t To;
        Money Amount;
        Money Unit;
        Money Minimum;
        Money Maximum;
        Money Bankroll;
        Money OnTheNumber;
        AutoAdjustMode Adjust;
    };
    constexpr AutoAdjustMode Manual = AutoAdjustMode::Manual;
    constexpr AutoAdjustMode Color = AutoAdjustMode::ColorCorrection;
    const Case cases[] = {
        {"Come to 6", bet::Come, bet::FirstComePoint + 2, 10_m, 1_m, 5_m, 1000_m, 1000_m, Money(), Manual},
        {"Come to 6, adjusted", bet::Come, bet::FirstComePoint + 2, 10_m, 1_m, 5_m, 1000_m, 1000_m, Money(),
         Color},
        {"Come to 5 at an odd amount", bet::Come, bet::FirstComePoint + 1, 7_m, 1_m, 5_m, 1000_m, 1000_m,
         Money(), Color},
        {"Don't Come to 9", bet::DontCome, bet::FirstDontComePoint + 4, 10_m, 1_m, 5_m, 1000_m, 1000_m,
         Money(), Color},
        {"Come below the minimum", bet::Come, bet::FirstComePoint, 3_m, 1_m, 5_m, 1000_m, 1000_m, Money(),
         Manual},
        {"Come above the maximum", bet::Come, bet::FirstComePoint, 30_m, 1_m, 5_m, 25_m, 1000_m, Money(),
         Manual},
        {"Come of part of a unit", bet::Come, bet::FirstComePoint, 12_m, 5_m, 5_m, 1000_m, 1000_m, Money(),
         Manual},
        {"Come onto a number with money", bet::Come, bet::FirstComePoint + 3, 10_m, 1_m, 5_m, 1000_m, 1000_m,
         5_m, Manual},
        {"Come with the bankroll short", bet::Come, bet::FirstComePoint + 3, 10_m, 1_m, 5_m, 1000_m, 50_m,
         Money(), Manual},
        {"Don't Come with the bankroll short", bet::DontCome, bet::FirstDontComePoint, 10_m, 1_m, 5_m, 1000_m,
         60_m, Money(), Color},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder("move-to-number");
        BetsTestGame games[2];
        for (int32_t side = 0; side < 2; ++side) {
            BetsTestGame& t = games[side];
            GameState& state = t.State();
            state.Roll.HyperDriveOn = side == 0;
            state.Roll.Point = 8;
            // Outside Hyper-Drive a notice shown applies its reply to the game; none is shown in it.
            state.Settings.NoticeFlags = 0;
            state.Settings.MinimumBet = c.Minimum;
            SetMaximumBet(t.Game, c.Maximum);
            SetChipValue(t.Game, bet::BettingUnit, c.Unit);
            state.AutoPlay.AutoAdjustBetAmounts = c.Adjust;
            state.AutoPlay.AutoTakeFullOddsOn = state.AutoPlay.AutoLayFullOddsOn = true;
            state.AutoPlay.AutoRemovePlaceBetsOn = true;
            EventsLogState& log = state.EventsLog;
            log.RecordEventsOn = log.RecordBetChangesOn = true;
            t.Game.Paths.DataFolder = folder.Path();
            log.EventsLogFilePath = (folder / ("Events Log " + std::to_string(side) + ".txt")).string();
            t.Put(bet::PassLine, 10_m);
            t.Put(c.From, c.Amount);
            state.Bets.BetAmountAtRoll[c.From] = c.Amount;
            t.Put(c.To, c.OnTheNumber);
            t.Put(bet::FirstPlace + 2, 12_m);
            t.Put(bet::FirstBuy + 2, 10_m);
            state.Bets.BetAmount.Set(bet::Bankroll, c.Bankroll);
            MoveBetToNumber(t.Game, c.From, c.To);
            FlushEventsLog(t.Game);
        }
        games[1].State().Roll.HyperDriveOn = true;
        games[1].State().EventsLog.EventsLogFilePath = games[0].State().EventsLog.EventsLogFilePath;
        EXPECT_TRUE(games[0].Game.State == games[1].Game.State);
        EXPECT_EQ(games[0].Bets().BetAmount[c.To], games[1].Bets().BetAmount[c.To]);
        EXPECT_EQ(games[0].Bets().BetAmount[c.To + 6], games[1].Bets().BetAmount[c.To + 6]);
        std::string lines[2];
        for (int32_t side = 0; side < 2; ++side) {
            std::ifstream file(folder / ("Events Log " + std::to_string(side) + ".txt"), std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            lines[side] = bytes.str();
        }
        EXPECT_FALSE(lines[0].empty());
        EXPECT_EQ(lines[0], lines[1]);
    }
}

}  // namespace
}  // namespace rv::testing
