#include "settle/bet_limits.h"

#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "common/int128.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

// Floor division of integers of either sign.
template <typename Integer>
Integer FloorDivideIn(Integer numerator, Integer divisor) {
    Integer quotient = numerator / divisor;
    if ((numerator % divisor != 0) && ((numerator < 0) != (divisor < 0)))
        --quotient;
    return quotient;
}

// Amounts and units fit 64 bits, where a division costs a fraction of a 128-bit one (a library
// call); the result is the same. A positive divisor keeps the 64-bit quotient from overflowing.
Int128 FloorDivide(Int128 numerator, Int128 divisor) {
    constexpr Int128 High = std::numeric_limits<int64_t>::max();
    constexpr Int128 Low = std::numeric_limits<int64_t>::min();
    if (numerator <= High && numerator >= Low && divisor > 0 && divisor <= High)
        return FloorDivideIn<int64_t>(static_cast<int64_t>(numerator), static_cast<int64_t>(divisor));
    return FloorDivideIn<Int128>(numerator, divisor);
}

Money UnitsToMoney(Int128 units) {
    if (units > Money::Max().Units())
        return Money::Max();
    if (units < Money::Min().Units())
        return Money::Min();
    return Money::FromUnits(static_cast<int64_t>(units));
}

Money RoundVig(Money vig, Money unit, VigRounding rounding, Money amount) {
    const Int128 step = unit.Units();
    // A unit of one dollar, nearly every table's, divides by a constant: a multiplication.
    const Int128 whole = unit.Units() == Money::Scale ? FloorDivideIn<int64_t>(vig.Units(), Money::Scale)
                                                      : FloorDivide(vig.Units(), step);
    const Int128 remainder = static_cast<Int128>(vig.Units()) - whole * step;
    Money rounded;
    switch (rounding) {
        case VigRounding::Down:
            rounded = UnitsToMoney(whole * step);
            break;
        case VigRounding::Up:
            rounded = remainder == 0 ? vig : UnitsToMoney((whole + 1) * step);
            break;
        default:
            // An exact half goes down.
            rounded = UnitsToMoney((remainder * 2 > step ? whole + 1 : whole) * step);
            break;
    }
    if (rounded < unit && amount > Money())
        rounded = unit;
    return rounded;
}

// The ratio of a payoff row as Money, or nothing when the row cannot be divided by.
bool RowRatio(const Payoff& row, Money& ratio) {
    if (row.Wager <= Money())
        return false;
    ratio = Money::FromDouble(Ratio(row.Win, row.Wager));
    return true;
}

// The limit of a bet that may win at most `limit` at `ratio` to one; nothing when the ratio is not
// positive (a payoff that wins nothing is not held back by the payoff limit).
bool LimitByPayoff(Money limit, double ratio, Money& maximum) {
    if (!(ratio > 0))
        return false;
    maximum = Money::FromDouble(limit.ToDouble() / ratio);
    return true;
}

// The largest of the ratios of the rows; a later ratio replaces the kept one only when larger.
Money LargestRatio(const PayoffTables& payoffs, std::initializer_list<int32_t> rows) {
    Money largest;
    bool first = true;
    for (int32_t row : rows) {
        Money ratio;
        if (!RowRatio(payoffs.BetPayoff[row], ratio))
            continue;
        if (first || ratio > largest)
            largest = ratio;
        first = false;
    }
    return largest;
}

template <typename Integer>
Integer Gcd(Integer a, Integer b) {
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const Integer next = a % b;
        a = b;
        b = next;
    }
    return a;
}

// The inverse of a modulo m, for a and m without a common factor.
template <typename Integer>
Integer ModularInverse(Integer a, Integer m) {
    Integer oldR = a, r = m, oldS = 1, s = 0;
    while (r != 0) {
        const Integer q = oldR / r;
        Integer next = oldR - q * r;
        oldR = r;
        r = next;
        next = oldS - q * s;
        oldS = s;
        s = next;
    }
    Integer inverse = oldS % m;
    return inverse < 0 ? inverse + m : inverse;
}

// The steps of the unit from the start to the first whole-chip amount: the solution of
// a x j = b (mod modulus), with 0 <= a, b < modulus; false when there is none.
template <typename Integer>
bool CongruenceSteps(Integer a, Integer b, Integer modulus, Int128& steps) {
    const Integer divisor = Gcd(a, modulus);
    if (divisor == 0)
        return false;
    if (b % divisor != 0)
        return false;
    const Integer reduced = modulus / divisor;
    steps = 0;
    if (reduced > 1) {
        const Integer factor = (b / divisor) % reduced;
        const Integer inverse = ModularInverse<Integer>(a / divisor % reduced, reduced);
        // Below 2^31 each, their product cannot overflow.
        if (reduced <= (Integer(1) << 31))
            steps = factor * inverse % reduced;
        else
            steps = static_cast<Int128>(factor) * inverse % reduced;
    }
    return true;
}

