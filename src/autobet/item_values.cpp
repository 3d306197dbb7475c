/*
 * Turns the item named on an Auto-Bet line into a Money figure read from the game state. The two
 * public value functions go through one switch, ValueOf, whose flag picks the table as it is now
 * or as it stood at the last throw, and the percent functions scale what those return. Chip stacks
 * need a second step: a stack number becomes a bet number, and a reference stack's own amount then
 * names another stack. Apart from the counter reset at the end, the code only reads state.
 */
#include "autobet/item_values.h"

#include <algorithm>

#include "autobet/phrases/phrases.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

using phrases::OfCode;

// Adds the amounts of the bets a range holds; a range with First above Last gives 0.
Money SumOf(const std::array<Money, bet::TableSize>& amounts, phrases::BetRange range) {
    Money sum;
    for (int32_t bet = range.First; bet <= range.Last; ++bet) {
        // First and Last are only the outer limits; a range may skip bets between them, so each
        // one is tested.
        if (range.Contains(bet))
            sum += amounts[static_cast<size_t>(bet)];
    }
    return sum;
}

Money Whole(int32_t count) {
    return Money::Whole(count);
}

// The shooter's-point bet of a family on `point`, read in `amounts`; 0 with no point.
Money PointBetValue(const std::array<Money, bet::TableSize>& amounts, int32_t item, int32_t point) {
    // The base is dereferenced unchecked, so `item` must be one of the five shooter's-point codes;
    // ValueOf calls this for those cases alone.
    const std::optional<int32_t> bet = phrases::ShootersPointBet(*phrases::ShootersPointBase(item), point);
    return bet ? amounts[static_cast<size_t>(*bet)] : Money();
}

// Adds one statistics column, a count or a dollar amount, over all bets from 1 to LastBet, for
// actual wagers.
Money DecidedSum(const GameState& state, int32_t category) {
    Money sum;
    const auto& actual = state.Stats.BetDecidedStat[static_cast<size_t>(WagerKind::Actual)];
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        sum += actual[static_cast<size_t>(bet)][static_cast<size_t>(category)];
    return sum;
}

// `rolls` is the number typed with the item, the count of rolls to average over. The present
// bankroll is passed in both forms; only `asOfLastRoll` tells them apart.
Money AverageBankroll(const GameState& state, bool asOfLastRoll, int32_t rolls) {
    return ComputeBankrollAverage(state.Bankroll, asOfLastRoll, state.Bankroll.BankrollPointCount, rolls,
                                  state.Counters.RollCount[0], state.Bets.BetAmount[bet::Bankroll]);
}

