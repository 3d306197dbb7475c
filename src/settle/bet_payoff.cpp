#include "settle/bet_payoff.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

// Integers of magnitude below 2^53 are exact in double precision.
constexpr int64_t ExactDoubleBound = int64_t{1} << 53;
// Quotients in units below 2^48 come through six roundings of double precision unmoved.
constexpr int64_t ExactQuotientBound = int64_t{1} << 48;

// C and E, Horn and World pay only the part on the winning number and lose the rest.
int32_t PartsOf(int32_t bet) {
    return bet == bet::CAndE ? 2 : bet == bet::Horn ? 4 : bet == bet::World ? 5 : 0;
}

// The vig a decided wager pays, kept in the figure: a win pays at most the win itself, so that a bet
// too small for the vig's one-unit minimum (a $1 Lay that wins $0.50) comes out even instead of
// losing; a loss pays all of it.
Money CappedByTheWin(BetPayoffFigure& figure, bool wins) {
    if (wins && figure.Vig > figure.Exact) [[unlikely]]
        figure.Vig = std::max(figure.Exact, Money());
    return figure.Vig;
}

}  // namespace

Money TimesAmount(Money amount, Money factor) {
    // Nearly every factor (a payoff's Win, a chip value) is whole, and then the exact product needs no
    // rounding division.
    return factor.IsWhole() ? amount * factor.FloorWhole() : amount * factor;
}

Money AtRatioInDoubles(Money amount, const Payoff& ratio) {
    return Money::FromDouble(TimesAmount(amount, ratio.Win).ToDouble() / ratio.Wager.ToDouble());
}

Money AtRatio(Money amount, const Payoff& ratio) {
    // In units the payoff is product x Scale / wager. The double route rounds six times (the two
    // conversions to double, the two divisions by the scale, the quotient and the product by the
    // scale), each within 2^-53 of the value, so when the exact quotient is a whole number of units
    // below 2^48 it lands less than a quarter unit away and is rounded back to exactly that number.
    // Then the integer quotient is the double route's result; any other quotient takes that route.
    const Money product = TimesAmount(amount, ratio.Win);
    const int64_t units = product.Units();
    const int64_t wager = ratio.Wager.Units();
    if (wager == Money::Scale) {
        // A wager of 1 (every loss, every ratio to 1) leaves the product as the quotient, with no
        // division, which is slow on this path that every settlement takes.
        if (units < ExactQuotientBound && units > -ExactQuotientBound)
            return product;
    } else if (int64_t scaled;
               wager > 0 && !__builtin_mul_overflow(units, Money::Scale, &scaled) && scaled % wager == 0) {
        const int64_t quotient = scaled / wager;
        if (quotient < ExactQuotientBound && quotient > -ExactQuotientBound)
            return Money::FromUnits(quotient);
    }
    return Money::FromDouble(product.ToDouble() / ratio.Wager.ToDouble());
}

Money WholeUnitsInDoubles(Money exact, Money unit) {
    return unit * Money::FromDouble(Ratio(exact, unit)).FloorWhole();
}

Money WholeUnits(Money exact, Money unit) {
    // An amount that is already a whole number of units, both below 2^53, converts to double exactly
    // and divides to exactly that number of units, which times the scale is still exact below 2^53:
    // the double route gives the amount back unchanged.
    const int64_t units = exact.Units();
    const int64_t step = unit.Units();
    if (units >= ExactDoubleBound || units <= -ExactDoubleBound)
        return WholeUnitsInDoubles(exact, unit);
    // The usual unit of $1 is a constant divisor, which needs no division instruction.
    if (step == Money::Scale) {
        if (units % Money::Scale == 0)
            return exact;
    } else if (step > 0 && units % step == 0) {
        const int64_t count = units / step;
        if (count < ExactDoubleBound / Money::Scale && count > -ExactDoubleBound / Money::Scale)
            return exact;
    }
    return WholeUnitsInDoubles(exact, unit);
}

