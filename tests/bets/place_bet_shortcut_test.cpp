// PlaceBet takes a shortcut for the changes whose steps cannot tell the player anything, and the
// maximum bet and the whole-payoff adjustment are kept between calls. Random tables, from everyday ones to
// odd ones (negative bankrolls and limits, payoff rows that pay nothing, vig held up front, amounts off the
// unit, notices on), must come out of PlaceBet exactly as out of the full steps: the same result, the same
// game afterwards, the same notices and the same errors.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bets/bets_test_support.h"
#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "common/trapped_error.h"
#include "game/game_caches.h"
#include "game/settlement_input_setters.h"
#include "settle/bet_limits.h"
#include "settle/limit_text.h"
#include "settle/whole_payoff.h"
#include "support/random_draws.h"
#include "vocab/null_ports.h"

namespace rv::testing {
namespace {

// The largest request PlaceBet takes as it is.
constexpr Money LargestRequest = Money::FromUnits(Money::Max().Units() / 4);

class TableMaker : public RandomDraws {
public:
    using RandomDraws::RandomDraws;

    // An amount of whole units most of the time, sometimes off the unit, sometimes (`extremes`) at the
    // edges of the range requests are cut to, or beyond.
    Money Amount(Money unit, bool extremes) {
        if (extremes && OneIn(40))
            return Pick({LargestRequest, LargestRequest + 1_m, Money::Max(), 9'999'999_m});
        if (OneIn(8))
            return Money::FromUnits(Between(1, 2'000'000));
        return unit * Between(1, 60);
    }

