#include <gtest/gtest.h>

#include "bets/settle_test_support.h"
#include "payoffs/outcome_cells.h"
#include "settle/roll_decisions.h"

namespace rv::testing {
namespace {

// Every bet on the table, with amounts that show the vig and the rounding, against all 36 dice in the
// come-out and in each point state. Which bets a roll decides, and in which order, are the roll's own
// steps (RollDecisions); what each decision pays comes from the table below.

constexpr int32_t BarNumber = 12;

// The layout: the amount on each bet.
Money AmountOn(int32_t bet) {
    if (IsLayBet(bet))
        return bet == 3 || bet == 4 || bet == 2 || bet == 5 ? 30_m : 40_m;
    if (IsDontComePoint(bet) || IsComePoint(bet) || IsComeOdds(bet))
        return 10_m;
    if (IsDontComeOdds(bet) || bet == bet::DontPassOdds)
        return 12_m;
    if (IsPlaceBet(bet))
        return 5_m;
    if (IsBuyBet(bet))
        return 20_m;
    switch (bet) {
        case bet::Field:
        case bet::FirstHardWay:
        case bet::FirstHardWay + 1:
        case bet::FirstHardWay + 2:
        case bet::FirstHardWay + 3:
        case bet::Seven:
        case bet::World:
        case bet::Over7:
        case bet::Under7:
            return 5_m;
        case bet::Big6:
        case bet::Big8:
            return 6_m;
        case bet::CAndE:
            return 2_m;
        case bet::Horn:
            return 4_m;
        case bet::Two:
        case bet::Three:
        case bet::Eleven:
        case bet::Twelve:
        case bet::Craps:
            return 1_m;
        default:
            return bet >= bet::FirstHop ? 1_m : 10_m;  // the line bets, Come and Don't Come
    }
}

// The vig held on a Lay or Buy bet of the layout: 5 % of what it would win (Lay) or of the bet (Buy),
// rounded to the $1 unit.
Money VigOn(int32_t bet) {
    return IsLayBet(bet) || IsBuyBet(bet) ? 1_m : Money();
}

struct Expected {
    Money Exact;
    Money Vig;
    Money Net;
};

// What a winning decision pays with the default payoffs, by point index 0..5 for the numbers 4..10.
Expected WinOf(int32_t bet, const SettleRoll& roll) {
    constexpr int64_t LayWins[] = {19, 19, 24, 24, 19, 19};       // 20 or 25 less $1 vig
    constexpr int64_t DontOddsWins[] = {6, 8, 10, 10, 8, 6};      // $12 at 1:2, 2:3, 5:6
    constexpr int64_t ComeOddsWins[] = {20, 15, 12, 12, 15, 20};  // $10 at 2:1, 3:2, 6:5
    constexpr int64_t PlaceWins[] = {9, 7, 5, 5, 7, 9};           // $5 at 9:5, 7:5, 7:6 (5.8333)
    constexpr int64_t BuyWins[] = {39, 29, 23, 23, 29, 39};       // 40, 30, 24 less $1 vig
    const int32_t total = roll.Total();
    const auto whole = [](int64_t amount) {
        return Expected{Money::Whole(amount), Money(), Money::Whole(amount)};
    };
    if (IsLayBet(bet))
        return {Money::Whole(LayWins[bet - 1]), 1_m, Money::Whole(LayWins[bet - 1])};
    if (IsDontComePoint(bet) || IsComePoint(bet))
        return whole(10);
    if (IsDontComeOdds(bet))
        return whole(DontOddsWins[bet - bet::FirstDontComeOdds]);
    if (IsComeOdds(bet))
        return whole(ComeOddsWins[bet - bet::FirstComeOdds]);
    if (IsPlaceBet(bet)) {
        const int32_t n = bet - bet::FirstPlace;
        return {n == 2 || n == 3 ? 5.8333_m : Money::Whole(PlaceWins[n]), Money(),
                Money::Whole(PlaceWins[n])};
    }
    if (IsBuyBet(bet))
        return {Money::Whole(BuyWins[bet - bet::FirstBuy]), 1_m, Money::Whole(BuyWins[bet - bet::FirstBuy])};
    switch (bet) {
        case bet::PassLineOdds:
            return whole(ComeOddsWins[PointIndex(roll.PreviousPoint)]);
        case bet::DontPassOdds:
            return whole(DontOddsWins[PointIndex(roll.PreviousPoint)]);
        case bet::Field:
            return total == 2 || total == 12 ? whole(10) : total >= 5 && total <= 8 ? whole(-5) : whole(5);
        case bet::Big6:
        case bet::Big8:
            return whole(6);
        case bet::FirstHardWay:
        case bet::FirstHardWay + 3:
            return whole(35);
        case bet::FirstHardWay + 1:
        case bet::FirstHardWay + 2:
            return whole(45);
        case bet::Two:
        case bet::Twelve:
            return whole(30);
        case bet::Three:
        case bet::Eleven:
            return whole(15);
        case bet::Seven:
            return whole(20);
        case bet::Craps:
            return whole(7);
        case bet::CAndE:
            return whole(total == 11 ? 14 : 6);
        case bet::Horn:
            return whole(total == 2 || total == 12 ? 27 : 12);
        case bet::World:
            return whole(total == 2 || total == 12 ? 26 : total == 7 ? 0 : 11);
        case bet::Over7:
        case bet::Under7:
            return whole(5);
        default:
            if (bet >= bet::FirstHop)
                return whole(roll.Die1 == roll.Die2 ? 30 : 15);
            return whole(10);  // Pass Line, Come, Don't Pass, Don't Come
    }
}

// A lost bet loses its amount, and a Lay or Buy bet its vig too (charged on every bet here).
Expected LossOf(int32_t bet) {
    const Money lost = -(AmountOn(bet) + VigOn(bet));
    return {lost, VigOn(bet), lost};
}

// The point after the roll.
int32_t PointAfter(int32_t point, int32_t total) {
    if (total == 7)
        return 0;
    if (point == 0)
        return total >= 4 && total <= 10 ? total : 0;
    return total == point ? 0 : point;
}

class SettleSweep : public ::testing::TestWithParam<int32_t> {};

TEST_P(SettleSweep, EveryDecisionPaysAsTheTableSaysAndMoneyIsKept) {
    const int32_t previousPoint = GetParam();
    const bool comeOut = previousPoint == 0;
    for (int32_t die1 = 1; die1 <= 6; ++die1) {
        for (int32_t die2 = 1; die2 <= 6; ++die2) {
            const SettleRoll roll{die1, die2, previousPoint};
            SCOPED_TRACE("dice " + std::to_string(die1) + "-" + std::to_string(die2));
            SettleTestGame t;
            GameState& state = t.State();
            BetsState& bets = t.Bets();
            state.AutoPlay.WinningBetsHandling = 2;  // the same bet stays unless it must come down
            state.AutoPlay.LosingBetsHandling = 1;   // a lost bet is taken down
            state.Settings.NoticeFlags = 0;  // the vig notices of placing and keeping bets are not looked at
            state.Roll.Point = previousPoint;
            if (!comeOut)
                SetLineOddsPayoffs(state.Payoffs, previousPoint);
            for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
                const bool lineOddsOrBox = bet == bet::PassLineOdds || bet == bet::DontPassOdds ||
                                           bet == bet::Come || bet == bet::DontCome;
                if (comeOut && lineOddsOrBox)
                    continue;
                if (IsLayBet(bet) || IsBuyBet(bet))
                    PlaceBet(t.Game, bet, AmountOn(bet));
                else
                    t.Put(bet, AmountOn(bet));
                ASSERT_EQ(bets.BetAmount[bet], AmountOn(bet)) << bet;
            }
            for (int32_t bet = 1; bet <= 6; ++bet) {
                ASSERT_EQ(bets.LayVigHeld[bet - 1], VigOn(bet)) << bet;
                ASSERT_EQ(bets.BuyVigHeld[bet - 1], VigOn(bet + 36)) << bet;
            }
            bets.BetAmountAtRoll = bets.BetAmount.All();
            if (!comeOut) {
                for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
                    bets.BetWorkingState[bet] = WorkingState::Working;
            }
            const BetsState before = bets;
            state.Roll.Point = PointAfter(previousPoint, roll.Total());

            // The bets as they should stand after the roll, and the money the decisions should move.
            std::array<Money, bet::TableSize> expectedAmount = before.BetAmount.All();
            Money expectedChange;
            const auto settleAndCheck = [&](int32_t decision, int32_t bet) {
                SCOPED_TRACE("bet " + std::to_string(bet) + " decision " + std::to_string(decision));
                const Money amount = bets.BetAmount[bet];
                const WorkingState working = bets.BetWorkingState[bet];
                ASSERT_FALSE(bets.MustTakeDown);
                const SettleResult result =
                    t.Settle(static_cast<Decision>(decision), bet, die1, die2, previousPoint);
                const bool isWorking = working == WorkingState::Working || working == WorkingState::CalledOn;
                if (amount.IsZero()) {
                    EXPECT_TRUE(result.Outcome == SettleOutcome::PhantomOnly ||
                                result.Outcome == SettleOutcome::Undecided);
                    return;
                }
                if (!isWorking) {
                    const bool odds = decision == 2 || decision == -2;
                    EXPECT_EQ(result.Outcome, odds ? SettleOutcome::Returned : SettleOutcome::Undecided);
                    EXPECT_EQ(result.Booked, Money());
                    // Returned odds of a Come bet stay only with Put bets allowed.
                    if (odds)
                        expectedAmount[bet] = Money();
                    return;
                }
                const bool wins = decision >= 1;
                Expected expected = wins ? WinOf(bet, roll) : LossOf(bet);
                if (bet == bet::Field && expected.Net < Money())
                    expected = LossOf(bet);
                EXPECT_EQ(result.Exact, expected.Exact);
                EXPECT_EQ(result.Vig, expected.Vig);
                EXPECT_EQ(result.Booked, expected.Net);
                EXPECT_EQ(result.Outcome, expected.Net < Money() ? SettleOutcome::Lost : SettleOutcome::Won);
                expectedChange += expected.Net;
                const bool comesDown = expected.Net < Money() || IsDontComePoint(bet) ||
                                       IsDontComeOdds(bet) || IsComePoint(bet) || bet == bet::PassLineOdds ||
                                       bet == bet::DontPassOdds ||
                                       ((bet == bet::Come || bet == bet::DontCome) && roll.Total() == 7) ||
                                       (IsComeOdds(bet) && expectedAmount[FlatBetOf(bet)].IsZero());
                expectedAmount[bet] = comesDown ? Money() : amount;
                EXPECT_EQ(bets.BetAmount[bet], expectedAmount[bet]);
            };
            const RollSteps& steps = RollDecisions(die1, die2, previousPoint, BarNumber);
            for (int32_t i = 0; i < steps.Count; ++i) {
                const RollStep& step = steps.Steps[i];
                if (step.Kind == RollStepKind::Move) {
                    expectedAmount[step.ToBet] += expectedAmount[step.Bet];
                    expectedAmount[step.Bet] = Money();
                    MoveBetToNumber(t.Game, step.Bet, step.ToBet);
                } else if (step.Kind == RollStepKind::Settle) {
                    settleAndCheck(step.Decision, step.Bet);
                }
            }
            // The hop bets that booked no phantom win on this roll lose.
            for (int32_t hop = bet::FirstHop; hop <= bet::LastBet; ++hop) {
                if (state.Stats.BetWonStat[0][hop][CountLastRoll].IsZero())
                    settleAndCheck(-1, hop);
            }

            // Money is kept: the bankroll moved by exactly the payoffs less the lost wagers and the vig,
            // and the table holds what the handling left on it (and the vig of what stays).
            const Money bankrollChange = bets.BetAmount[bet::Bankroll] - before.BetAmount[bet::Bankroll];
            EXPECT_EQ(bankrollChange, expectedChange);
            Money onTable;
            for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
                EXPECT_EQ(bets.BetAmount[bet], expectedAmount[bet]) << "bet " << bet;
                onTable += bets.BetAmount[bet];
                if (IsLayBet(bet) || IsBuyBet(bet)) {
                    const Money held = IsLayBet(bet) ? bets.LayVigHeld[bet - 1] : bets.BuyVigHeld[bet - 37];
                    EXPECT_EQ(held, bets.BetAmount[bet].IsZero() ? Money() : VigOn(bet)) << "bet " << bet;
                    onTable += held;
                }
            }
            EXPECT_EQ(bets.TotalBet, onTable);
            const Money freeBefore = before.BetAmount[bet::Bankroll] - before.TotalBet;
            const Money freeAfter = bets.BetAmount[bet::Bankroll] - bets.TotalBet;
            EXPECT_EQ((freeAfter - freeBefore) + (bets.TotalBet - before.TotalBet), expectedChange);
            EXPECT_EQ(t.Boxes(), 0u);
        }
    }
}