// The first amount from `start` upward in steps of the unit whose other side of the bet,
// amount / p4 x p3, is a whole number of chips `chip`; false when there is none. Worked as a linear
// congruence on ten-thousandths, so the answer comes at once however many steps it lies away.
bool FirstWholeChipAmount(Money start, Money unit, Money p3, Money p4, Money chip, Money& found) {
    if (p4 <= Money() || chip <= Money() || unit <= Money())
        return false;
    // (start + j x unit) x p3 / (p4 x chip) whole  <=>  j x unit x p3 = -start x p3  (mod p4 x chip).
    const Int128 modulus = static_cast<Int128>(p4.Units()) * chip.Units();
    Int128 a = static_cast<Int128>(unit.Units()) * p3.Units() % modulus;
    Int128 b = -(static_cast<Int128>(start.Units()) * p3.Units()) % modulus;
    if (a < 0)
        a += modulus;
    if (b < 0)
        b += modulus;
    // Everyday payoffs and chips give a modulus far inside 64 bits, where the Euclidean steps are
    // plain divisions instead of 128-bit library calls; the answer is the same.
    Int128 steps = 0;
    const bool solved = modulus < (Int128(1) << 62)
                            ? CongruenceSteps<int64_t>(static_cast<int64_t>(a), static_cast<int64_t>(b),
                                                       static_cast<int64_t>(modulus), steps)
                            : CongruenceSteps<Int128>(a, b, modulus, steps);
    if (!solved)
        return false;
    found = UnitsToMoney(static_cast<Int128>(start.Units()) + steps * unit.Units());
    return true;
}

Money ColorPushMaximum(const BetsState& bets, Money flat, Money c, Money total, Money unit, Money p3,
                       Money p4) {
    // Each chip value from the largest down proposes the first amount from c on whose other side is
    // a whole number of those chips. The larger chips are taken only below T and only for flat bets
    // that are whole numbers of the fixed steps 100, 25 and 5.
    static constexpr std::array<int64_t, 3> FlatSteps = {100, 25, 5};
    for (int32_t slot = bet::LastChipValue; slot > bet::BettingUnit; --slot) {
        const Money chip = bets.BetAmount[slot];
        if (chip <= Money() || flat.Units() / chip.Units() <= 1)
            continue;
        Money candidate;
        if (!FirstWholeChipAmount(c, unit, p3, p4, chip, candidate))
            continue;
        if (!(c < candidate && candidate < total))
            continue;
        const int32_t index = bet::LastChipValue - slot;
        if (index < 3 && flat.Units() % (FlatSteps[index] * Money::Scale) != 0)
            continue;
        return candidate;
    }
    const Money chip = bets.BetAmount[bet::BettingUnit];
    Money candidate = c;
    // The smallest chip's search may find nothing (chip values or payoffs that are not whole numbers);
    // the odds then stay at c.
    if (flat.Units() / chip.Units() > 1 && !FirstWholeChipAmount(c, unit, p3, p4, chip, candidate))
        candidate = c;
    return candidate;
}

}  // namespace

Money FloorToUnit(Money amount, Money unit) {
    assert(unit > Money());
    // Amounts and units are 64-bit, and so is the floor of their quotient; only a product that leaves
    // 64 bits needs the wide figure and its clamping. Placing a bet floors several amounts.
    const int64_t quotient = FloorDivideIn<int64_t>(amount.Units(), unit.Units());
    int64_t units;
    if (!__builtin_mul_overflow(quotient, unit.Units(), &units))
        return Money::FromUnits(units);
    return UnitsToMoney(static_cast<Int128>(quotient) * unit.Units());
}

Money ComputeBuyVig(const GameSettings& settings, Money unit, int32_t bet, Money amount) {
    if (settings.BuyVigRate.IsZero() || !IsBuyBet(bet))
        return Money();
    return RoundVig(amount * settings.BuyVigRate, unit, settings.BuyVigRounding, amount);
}

Money ComputeLayVig(const GameSettings& settings, const PayoffTables& payoffs, Money unit, int32_t bet,
                    Money amount) {
    if (settings.LayVigRate.IsZero() || !IsLayBet(bet))
        return Money();
    const Payoff& row = payoffs.BetPayoff[bet];
    if (row.Wager <= Money())
        return Money();
    const double wins = Ratio(amount * row.Win, row.Wager);
    const Money vig = Money::FromDouble(settings.LayVigRate.ToDouble() * wins);
    if (vig < Money())
        return Money();
    return RoundVig(vig, unit, settings.LayVigRounding, amount);
}