    void Fill(Game& game) {
        GameState& state = game.State;
        GameSettings& settings = state.Settings;
        BetsState& bets = state.Bets;
        state.Roll.Point = Pick({0, 0, 4, 5, 6, 8, 9, 10});
        state.Roll.HyperDriveOn = OneIn(2);
        settings.NoticeFlags =
            OneIn(2) ? 0 : NoticeActionsNotAllowed | NoticeBettingLimitsReached | NoticeChargesAndChange;
        settings.PutBetsOn = OneIn(3);
        const Money unit = Pick({1_m, 1_m, 5_m, 0.25_m, 2.5_m});
        bets.BetAmount.Set(bet::BettingUnit, unit);
        for (int32_t slot = bet::BettingUnit + 1; slot <= bet::LastChipValue; ++slot)
            bets.BetAmount.Set(slot, OneIn(6) ? Money() : unit * Pick({1, 2, 5, 10, 25, 100}));
        settings.MinimumBet = Pick({1_m, 5_m, 10_m, 25_m, 0.5_m});
        settings.MaximumBet = Pick({1000_m, 9'999'999_m, 50_m, 7.5_m, -(10_m), 0_m});
        settings.MaxPropBetPayoff = Pick({3000_m, 100_m, 0_m, -(50_m)});
        settings.MaxOddsBet = Pick({2000_m, 30_m, -(5_m)});
        settings.OddsAllowed410 = Pick({2_m, 3_m, 1.5_m, 100_m});
        settings.OddsAllowed59 = Pick({2_m, 4_m, 0.5_m});
        settings.OddsAllowed68 = Pick({2.5_m, 5_m, 1_m});
        settings.OddsCalcMethod = static_cast<OddsCalcMethod>(Between(0, 6));
        settings.BuyVigRate = Pick({0.05_m, 0_m, 0.04_m});
        settings.LayVigRate = Pick({0.05_m, 0_m, 0.03_m});
        settings.BuyVigRounding = static_cast<VigRounding>(Between(0, 2));
        settings.LayVigRounding = static_cast<VigRounding>(Between(0, 2));
        settings.BuyVigAllBetsOn = OneIn(2);
        settings.LayVigAllBetsOn = OneIn(2);
        settings.NegativeBankrollOn = OneIn(4);
        AutoPlayState& play = state.AutoPlay;
        play.AutoAdjustBetAmounts = static_cast<AutoAdjustMode>(Between(0, 2));
        play.LayBias = static_cast<AdjustBias>(Between(0, 2));
        play.PlaceBias = static_cast<AdjustBias>(Between(0, 2));
        play.DoOddsBias = static_cast<AdjustBias>(Between(0, 2));
        play.DontOddsBias = static_cast<AdjustBias>(Between(0, 2));
        // A few payoff rows changed, some to rows that pay nothing or cannot be divided by.
        for (int32_t change = Between(0, 3); change > 0; --change) {
            Payoff& row = state.Payoffs.BetPayoff[Between(1, bet::LastBet)];
            row.Win = Pick({Money(), 7_m, 1_m, -(1_m), 3.5_m});
            row.Wager = Pick({Money(), 5_m, 1_m, 6_m, -(2_m)});
        }
        // Bets on the table, with their established amounts and held vig.
        for (int32_t count = Between(0, 12); count > 0; --count) {
            const int32_t bet = Between(1, bet::LastBet);
            bets.BetAmount.Set(bet, Amount(unit, false));
            if (bet < EstablishedCount && OneIn(2))
                bets.EstablishedAmount[bet] = OneIn(2) ? bets.BetAmount[bet] : unit * Between(0, 30);
        }
        // Now and then one bet beyond the largest request.
        if (OneIn(20))
            bets.BetAmount.Set(Between(1, bet::LastBet), LargestRequest + unit * Between(0, 2));
        for (int32_t index = 0; index < 6; ++index) {
            bets.BuyVigHeld[index] = OneIn(3) ? unit * Between(0, 3) : Money();
            bets.LayVigHeld[index] = OneIn(3) ? unit * Between(0, 3) : Money();
        }
        bets.OddsMultipleInUse = Pick({2_m, 3_m, 0_m});
        ComputeTotalBet(bets, settings);
        if (OneIn(6))
            bets.TotalBet += unit * Between(-20, 20);
        bets.BetAmount.Set(bet::Bankroll, Pick({100'000_m, 500_m, 20_m, Money(), -(300_m)}));
        // Written in place, as a game file is read: the settlement inputs take a new version once.
        MarkSettlementInputsWritten(game);
    }

    // A payoff row written as the player writes it, but the line-odds rows, which follow the point and
    // are written in place by the roll.
    static void WriteRow(Game& game, int32_t row, const Payoff& payoff) {
        if (row == bet::PassLineOdds || row == bet::DontPassOdds)
            game.State.Payoffs.BetPayoff[row] = payoff;
        else
            SetBetPayoff(game, row, payoff);
    }

    // Mostly the shortcuts' own cases: the whole bet down, or whole units onto an empty bet.
    Money Request(const GameState& state, int32_t bet) {
        const Money current = state.Bets.BetAmount[bet];
        switch (Between(0, 5)) {
            case 0:
            case 1:
                return -current;
            case 2:
            case 3:
                return Amount(BettingUnit(state.Bets), true);
            case 4:
                return -Amount(BettingUnit(state.Bets), true);
            default:
                return Money::FromUnits(Between(-500'000, 500'000));
        }
    }
};

struct Outcome {
    bool Threw = false;
    PlaceBetResult Result;
};

template <typename Place>
Outcome Attempt(Place place) {
    Outcome outcome;
    try {
        outcome.Result = place();
    } catch (const TrappedError&) {
        outcome.Threw = true;
    }
    return outcome;
}

void ExpectSameNotices(const RecordingPorts& quick, const RecordingPorts& full) {
    ASSERT_EQ(quick.MessageBoxes.size(), full.MessageBoxes.size());
    for (size_t box = 0; box < quick.MessageBoxes.size(); ++box) {
        EXPECT_EQ(quick.MessageBoxes[box].Text, full.MessageBoxes[box].Text);
        EXPECT_EQ(quick.MessageBoxes[box].Title, full.MessageBoxes[box].Title);
        EXPECT_EQ(quick.MessageBoxes[box].HelpId, full.MessageBoxes[box].HelpId);
        EXPECT_EQ(quick.MessageBoxes[box].Flags, full.MessageBoxes[box].Flags);
    }
    EXPECT_EQ(quick.TableCalls, full.TableCalls);
}

TEST(PlaceBetShortcuts, GiveWhatTheFullStepsGiveOnRandomTables) {
    TableMaker maker(20261214);
    // Each game keeps its own maximum bet cache across the tables, so that kept maximums meet changed
    // inputs as they do in play.
    BetsTestGame quick;
    BetsTestGame full;
    for (int32_t table = 0; table < 4000; ++table) {
        quick.Game.ReplaceState(GameState());
        maker.Fill(quick.Game);
        // Several changes on each table, each starting from the same game on both sides.
        for (int32_t change = 0; change < 6; ++change) {
            full.Game.ReplaceState(quick.Game.State);
            quick.Recorder.MessageBoxes.clear();
            full.Recorder.MessageBoxes.clear();
            quick.Recorder.TableCalls.clear();
            full.Recorder.TableCalls.clear();
            const int32_t bet = maker.Between(1, bet::LastBet);
            const Money request = maker.Request(quick.Game.State, bet);
            // Now and then a Come or Don't Come bet moved onto its number.
            const BetMove move = maker.OneIn(8) ? BetMove::ComeBetToNumber : BetMove::None;
            const Outcome fast = Attempt([&] { return PlaceBet(quick.Game, bet, request, move); });
            const Outcome slow = Attempt([&] { return PlaceBetByRules(full.Game, bet, request, move); });
            SCOPED_TRACE("table " + std::to_string(table) + ", bet " + std::to_string(bet) + ", request " +
                         PlainText(request));
            ASSERT_EQ(fast.Threw, slow.Threw);
            EXPECT_EQ(fast.Result.AppliedChange, slow.Result.AppliedChange);
            EXPECT_EQ(fast.Result.MaxBetAllowed, slow.Result.MaxBetAllowed);
            EXPECT_EQ(fast.Result.MinBetAllowed, slow.Result.MinBetAllowed);
            ASSERT_TRUE(quick.Game.State == full.Game.State);
            ExpectSameNotices(quick.Recorder, full.Recorder);
            if (fast.Threw)
                break;
        }
    }
}

// The changes a running game makes again and again, each placed twice in a row from the same game
// (so that kept maximums and adjustments are met), in and out of Hyper-Drive, with and without notices.
TEST(PlaceBetShortcuts, GiveWhatTheFullStepsGiveForEverydayChanges) {
    struct Case {
        const char* Name;
        int32_t Bet;
        Money Current;
        Money Established;
        Money Request;
        BetMove Move;
    };
    const Case cases[] = {
        {"Place 5 cut from $15 toward $12", bet::FirstPlace + 1, 15_m, Money(), -(3_m), BetMove::None},
        {"Place 5 raised from $10 toward $12", bet::FirstPlace + 1, 10_m, Money(), 2_m, BetMove::None},
        {"Lay 5 of $40 on an empty bet", bet::FirstLay + 1, Money(), Money(), 40_m, BetMove::None},
        {"Lay 4 raised by one unit", bet::FirstLay, 39_m, Money(), 1_m, BetMove::None},
        {"Horn of one unit", bet::Horn, Money(), Money(), 1_m, BetMove::None},
        {"Don't Come 5 odds cut by $2", bet::FirstDontComeOdds + 1, 12_m, Money(), -(2_m), BetMove::None},
        {"Come 6 odds asked far beyond the maximum", bet::FirstComeOdds + 2, Money(), Money(), 9'999'999_m,
         BetMove::None},
        {"Pass Line odds taken down from nothing", bet::PassLineOdds, Money(), Money(), Money(),
         BetMove::None},
        {"Come bet moved onto 8", bet::FirstComePoint + 3, Money(), Money(), 5_m, BetMove::ComeBetToNumber},
        {"Come 8 taken down before it is established", bet::FirstComePoint + 3, 5_m, Money(), -(5_m),
         BetMove::None},
        {"Come 8 taken down below its established amount", bet::FirstComePoint + 3, 10_m, 5_m, -(10_m),
         BetMove::None},
        {"Come 8 at its established amount", bet::FirstComePoint + 3, 5_m, 5_m, -(5_m), BetMove::None},
        {"Pass Line revalidated under its established amount", bet::PassLine, 5_m, 10_m, Money(),
         BetMove::None},
        {"Field under the minimum", bet::Field, Money(), Money(), 2_m, BetMove::None},
        {"Field cut under the minimum", bet::Field, 6_m, Money(), -(2_m), BetMove::None},
        {"Come odds without their bet", bet::FirstComeOdds, Money(), Money(), 10_m, BetMove::None},
    };
    for (const bool hyperDrive : {true, false}) {
        for (const int32_t notices : {0, NoticeActionsNotAllowed | NoticeBettingLimitsReached}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.Name) + (hyperDrive ? ", in Hyper-Drive" : "") +
                             (notices != 0 ? ", notices on" : ""));
                BetsTestGame quick;
                BetsTestGame full;
                GameState& state = quick.State();
                state.Roll.Point = 8;
                state.Roll.HyperDriveOn = hyperDrive;
                state.Settings.NoticeFlags = notices;
                state.Settings.MinimumBet = 5_m;
                SetLayVigAllBets(quick.Game, true);
                state.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
                quick.Put(bet::PassLine, 10_m);
                state.Bets.EstablishedAmount[bet::PassLine] = 10_m;
                quick.Put(bet::FirstDontComePoint + 1, 10_m);
                quick.Put(c.Bet, c.Current);
                if (c.Bet < EstablishedCount)
                    state.Bets.EstablishedAmount[c.Bet] = c.Established;
                for (int32_t repeat = 0; repeat < 2; ++repeat) {
                    full.Game.ReplaceState(quick.Game.State);
                    quick.Recorder.MessageBoxes.clear();
                    full.Recorder.MessageBoxes.clear();
                    const PlaceBetResult fast = PlaceBet(quick.Game, c.Bet, c.Request, c.Move);
                    const PlaceBetResult slow = PlaceBetByRules(full.Game, c.Bet, c.Request, c.Move);
                    EXPECT_EQ(fast.AppliedChange, slow.AppliedChange);
                    EXPECT_EQ(fast.MaxBetAllowed, slow.MaxBetAllowed);
                    EXPECT_EQ(fast.MinBetAllowed, slow.MinBetAllowed);
                    EXPECT_TRUE(quick.Game.State == full.Game.State);
                    ExpectSameNotices(quick.Recorder, full.Recorder);
                    // The same change again from the same amount.
                    quick.Game.ReplaceState(full.Game.State);
                    quick.Put(c.Bet, c.Current);
                }
            }
        }
    }
}

// Every bet taken down whole, under each situation that could stop or cut the short path for it: a
// maximum below 0, a bankroll that does not cover the table, vig held up front or on wins, the contract
// bets at or above their established amounts, payoff rows that pay nothing or cannot be divided by;
// notices on and off, in and out of Hyper-Drive.
TEST(PlaceBetShortcuts, TakeEveryBetDownWholeAsTheFullStepsDo) {
    struct Situation {
        const char* Name;
        void (*Set)(GameState&);
    };
    const Situation situations[] = {
        {"an everyday table", [](GameState&) {}},
        {"the come-out", [](GameState& state) { state.Roll.Point = 0; }},
        {"a table maximum below 0", [](GameState& state) { state.Settings.MaximumBet = -(10_m); }},
        {"an odds cap below 0", [](GameState& state) { state.Settings.MaxOddsBet = -(5_m); }},
        {"a proposition payoff limit below 0",
         [](GameState& state) { state.Settings.MaxPropBetPayoff = -(50_m); }},
        {"a bankroll below the table",
         [](GameState& state) { state.Bets.BetAmount.Set(bet::Bankroll, -(300_m)); }},
        {"a negative bankroll allowed",
         [](GameState& state) {
             state.Settings.NegativeBankrollOn = true;
             state.Bets.BetAmount.Set(bet::Bankroll, -(300_m));
         }},
        {"vig held up front",
         [](GameState& state) {
             state.Settings.BuyVigAllBetsOn = state.Settings.LayVigAllBetsOn = true;
             state.Bets.BuyVigHeld.fill(1_m);
             state.Bets.LayVigHeld.fill(2_m);
         }},
        {"vig charged on wins",
         [](GameState& state) {
             state.Settings.BuyVigAllBetsOn = state.Settings.LayVigAllBetsOn = false;
             state.Bets.BuyVigHeld.fill(1_m);
             state.Bets.LayVigHeld.fill(2_m);
         }},
        {"established at the amounts", [](GameState& state) { state.Bets.EstablishedAmount.fill(15_m); }},
        {"established above the amounts", [](GameState& state) { state.Bets.EstablishedAmount.fill(20_m); }},
        {"payoff rows that pay nothing",
         [](GameState& state) {
             for (Payoff& row : state.Payoffs.BetPayoff)
                 row.Win = Money();
         }},
        {"payoff rows that cannot be divided by",
         [](GameState& state) {
             for (Payoff& row : state.Payoffs.BetPayoff)
                 row.Wager = -(2_m);
         }},
    };
    for (const bool hyperDrive : {true, false}) {
        for (const int32_t notices :
             {0, NoticeActionsNotAllowed | NoticeBettingLimitsReached | NoticeChargesAndChange}) {
            for (const Situation& situation : situations) {
                for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
                    SCOPED_TRACE(std::string(situation.Name) + ", bet " + std::to_string(bet) +
                                 (hyperDrive ? ", in Hyper-Drive" : "") +
                                 (notices != 0 ? ", notices on" : ""));
                    BetsTestGame quick;
                    BetsTestGame full;
                    GameState& state = quick.State();
                    state.Roll.Point = 6;
                    state.Roll.HyperDriveOn = hyperDrive;
                    state.Settings.NoticeFlags = notices;
                    state.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
                    // Every flat bet the odds read, then the bet taken down.
                    for (const int32_t flat :
                         {bet::PassLine, bet::DontPass, 7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24})
                        quick.Put(flat, 10_m);
                    quick.Put(bet, 15_m);
                    state.Bets.EstablishedAmount.fill(10_m);
                    situation.Set(state);
                    MarkSettlementInputsWritten(quick.Game);
                    ComputeTotalBet(state.Bets, state.Settings);
                    full.Game.ReplaceState(state);
                    const Outcome fast = Attempt([&] { return PlaceBet(quick.Game, bet, -(15_m)); });
                    const Outcome slow = Attempt([&] { return PlaceBetByRules(full.Game, bet, -(15_m)); });
                    ASSERT_EQ(fast.Threw, slow.Threw);
                    EXPECT_EQ(fast.Result.AppliedChange, slow.Result.AppliedChange);
                    EXPECT_EQ(fast.Result.MaxBetAllowed, slow.Result.MaxBetAllowed);
                    EXPECT_EQ(fast.Result.MinBetAllowed, slow.Result.MinBetAllowed);
                    EXPECT_TRUE(quick.Game.State == full.Game.State);
                    ExpectSameNotices(quick.Recorder, full.Recorder);
                }
            }
        }
    }
}

TEST(MaxBetCache, GivesWhatIsFiguredAfreshWhateverInputChanged) {
    TableMaker maker(7);
    BetsTestGame kept;
    maker.Fill(kept.Game);
    SetMaxOddsBet(kept.Game, 2000_m);
    for (int32_t step = 0; step < 20000; ++step) {
        // One input of the maximum changed at a time, so that a kept maximum is asked for with a
        // single difference.
        GameState& state = kept.Game.State;
        switch (maker.Between(0, 7)) {
            case 0:
                state.Roll.Point = maker.Pick({0, 4, 5, 6, 8, 9, 10});
                break;
            case 1:
                SetChipValue(kept.Game, maker.Between(bet::BettingUnit, bet::LastChipValue),
                             maker.Pick({1_m, 5_m, 25_m, 0.5_m}));
                break;
            case 2:
                state.Bets.BetAmount.Set(maker.Pick({bet::PassLine, bet::DontPass, 7, 10, 19, 24}),
                                         maker.Pick({Money(), 5_m, 10_m, 12.5_m}));
                break;
            case 3: {
                // Any row, or the rows of the split bets' parts.
                const int32_t rowNumber =
                    maker.OneIn(2) ? maker.Between(1, bet::LastBet) : maker.Between(bet::Two, bet::Craps);
                Payoff row = state.Payoffs.BetPayoff[rowNumber];
                row.Win = maker.Pick({1_m, 7_m, Money(), 3_m, 30_m});
                row.Wager = maker.Pick({1_m, 5_m, Money(), 2_m});
                TableMaker::WriteRow(kept.Game, rowNumber, row);
                break;
            }
            case 4:
                SetMaximumBet(kept.Game, maker.Pick({1000_m, 50_m, 7.5_m}));
                SetMaxPropBetPayoff(kept.Game, maker.Pick({3000_m, 100_m, 0_m}));
                break;
            case 5:
                if (maker.OneIn(2))
                    SetMaxOddsBet(kept.Game, maker.Pick({2000_m, 30_m, 45_m}));
                else
                    SetOddsCalcMethod(kept.Game, static_cast<OddsCalcMethod>(maker.Between(0, 5)));
                break;
            case 6:
                SetOddsAllowed(kept.Game, 4, maker.Pick({2_m, 3_m, 1.5_m}));
                SetOddsAllowed(kept.Game, 6, maker.Pick({2.5_m, 5_m}));
                break;
            default:
                break;
        }
        // Half the time an odds or split bet, whose maximums read the most.
        const int32_t bet = maker.OneIn(2) ? maker.Between(1, bet::LastBet)
                                           : maker.Pick({bet::PassLineOdds, bet::DontPassOdds, 13, 16, 25, 30,
                                                         bet::CAndE, bet::Horn, bet::World});
        GameState fresh = state;
        const Money expected = ComputeMaxBet(fresh, bet);
        ASSERT_EQ(Caches(kept.Game).MaxBets.MaxBet(state, kept.Game.SettlementVersion(), bet), expected)
            << "step " << step << ", bet " << bet;
        ASSERT_TRUE(state == fresh) << "step " << step << ", bet " << bet;
    }
}

// A split bet's kept maximum is matched on the rows of its own parts only: a row of another part must
// leave the figured maximum as it is, and a row of its own must be noticed, for every split bet and
// every row it might read, whichever way the row moves.
TEST(MaxBetCache, SplitBetMaximumFollowsEveryRowItReads) {
    struct RowChange {
        Money Win;
        Money Wager;
    };
    const RowChange changes[] = {{500_m, 1_m}, {7_m, 2_m}, {1_m, 5_m}, {Money(), 1_m}, {3_m, Money()}};
    for (const int32_t splitBet : {bet::CAndE, bet::Horn, bet::World}) {
        for (int32_t row = bet::Two; row <= bet::Craps; ++row) {
            for (const RowChange& change : changes) {
                BetsTestGame kept;
                GameState& state = kept.Game.State;
                SetMaximumBet(kept.Game, 10'000_m);
                SetMaxPropBetPayoff(kept.Game, 3000_m);
                GameState before = state;
                ASSERT_EQ(Caches(kept.Game).MaxBets.MaxBet(state, kept.Game.SettlementVersion(), splitBet),
                          ComputeMaxBet(before, splitBet));
                SetBetPayoff(kept.Game, row, {change.Win, state.Payoffs.BetPayoff[row].IsTo, change.Wager});
                GameState after = state;
                ASSERT_EQ(Caches(kept.Game).MaxBets.MaxBet(state, kept.Game.SettlementVersion(), splitBet),
                          ComputeMaxBet(after, splitBet))
                    << "bet " << splitBet << ", row " << row;
            }
        }
    }
}

TEST(ProperPayoffMemo, GivesWhatIsWorkedAfreshWhateverInputChanged) {
    TableMaker maker(11);
    NullPorts null;
    Game game(null.Ports(), GamePaths{});
    GameState& state = game.State;
    maker.Fill(game);
    ProperPayoffMemo memo;
    const Money unit = BettingUnit(state.Bets);
    for (int32_t step = 0; step < 30000; ++step) {
        // One input of the adjustment changed at a time, among few values, so that kept adjustments
        // are met again and met with a single difference.
        const int32_t bet = maker.Pick({1, 3, 5, 14, 16, 26, 31, 33, 36, 43, 44, 46, 47, 62, 63, 64, 19, 9});
        switch (maker.Between(0, 8)) {
            case 0:
                state.Roll.Point = maker.Pick({0, 4, 5, 6, 8, 9, 10});
                break;
            case 1:
                // The betting unit among them.
                SetChipValue(game, maker.Between(bet::BettingUnit, bet::LastChipValue),
                             unit * maker.Pick({1, 2, 3, 4, 6, 25}));
                break;
            case 2:
                state.Bets.BetAmount.Set(bet, unit * maker.Pick({0, 4, 10, 12, 15, 42}));
                break;
            case 3: {
                const int32_t rowNumber = maker.Pick({bet, 31, 33, 43, 19, 20});
                Payoff row = state.Payoffs.BetPayoff[rowNumber];
                row.Wager = maker.Pick({1_m, 5_m, 6_m, 2_m});
                TableMaker::WriteRow(game, rowNumber, row);
                break;
            }
            case 4:
                state.AutoPlay.AutoAdjustBetAmounts = static_cast<AutoAdjustMode>(maker.Between(1, 2));
                state.AutoPlay.PlaceBias = static_cast<AdjustBias>(maker.Between(0, 2));
                break;
            case 5:
                state.AutoPlay.LayBias = static_cast<AdjustBias>(maker.Between(0, 2));
                state.AutoPlay.DontOddsBias = static_cast<AdjustBias>(maker.Between(0, 2));
                break;
            case 6:
                state.Bets.EstablishedAmount[maker.Pick({bet::PassLine, bet::DontPass, 19, 9})] =
                    unit * maker.Pick({0, 10, 12, 15, 20});
                break;
            case 7:
                state.Roll.HyperDriveOn = !maker.OneIn(5);
                break;
            default:
                break;
        }
        const Money change = unit * maker.Pick({-5, -3, 2, 3, 12, 40});
        const Money maximum = unit * maker.Pick({1000, 14, 45});
        const Money minimum = unit * maker.Pick({1, 5, 10});
        PendingLimitText keptText;
        PendingLimitText freshText;
        if (maker.OneIn(3)) {
            keptText.Set(LimitTextPiece::MaximumBet, maximum);
            freshText.Set(LimitTextPiece::MaximumBet, maximum);
        }
        const Money fresh = AutoAdjustBetForProperPayoff(state, bet, change, maximum, minimum, freshText);
        // Asked without a text half the time first, so that each way of asking meets adjustments kept
        // by the other.
        if (maker.OneIn(2)) {
            ASSERT_EQ(memo.Adjust(state, game.SettlementVersion(), bet, change, maximum, minimum), fresh)
                << "step " << step;
        }
        ASSERT_EQ(memo.Adjust(state, game.SettlementVersion(), bet, change, maximum, minimum, keptText),
                  fresh)
            << "step " << step << ", bet " << bet;
        ASSERT_TRUE(keptText == freshText) << "step " << step;
        ASSERT_EQ(memo.Adjust(state, game.SettlementVersion(), bet, change, maximum, minimum), fresh)
            << "step " << step;
    }
}

TEST(ProperPayoffMemo, KeepsChangeExactlyAsTheTestWorkedAfresh) {
    TableMaker maker(12);
    NullPorts null;
    Game game(null.Ports(), GamePaths{});
    GameState& state = game.State;
    maker.Fill(game);
    ProperPayoffMemo memo;
    for (int32_t step = 0; step < 30000; ++step) {
        // Few values for each input, changed one at a time, so that a kept amount is met again both with
        // everything as it was and with a single input changed; the line bets read the rows of the point.
        const int32_t bet = maker.Pick({1, 5, 14, 16, 31, 33, 36, 43, 44, 46, 47, 62, 19, 9});
        switch (maker.Between(0, 4)) {
            case 0:
                state.Roll.Point = maker.Pick({0, 4, 5, 6, 8, 9, 10});
                break;
            case 1:
                SetChipValue(game, bet::BettingUnit, maker.Pick({1_m, 1_m, 5_m, 0.25_m, 2.5_m}));
                break;
            case 2:
                state.Bets.BetAmount.Set(bet, maker.Pick({Money(), 6_m, 10_m, 12_m, 30_m, 0.5_m, -5_m}));
                break;
            case 3: {
                const int32_t rowNumber = maker.Between(1, bet::LastBet);
                Payoff row = state.Payoffs.BetPayoff[rowNumber];
                row.Wager = maker.Pick({1_m, 5_m, 6_m, 2_m, 0.5_m, Money(), -1_m});
                TableMaker::WriteRow(game, rowNumber, row);
                break;
            }
            default:
                break;
        }
        const Money change = maker.OneIn(10) ? maker.Amount(BettingUnit(state.Bets), false)
                                             : maker.Pick({-30_m, -6_m, 6_m, 12_m, 30_m, 2.5_m, 0.75_m});
        const bool expected = ProperPayoffKeepsChange(state, bet, change);
        ASSERT_EQ(memo.KeepsChange(state, game.SettlementVersion(), bet, change), expected)
            << "step " << step << ", bet " << bet;
        // The test by the amount left, for a change that leaves more than nothing, shares the kept answers
        // with the test by the change: asked again, by either, both must still agree.
        const Money current = state.Bets.BetAmount[bet];
        if (change > -current) {
            ASSERT_EQ(memo.KeepsAmountLeft(state, game.SettlementVersion(), bet, current + change), expected)
                << "step " << step << ", bet " << bet;
            ASSERT_EQ(memo.KeepsChange(state, game.SettlementVersion(), bet, change), expected)
                << "step " << step << ", bet " << bet;
        }
    }
}

TEST(ProperPayoffMemo, TellsEveryChipValueApart) {
    // $12 on Place 5 (7 for 5) with only a $2 chip besides the $1 unit is moved by the colour
    // correction to $20, two payoffs of $10 in $2 chips; with a $3 chip instead it goes to $15.
    for (int32_t slot = bet::BettingUnit + 1; slot <= bet::LastChipValue; ++slot) {
        NullPorts null;
        Game game(null.Ports(), GamePaths{});
        GameState& state = game.State;
        state.Roll.HyperDriveOn = true;
        state.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
        state.Bets.BetAmount.Set(bet::BettingUnit, 1_m);
        for (int32_t chip = bet::BettingUnit + 1; chip <= bet::LastChipValue; ++chip)
            state.Bets.BetAmount.Set(chip, Money());
        ProperPayoffMemo memo;
        PendingLimitText text;
        for (const auto& [chip, adjusted] :
             {std::pair{2_m, 20_m}, std::pair{3_m, 15_m}, std::pair{2_m, 20_m}}) {
            SetChipValue(game, slot, chip);
            EXPECT_EQ(
                memo.Adjust(state, game.SettlementVersion(), bet::FirstPlace + 1, 12_m, 1000_m, 5_m, text),
                adjusted)
                << slot;
        }
    }
}

}  // namespace
}  // namespace rv::testing