// The roll's steps agree with the outcome of each bet as its odds are figured, which states the
// table's rules apart from the roll: every bet but the line bets is won, lost or left alone on each of
// the 36 dice alike, and settled at most once.
TEST_P(SettleSweep, TheRollDecidesEachBetAsItsOddsAreFigured) {
    const int32_t previousPoint = GetParam();
    const PayoffTables payoffs = DefaultPayoffTables();
    const GameSettings settings{.BarNumber = BarNumber};
    for (int32_t die1 = 1; die1 <= 6; ++die1) {
        for (int32_t die2 = 1; die2 <= 6; ++die2) {
            const SettleRoll roll{die1, die2, previousPoint};
            std::array<int32_t, bet::LastBet + 1> decision{};
            const RollSteps& steps = RollDecisions(die1, die2, previousPoint, BarNumber);
            for (int32_t i = 0; i < steps.Count; ++i) {
                const RollStep& step = steps.Steps[i];
                if (step.Kind != RollStepKind::Settle)
                    continue;
                EXPECT_EQ(decision[step.Bet], 0) << "bet " << int(step.Bet) << " settled twice";
                decision[step.Bet] = step.Decision;
            }
            for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
                if (bet == bet::PassLine || bet == bet::PassLineOdds || bet == bet::DontPass ||
                    bet == bet::DontPassOdds)
                    continue;
                // The hop bets that do not win lose; the Field and World win or lose by their payoff.
                const int32_t decided = bet >= bet::FirstHop && decision[bet] == 0 ? -1 : decision[bet];
                const Money net = decided >= 1 ? WinOf(bet, roll).Net : Money::Whole(decided);
                const double figured = FigureOutcomeCells(bet, payoffs, settings)[OutcomeCellOf(die1, die2)];
                EXPECT_EQ((net > Money()) - (net < Money()), (figured > 0) - (figured < 0))
                    << "bet " << bet << ", dice " << die1 << "-" << die2 << ", point " << previousPoint;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Settle, SettleSweep, ::testing::Values(0, 4, 5, 6, 8, 9, 10),
                         [](const auto& info) { return "Point" + std::to_string(info.param); });

}  // namespace
}  // namespace rv::testing