Money ComputeMaxOdds(GameState& state, int32_t oddsBet, int32_t flatBet, Money p3, Money p4) {
    const GameSettings& settings = state.Settings;
    BetsState& bets = state.Bets;
    const Money unit = BettingUnit(bets);

    // 1. The multiple.
    ChooseOddsMultiple(state, oddsBet);
    const Money multiple = bets.OddsMultipleInUse;

    // 2. The flat bet, the plain multiple c, the bound T and the payable step b.
    const Money flat = bets.BetAmount[flatBet];
    const Money c = multiple * flat;
    const Money total = (multiple + 1_m) * flat;
    const Money step = unit * p4;
    Money maximum = c;

    // 3. The method; auto-select picks one from the multiple, and skips the push for a multiple that
    // is not whole.
    int32_t method = static_cast<int32_t>(settings.OddsCalcMethod);
    bool skip = false;
    if (method == 0) {
        if (!multiple.IsWhole())
            skip = true;
        else if (multiple == 1_m)
            method = 4;
        else if (multiple == 2_m)
            method = 3;
        else if (multiple == 3_m)
            method = 5;
        else if (multiple > 3_m)
            method = 3;
    }

    // 4. The push toward amounts that pay in whole chips.
    if (!skip) {
        switch (method) {
            case 1:
                maximum = c;
                break;
            case 2:
                if (step > Money()) {
                    maximum = FloorToUnit(c, step);
                    if (maximum < c && maximum + step < total)
                        maximum += step;
                }
                if (maximum.IsZero())
                    maximum = c;
                break;
            case 3:
                maximum = ColorPushMaximum(bets, flat, c, total, unit, p3, p4);
                break;
            case 4:
            case 5:
                if (p4 <= Money())
                    break;
                for (int32_t slot = bet::BettingUnit; slot <= bet::LastChipValue; ++slot) {
                    const Money chip = bets.BetAmount[slot];
                    if (chip <= Money())
                        continue;
                    const int64_t count = (method == 4 ? c : flat).Units() / chip.Units();
                    Money single = RoundUpToUnit(Money::Whole(count), p4) * chip;
                    if (method == 5)
                        single = single * multiple;
                    if (single > maximum)
                        maximum = single;
                }
                break;
            default:
                maximum = Money();
                break;
        }
    }

    // 5. The cap, and a whole number of units.
    const Money cap = FloorToUnit(settings.MaxOddsBet, unit);
    if (maximum > cap)
        maximum = cap;
    return FloorToUnit(maximum, unit);
}

Money ComputeMaxBet(GameState& state, int32_t bet) {
    const GameSettings& settings = state.Settings;
    const PayoffTables& payoffs = state.Payoffs;
    const Money unit = BettingUnit(state.Bets);
    Money maximum = FloorToUnit(settings.MaximumBet, unit);
    const Payoff& row = payoffs.BetPayoff[bet >= 0 && bet < BetPayoffRows ? bet : 0];

    // A bet split into parts wins at most the largest part's payoff less the parts that lose.
    auto splitLimit = [&](std::initializer_list<int32_t> rows, double parts) {
        const Money ratio = LargestRatio(payoffs, rows);
        const Money perUnit = Money::FromDouble(ratio.ToDouble() / parts - (parts - 1) / parts);
        LimitByPayoff(settings.MaxPropBetPayoff, perUnit.ToDouble(), maximum);
    };

    if (bet == bet::Horn) {
        splitLimit({bet::Two, bet::Three, bet::Eleven, bet::Twelve}, 4);
    } else if (bet == bet::World) {
        splitLimit({bet::Two, bet::Three, bet::Eleven, bet::Twelve, bet::Seven}, 5);
    } else if (bet == bet::CAndE) {
        splitLimit({bet::Craps, bet::Eleven}, 2);
    } else if (IsLayBet(bet)) {
        // The lay whose win is at most the maximum bet.
        if (row.Win > Money())
            maximum = Money::FromDouble(Ratio(maximum * row.Wager, row.Win));
    } else if (IsDontOdds(bet)) {
        const Money wins = ComputeMaxOdds(state, bet, FlatBetOf(bet), row.Wager, row.Win);
        maximum = row.Win > Money() ? Money::FromDouble(Ratio(wins * row.Wager, row.Win)) : Money();
    } else if (IsDoOdds(bet)) {
        maximum = ComputeMaxOdds(state, bet, FlatBetOf(bet), row.Win, row.Wager);
    } else if ((bet >= bet::FirstHardWay && bet <= bet::Craps) ||
               (bet >= bet::Over7 && bet <= bet::LastBet)) {
        if (row.Wager > Money())
            LimitByPayoff(settings.MaxPropBetPayoff, Ratio(row.Win, row.Wager), maximum);
    }
    return FloorToUnit(maximum, unit);
}

}  // namespace rv
