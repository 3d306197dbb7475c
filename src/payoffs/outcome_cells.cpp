#include "payoffs/outcome_cells.h"

#include <algorithm>
#include <cassert>

#include "vocab/bet_numbers.h"

namespace rv {
namespace {

constexpr std::array<int32_t, 6> PointNumbers = {4, 5, 6, 8, 9, 10};

// The two dice of each hop bet, 67..83.
constexpr std::array<std::array<int8_t, 2>, 17> HopDice = {{
    {1, 3},
    {1, 4},
    {1, 5},
    {1, 6},
    {2, 2},
    {2, 3},
    {2, 4},
    {2, 5},
    {2, 6},
    {3, 3},
    {3, 4},
    {3, 5},
    {3, 6},
    {4, 4},
    {4, 5},
    {4, 6},
    {5, 5},
}};

double NetWinRatio(const Payoff& payoff) {
    return Ratio(payoff.Win, payoff.Wager);
}

// 1 / divisor, refusing the 0 that an outlay of nothing would give.
double Reciprocal(double divisor) {
    if (divisor == 0.0)
        throw TrappedError(ErrorCode::DivisionByZero);
    return 1.0 / divisor;
}

void SetTotal(OutcomeCells& cells, int32_t total, double result) {
    for (int32_t die1 = 1; die1 <= 6; ++die1) {
        const int32_t die2 = total - die1;
        if (die2 >= 1 && die2 <= 6)
            cells[OutcomeCellOf(die1, die2)] = result;
    }
}

// Both orders of a pair of dice (one cell for a double).
void SetPair(OutcomeCells& cells, int32_t die1, int32_t die2, double result) {
    cells[OutcomeCellOf(die1, die2)] = result;
    cells[OutcomeCellOf(die2, die1)] = result;
}

// A Lay bet's win per unit of its outlay. With the vig paid up front the outlay is the wager plus
// the vig on the amount to be won, and all of it is at risk. As at the table, a win pays at most
// itself in vig, so a rate above 100% makes the win come out even, never a loss.
double LayWinResult(const Payoff& payoff, const GameSettings& settings) {
    const double ratio = NetWinRatio(payoff);
    if (payoff.Win <= Money())
        return ratio;
    const double vig = settings.LayVigRate.ToDouble() * ratio;
    if (settings.LayVigAllBetsOn) {
        const double share = Reciprocal(1.0 + vig);
        return vig > ratio ? 0.0 : share * ratio - (1.0 - share);
    }
    return std::max(ratio - vig, 0.0);
}

// A Buy bet's win per unit: the vig is a share of the wager, paid up front or taken from the win, and
// at most the win, as above (a payoff below the rate comes out even).
double BuyWinResult(const Payoff& payoff, const GameSettings& settings) {
    const double ratio = NetWinRatio(payoff);
    if (payoff.Win <= Money())
        return ratio;
    if (settings.BuyVigAllBetsOn) {
        const double share = Reciprocal((1_m + settings.BuyVigRate).ToDouble());
        return settings.BuyVigRate.ToDouble() > ratio ? 0.0 : share * ratio - (1.0 - share);
    }
    return std::max((Money::FromDouble(ratio) - settings.BuyVigRate).ToDouble(), 0.0);
}

// A split bet's share of the single bet one of its parts covers: that part wins at the single bet's
// ratio, the other parts are lost.
double SplitPartResult(const Payoff& single, int32_t parts) {
    const double share = 1.0 / parts;
    return NetWinRatio(single) * share - (1.0 - share);
}

void FillOneRollBet(OutcomeCells& cells, int32_t bet, const PayoffTables& payoffs) {
    cells.fill(-1.0);
    const auto& rows = payoffs.BetPayoff;
    switch (bet) {
        case bet::Two:
            SetTotal(cells, 2, NetWinRatio(rows[bet]));
            return;
        case bet::Three:
            SetTotal(cells, 3, NetWinRatio(rows[bet]));
            return;
        case bet::Seven:
            SetTotal(cells, 7, NetWinRatio(rows[bet]));
            return;
        case bet::Eleven:
            SetTotal(cells, 11, NetWinRatio(rows[bet]));
            return;
        case bet::Twelve:
            SetTotal(cells, 12, NetWinRatio(rows[bet]));
            return;
        case bet::Craps:
            for (int32_t total : {2, 3, 12})
                SetTotal(cells, total, NetWinRatio(rows[bet]));
            return;
        case bet::CAndE: {
            const double craps = SplitPartResult(rows[bet::Craps], 2);
            for (int32_t total : {2, 3, 12})
                SetTotal(cells, total, craps);
            SetTotal(cells, 11, SplitPartResult(rows[bet::Eleven], 2));
            return;
        }
        case bet::Horn:
        case bet::World: {
            const int32_t parts = bet == bet::Horn ? 4 : 5;
            SetTotal(cells, 2, SplitPartResult(rows[bet::Two], parts));
            SetTotal(cells, 3, SplitPartResult(rows[bet::Three], parts));
            SetTotal(cells, 11, SplitPartResult(rows[bet::Eleven], parts));
            SetTotal(cells, 12, SplitPartResult(rows[bet::Twelve], parts));
            if (bet == bet::World)
                SetTotal(cells, 7, SplitPartResult(rows[bet::Seven], parts));
            return;
        }
        case bet::Over7:
            for (int32_t total = 8; total <= 12; ++total)
                SetTotal(cells, total, NetWinRatio(rows[bet]));
            return;
        case bet::Under7:
            for (int32_t total = 2; total <= 6; ++total)
                SetTotal(cells, total, NetWinRatio(rows[bet]));
            return;
        default: {
            assert(bet >= bet::FirstHop && bet <= bet::LastBet);
            const auto& dice = HopDice[bet - bet::FirstHop];
            SetPair(cells, dice[0], dice[1], NetWinRatio(rows[bet]));
            return;
        }
    }
}

}  // namespace

OutcomeCells FigureOutcomeCells(int32_t bet, const PayoffTables& payoffs, const GameSettings& settings) {
    assert(bet >= 1 && bet < BetPayoffRows);
    assert(bet != bet::PassLine && bet != bet::PassLineOdds && bet != bet::DontPass &&
           bet != bet::DontPassOdds);
    OutcomeCells cells{};
    const Payoff& own = payoffs.BetPayoff[bet];

    if (bet < bet::FirstComePoint) {
        // Lay, Don't Come point and Don't Come odds bets lose on their number and win on a seven.
        const int32_t number = PointNumbers[(bet - 1) % 6];
        SetTotal(cells, number, -1.0);
        SetTotal(cells, 7, IsLayBet(bet) ? LayWinResult(own, settings) : NetWinRatio(own));
        return cells;
    }
    if (bet < bet::PassLine || bet == bet::Big6 || bet == bet::Big8) {
        // Come point, Come odds, Place, Buy, Big 6 and Big 8 win on their number and lose on a seven.
        const int32_t number = bet == bet::Big6 ? 6 : (bet == bet::Big8 ? 8 : PointNumbers[(bet - 1) % 6]);
        SetTotal(cells, number, IsBuyBet(bet) ? BuyWinResult(own, settings) : NetWinRatio(own));
        SetTotal(cells, 7, -1.0);
        return cells;
    }
    if (bet >= bet::FirstHardWay && bet < bet::FirstHardWay + 4) {
        const int32_t half = 2 + (bet - bet::FirstHardWay);
        SetTotal(cells, 2 * half, -1.0);
        SetTotal(cells, 7, -1.0);
        cells[OutcomeCellOf(half, half)] = NetWinRatio(own);
        return cells;
    }
    if (bet >= bet::Two && bet <= bet::LastBet) {
        FillOneRollBet(cells, bet, payoffs);
        return cells;
    }

    switch (bet) {
        case bet::Come:
            // Only the first roll: a point number moves the bet to its Come point bet, figured there.
            SetTotal(cells, 7, NetWinRatio(own));
            SetTotal(cells, 11, NetWinRatio(own));
            for (int32_t total : {2, 3, 12})
                SetTotal(cells, total, -1.0);
            break;
        case bet::DontCome: {
            const double win = NetWinRatio(own);
            SetTotal(cells, 7, -1.0);
            SetTotal(cells, 11, -1.0);
            SetTotal(cells, 3, win);
            // The barred total pushes.
            if (settings.BarNumber != 2)
                SetTotal(cells, 2, win);
            if (settings.BarNumber != 12)
                SetTotal(cells, 12, win);
            break;
        }
        case bet::Field:
            for (int32_t die1 = 1; die1 <= 6; ++die1) {
                for (int32_t die2 = 1; die2 <= 6; ++die2)
                    cells[OutcomeCellOf(die1, die2)] =
                        NetWinRatio(payoffs.FieldPayoff[FieldCombinationOf(die1, die2)]);
            }
            break;
        default:
            // Rows 84..100 belong to no bet: no roll decides them.
            break;
    }
    return cells;
}

}  // namespace rv