// Both forms share the table; `last` picks the amounts and figures as of the last throw.
Money ValueOf(const GameState& state, int32_t item, int32_t number, bool last) {
    const auto& amounts = last ? state.Bets.BetAmountAtRoll : state.Bets.BetAmount.All();
    const auto& shooter = state.Counters.ShooterCounter;
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    // Codes up to LastBet are bet numbers themselves and index the amounts directly; only the
    // codes beyond them are looked up in the switch.
    if (item >= 1 && item <= bet::LastBet)
        return amounts[static_cast<size_t>(item)];
    switch (static_cast<OfCode>(item)) {
        case OfCode::TotalBets:
        case OfCode::TotalLayBets:
        case OfCode::TotalDontComeBets:
        case OfCode::TotalDontComeOddsBets:
        case OfCode::TotalComeBets:
        case OfCode::TotalComeOddsBets:
        case OfCode::TotalPlaceBets:
        case OfCode::TotalInsidePlaceBets:
        case OfCode::TotalOutsidePlaceBets:
        case OfCode::TotalBuyBets:
            return SumOf(amounts, phrases::ActionGroupBets(item));
        case OfCode::DiceTotal:
            // No total is read for the previous throw, so it is added up from its two dice: 4 and
            // 3 give 7.
            return last ? Whole(state.Dice.PreviousDie1 + state.Dice.PreviousDie2)
                        : Whole(state.Roll.DiceTotal);
        case OfCode::Die1:
            return Whole(last ? state.Dice.PreviousDie1 : state.Dice.Die1);
        case OfCode::Die2:
            return Whole(last ? state.Dice.PreviousDie2 : state.Dice.Die2);
        case OfCode::GameRolls:
            // The whole-game counts have no separate figure for the last throw; this one,
            // GamePasses and GameMisses give the same value in both forms.
            return Whole(state.Counters.RollCount[0]);
        case OfCode::ShooterRolls:
            return Whole(shooter[last ? LastShooterRolls : ShooterRolls]);
        case OfCode::GamePasses:
            return Whole(shooter[Passes]);
        case OfCode::ShooterPasses:
            return Whole(shooter[last ? LastShooterPasses : ShooterPasses]);
        case OfCode::GameMisses:
            return Whole(shooter[Misses]);
        case OfCode::ShooterMisses:
            return Whole(shooter[last ? LastShooterMisses : ShooterMisses]);
        case OfCode::Bankroll:
            return amounts[bet::Bankroll];
        case OfCode::AverageBankroll:
            return AverageBankroll(state, last, number);
        // The script may have moved money through the ATM since the roll updated the extremes.
        case OfCode::HighestBankroll:
            return last ? state.Bankroll.HighBankroll : std::max(bankroll, state.Bankroll.HighBankroll);
        case OfCode::LowestBankroll:
            return last ? state.Bankroll.LowBankroll : std::min(bankroll, state.Bankroll.LowBankroll);
        case OfCode::AvailableBankroll:
            // Uses the present bankroll and the present total bet even in the last form: 500 with
            // 120 on the table gives 380.
            return bankroll - state.Bets.TotalBet;
        case OfCode::ChipStack:
            return amounts[static_cast<size_t>(ChipStackBet(number))];
        case OfCode::ChipStackRef: {
            // With number 5, stack 105 is read; if it holds 12, the result is the amount of stack
            // 112. Both reads use the same table, so the last form follows the reference as it
            // stood at the last throw.
            const int32_t stack = ReferencedChipStack(amounts, ChipStackBet(number));
            return stack == 0 ? Money() : amounts[static_cast<size_t>(stack)];
        }
        case OfCode::TotalChipStacks:
            return SumOf(amounts, phrases::AllChipStackSlots);
        case OfCode::DecidedWagerCount:
            return DecidedSum(state, CountTotal);
        case OfCode::DecidedWagerDollars:
            return DecidedSum(state, AmountTotal);
        case OfCode::CurrentWagerCount: {
            int32_t count = 0;
            // Counts bets with money on them now, in either form; chip stacks lie past LastBet and
            // are not counted.
            for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
                count += state.Bets.BetAmount[static_cast<size_t>(bet)] > Money() ? 1 : 0;
            return Whole(count);
        }
        case OfCode::CurrentWagerDollars:
            return state.Bets.TotalBet;
        // The last form reads the bet on the point as it stood at the last throw.
        case OfCode::LayShootersPoint:
        case OfCode::ComeShootersPoint:
        case OfCode::ComeOddsShootersPoint:
        case OfCode::PlaceShootersPoint:
        case OfCode::BuyShootersPoint:
            return PointBetValue(amounts, item, last ? state.Roll.PreviousPoint : state.Roll.Point);
    }
    // Reached by codes without a case above, 0 among them.
    return Money();
}

// 15 percent of 250 is 3750 as a product and 37.5 after the division.
Money Percent(Money percent, Money value) {
    return Money::FromDouble((percent * value).ToDouble() / 100);
}

}  // namespace

int32_t ChipStackBet(int32_t number) {
    // Checked before the addition, so the result stays within 100..199 and can index the amounts
    // table without another test.
    if (number < 0 || number > 99)
        throw TrappedError(ErrorCode::SubscriptOutOfRange);
    return bet::FirstChipStack + number;
}

// The amount passes through a 32-bit integer: 2.5 gives 2 and 3.5 gives 4.
Money NearestWhole(Money amount) {
    return Money::Whole(amount.ToInt32());
}

int32_t ReferencedChipStack(const std::array<Money, 201>& amounts, int32_t stack) {
    const Money value = amounts[static_cast<size_t>(stack)];
    // The range is tested before rounding, so -0.3 names no stack although it would round to 0,
    // and large values never reach the integer conversion.
    if (value < Money() || value >= Money::Whole(100))
        return 0;
    const int32_t number = value.ToInt32();
    // Rounding can still reach 100: 99.6 passes the first test and is turned away here, while 99.4
    // gives stack 199.
    return number >= 100 ? 0 : bet::FirstChipStack + number;
}

Money AutoBetValueOf(const GameState& state, int32_t item, int32_t number) {
    return ValueOf(state, item, number, false);
}

Money AutoBetValueOfLast(const GameState& state, int32_t item, int32_t number) {
    return ValueOf(state, item, number, true);
}

Money PercentOfValue(const GameState& state, int32_t item, int32_t number, Money percent) {
    return Percent(percent, AutoBetValueOf(state, item, number));
}

Money PercentOfLastValue(const GameState& state, int32_t item, int32_t number, Money percent) {
    return Percent(percent, AutoBetValueOfLast(state, item, number));
}

void ResetAutoBetRollCounts(RollCounters& counters, int32_t event) {
    // The event is checked before the first counter is touched, so a bad one changes nothing.
    if (event < 0 || event >= RollEventCount)
        throw TrappedError(ErrorCode::SubscriptOutOfRange);
    SetAutoBetRollCount(counters, event, 0);
    SetAutoBetRollCountBefore(counters, event, 0);
    SetAutoBetRollsSince(counters, event, 0);
    SetAutoBetRollsSinceBefore(counters, event, 0);
}

}  // namespace rv
