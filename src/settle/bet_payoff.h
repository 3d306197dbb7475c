#pragma once

#include <cstdint>

#include "common/money.h"
#include "vocab/bet_numbers.h"
#include "vocab/payoff_tables.h"
#include "vocab/stats_state.h"

namespace rv {

struct GameState;

// What a roll means for one bet.
enum class Decision : int32_t { OddsLose = -2, Lose = -1, Win = 1, OddsWin = 2 };

// The dice of the roll being settled and the point it was thrown under (0 on a come-out roll).
struct SettleRoll {
    int32_t Die1 = 1;
    int32_t Die2 = 1;
    int32_t PreviousPoint = 0;

    int32_t Total() const { return Die1 + Die2; }
};

// The payoff of a decided wager: the ratio it is paid at (a plain loss is -1 to 1), the exact payoff
// after vig, the vig taken, and the net in whole betting units that the bankroll changes by (a win is
// cut down, a loss that is no whole number of units grows to the next unit).
struct BetPayoffFigure {
    Payoff WorkingRow;
    Money Exact;
    Money Vig;
    Money Net;
};

// Whether the bet is paid at a row the dice or the point choose rather than at its own row alone: the
// line bets and their odds, the Field, C and E, Horn and World.
constexpr bool PayoffFollowsRoll(int32_t bet) {
    switch (bet) {
        case bet::PassLine:
        case bet::PassLineOdds:
        case bet::DontPass:
        case bet::DontPassOdds:
        case bet::Field:
        case bet::CAndE:
        case bet::Horn:
        case bet::World:
            return true;
        default:
            return false;
    }
}

// The payoff of an amount on the bet for the decision (1 or more wins, below 1 loses). The phantom
// kind figures the vig of a $1 wager from the rates; the actual kind takes the vig held on the bet.
// A win never pays more vig than it wins, so a winning Lay or Buy bet never comes out below even.
BetPayoffFigure ComputeBetPayoff(const GameState& state, WagerKind kind, int32_t bet, int32_t decision,
                                 Money amount, const SettleRoll& roll);

// The row a winning line bet, C and E, Horn or World is paid at; 0 when it is paid at its own row.
constexpr int32_t WinningRowOf(int32_t bet, int32_t point, int32_t total) {
    const int32_t index = IsPointNumber(point) ? PointIndex(point) : -1;
    switch (bet) {
        case bet::PassLine:
            return point == 0 ? bet::Come : bet::FirstComePoint + index;
        case bet::PassLineOdds:
            return point == 0 ? 0 : bet::FirstComeOdds + index;
        case bet::DontPass:
            return point == 0 ? bet::DontCome : bet::FirstDontComePoint + index;
        case bet::DontPassOdds:
            return point == 0 ? 0 : bet::FirstDontComeOdds + index;
        case bet::CAndE:
            return total == 11 ? bet::Eleven : bet::Craps;
        case bet::Horn:
            return total == 2 ? bet::Two : total == 3 ? bet::Three : total == 11 ? bet::Eleven : bet::Twelve;
        case bet::World:
            return total == 2    ? bet::Two
                   : total == 3  ? bet::Three
                   : total == 7  ? bet::Seven
                   : total == 11 ? bet::Eleven
                                 : bet::Twelve;
        default:
            return 0;
    }
}

// The row besides the bet's own that the payoff of a decision of the bet is figured at: the Field row
// of the dice for the Field, the row of the point or of the winning number for a winning line bet, C
// and E, Horn or World; the bet's own row otherwise.
const Payoff& PayingRow(const GameState& state, int32_t bet, int32_t decision, const SettleRoll& roll);

// The exact product of an amount and a factor.
Money TimesAmount(Money amount, Money factor);

// The amount paid at a ratio: amount x Win / Wager worked in double precision, rounded to four
// decimals. Where the quotient is exact and small enough for that route to give it unchanged, it is
// figured in integers instead.
Money AtRatio(Money amount, const Payoff& ratio);
Money AtRatioInDoubles(Money amount, const Payoff& ratio);

// An exact payoff cut to whole betting units (step 7 of the payoff): the quotient worked in double
// precision and rounded to four decimals, then its whole part. An amount already a whole number of
// units, where that route provably gives it back, is returned as it is.
Money WholeUnits(Money exact, Money unit);
Money WholeUnitsInDoubles(Money exact, Money unit);

// The amount the bet is pressed by: the largest chip times the bet's payoff wager that is below the
// bet and divides it, else the smallest chip times that wager.
Money FindPressUnit(const GameState& state, int32_t bet);

}  // namespace rv