const Payoff& PayingRow(const GameState& state, int32_t bet, int32_t decision, const SettleRoll& roll) {
    const auto& rows = state.Payoffs.BetPayoff;
    if (bet == bet::Field)
        return state.Payoffs.FieldPayoff[FieldCombinationOf(roll.Die1, roll.Die2)];
    if (decision >= 1) {
        const int32_t row = WinningRowOf(bet, roll.PreviousPoint, roll.Total());
        if (row != 0)
            return rows[row];
    }
    return rows[bet];
}

BetPayoffFigure ComputeBetPayoff(const GameState& state, WagerKind kind, int32_t bet, int32_t decision,
                                 Money amount, const SettleRoll& roll) {
    assert(IsBet(bet));
    const GameSettings& settings = state.Settings;
    const auto& rows = state.Payoffs.BetPayoff;
    const bool phantom = kind == WagerKind::Phantom;
    const bool wins = decision >= 1;
    BetPayoffFigure figure;

    // Steps 1 and 2: a win at the bet's own ratio; a loss loses the amount.
    figure.WorkingRow = wins ? rows[bet] : Payoff{-1_m, rows[bet].IsTo, 1_m};
    figure.Exact = AtRatio(amount, figure.WorkingRow);

    // Steps 3 and 4: the vig of a winning Lay or Buy bet, and of any one in charge-all mode.
    if (IsLayBet(bet) && (figure.Exact > Money() || settings.LayVigAllBetsOn)) {
        figure.Vig = phantom ? Money::FromDouble(settings.LayVigRate.ToDouble() * rows[bet].Win.ToDouble() /
                                                 rows[bet].Wager.ToDouble())
                             : state.Bets.LayVigHeld[bet - bet::FirstLay];
        figure.Exact -= CappedByTheWin(figure, wins);
    } else if (IsBuyBet(bet) && (figure.Exact > Money() || settings.BuyVigAllBetsOn)) {
        figure.Vig = phantom ? settings.BuyVigRate : state.Bets.BuyVigHeld[bet - bet::FirstBuy];
        figure.Exact -= CappedByTheWin(figure, wins);
    }

    // Step 5: the line bets are paid at the Come and Don't Come ratios of the point, C and E, Horn
    // and World at the ratio of the one-roll bet on the winning number.
    if (wins) {
        const int32_t row = WinningRowOf(bet, roll.PreviousPoint, roll.Total());
        if (row != 0) {
            figure.WorkingRow = rows[row];
            const int32_t parts = PartsOf(bet);
            if (parts == 0) {
                figure.Exact = AtRatio(amount, figure.WorkingRow);
            } else {
                const double a = amount.ToDouble();
                const double win = figure.WorkingRow.Win.ToDouble();
                const double wager = figure.WorkingRow.Wager.ToDouble();
                figure.Exact = Money::FromDouble(win * (a / parts) / wager - ((parts - 1) * a) / parts);
            }
        }
    }

    // Step 6: the Field table alone decides the Field.
    if (bet == bet::Field) {
        figure.WorkingRow = state.Payoffs.FieldPayoff[FieldCombinationOf(roll.Die1, roll.Die2)];
        figure.Exact = AtRatio(amount, figure.WorkingRow);
    }

    // Step 7: whole betting units, rounding down.
    figure.Net = WholeUnits(figure.Exact, state.Bets.BetAmount[bet::BettingUnit]);
    return figure;
}

Money FindPressUnit(const GameState& state, int32_t bet) {
    const auto& amounts = state.Bets.BetAmount;
    const Money amount = amounts[bet];
    const Money wager = state.Payoffs.BetPayoff[bet].Wager;
    Money unit;
    for (int32_t chip = bet::LastChipValue; chip >= bet::BettingUnit; --chip) {
        unit = TimesAmount(amounts[chip], wager);
        if (unit >= amount || unit <= Money())
            continue;
        const double times = Ratio(amount, unit);
        if (times == std::floor(times))
            return unit;
    }
    return unit;
}

}  // namespace rv
