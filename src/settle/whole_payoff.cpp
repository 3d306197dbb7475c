#include "settle/whole_payoff.h"

#include <cmath>

#include "settle/limit_text.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

// A quotient read back through nine decimals of text into four decimals, as the adjustment has
// always read it: a value within a twenty-thousandth of a whole number counts as whole.
Money ThroughNineDecimals(double quotient) {
    const double scaled = std::round(quotient * 1e9);
    if (!(std::fabs(scaled) < 9e18))
        return Money::FromDouble(quotient);
    // Below 9e18 the figure fits 64 bits, where the division is a plain instruction.
    const int64_t nine = static_cast<int64_t>(scaled);
    // Nine decimals to four, halves to the even figure.
    int64_t four = nine / 100000;
    int64_t rest = nine % 100000;
    if (rest < 0) {
        rest = -rest;
        if (rest > 50000 || (rest == 50000 && four % 2 != 0))
            --four;
    } else if (rest > 50000 || (rest == 50000 && four % 2 != 0)) {
        ++four;
    }
    return Money::FromUnits(static_cast<int64_t>(four));
}

bool IsWholeQuotient(Money numerator, Money denominator) {
    if (denominator.IsZero())
        return false;
    const double quotient = Ratio(numerator, denominator);
    return quotient == std::floor(quotient);
}

Money Established(const GameState& state, int32_t bet) {
    return bet < EstablishedCount ? state.Bets.EstablishedAmount[bet] : Money();
}

Money ChooseChange(const GameState& state, int32_t bet, Money current, Money change, Money raise,
                   Money lower) {
    AdjustBias bias = AdjustBias::Nearest;
    const bool grouped = AdjustBiasOf(state, bet, bias);
    if (grouped && bias == AdjustBias::Increase)
        return change >= Money() ? raise : lower;
    if (grouped && bias == AdjustBias::Decrease) {
        if ((change > Money() && lower <= Money()) || (change < Money() && !raise.IsZero()))
            return raise;
        return lower;
    }
    // Nearest. A contract bet is never moved below its established amount, a Don't bet never above.
    if ((bet == bet::PassLine || IsComePoint(bet)) && current + lower < Established(state, bet))
        return raise;
    if ((bet == bet::DontPass || IsDontComePoint(bet)) && !Established(state, bet).IsZero() &&
        current + raise > Established(state, bet))
        return lower;
    // An amount that is a whole number of times the chips put down wins.
    if (!change.IsZero()) {
        if (IsWholeQuotient(current + raise, change) && !raise.IsZero())
            return raise;
        if (IsWholeQuotient(current + lower, change) && !lower.IsZero())
            return lower;
    }
    if (change > Money() && lower <= Money())
        return raise;
    if (change < Money() && raise >= Money())
        return lower;
    const Money raiseDistance = raise - change;
    const Money lowerDistance = change - lower;
    return (raiseDistance < Money() ? -raiseDistance : raiseDistance) <=
                   (lowerDistance < Money() ? -lowerDistance : lowerDistance)
               ? raise
               : lower;
}

// Compared figure by figure: the amount, the first figure, mostly tells kept adjustments apart at once,
// where a whole-block comparison would be a library call every time.
template <size_t Count>
bool SameInputs(const std::array<int64_t, Count>& kept, const std::array<int64_t, Count>& inputs) {
    for (size_t index = 0; index < Count; ++index) {
        if (kept[index] != inputs[index])
            return false;
    }
    return true;
}

}  // namespace

Money LineBetPayoffWager(const GameState& state, int32_t bet) {
    const auto& rows = state.Payoffs.BetPayoff;
    const int32_t point = state.Roll.Point;
    const bool pointOn = IsPointNumber(point);
    switch (bet) {
        case bet::PassLine:
            return pointOn ? rows[bet::FirstComePoint + PointIndex(point)].Wager : rows[bet::Come].Wager;
        case bet::PassLineOdds:
            return pointOn ? rows[bet::FirstComeOdds + PointIndex(point)].Wager : rows[bet].Wager;
        case bet::DontPass:
            return pointOn ? rows[bet::FirstDontComePoint + PointIndex(point)].Wager
                           : rows[bet::DontCome].Wager;
        default:
            return pointOn ? rows[bet::FirstDontComeOdds + PointIndex(point)].Wager : rows[bet].Wager;
    }
}

Money AutoAdjustBetForProperPayoff(const GameState& state, int32_t bet, Money change, Money maximum,
                                   Money minimum, PendingLimitText& text) {
    // 1. Taking the whole bet down, a bet without a payoff unit and an amount already a whole number
    // of payoff units stay as asked.
    if (ProperPayoffKeepsChange(state, bet, change))
        return change;
    const Money current = state.Bets.BetAmount[bet];
    const bool hyperDrive = state.Roll.HyperDriveOn;
    const Money unit = state.Bets.BetAmount[bet::BettingUnit];
    const Money wager = ProperPayoffWager(state, bet);
    AutoAdjustMode mode = state.AutoPlay.AutoAdjustBetAmounts;

    for (;;) {
        // 2. Odds asked exactly up to the maximum get the minor correction only.
        if (IsOddsBet(bet) && current + change == maximum)
            mode = AutoAdjustMode::MinorCorrection;

        // 3, 4. The payoff unit and the two whole-payoff candidates around the new amount.
        Money payoffUnit = unit * wager;
        const Money units = ThroughNineDecimals(Ratio(current + change, payoffUnit));
        if (units.IsWhole())
            return change;
        Money raise = (units.Floor() + 1_m) * payoffUnit - current;
        Money lower = units.Floor() * payoffUnit - current;

        // 5. Colour correction: a chip the player bets in several pieces becomes the basis.
        if (mode == AutoAdjustMode::ColorCorrection && wager > 1_m && IsBet(bet)) {
            const Money basis = change.IsZero() ? current : (change < Money() ? -change : change);
            for (int32_t slot = bet::LastChipValue; slot >= bet::BettingUnit; --slot) {
                const Money chip = state.Bets.BetAmount[slot];
                if (chip <= Money())
                    continue;
                const double pieces = Ratio(basis, chip);
                if (pieces == std::floor(pieces) && pieces >= 2 && chip * wager <= basis) {
                    payoffUnit = chip * wager;
                    break;
                }
            }
            const Money raiseUnits = ThroughNineDecimals(Ratio(current + raise, payoffUnit));
            if (!raiseUnits.IsWhole())
                raise = (raiseUnits.Floor() + 1_m) * payoffUnit - current;
            const Money lowerUnits = Money::FromDouble(Ratio(current + lower, payoffUnit));
            if (!lowerUnits.IsWhole())
                lower = lowerUnits.Floor() * payoffUnit - current;
        }

        // 6. The direction.
        Money result = ChooseChange(state, bet, current, change, raise, lower);

        // 7. The limits.
        const bool overMax = current + raise > maximum;
        const bool underMin = current + lower < minimum;
        if (overMax && underMin) {
            if (change >= Money()) {
                if (mode == AutoAdjustMode::ColorCorrection) {
                    mode = AutoAdjustMode::MinorCorrection;
                    continue;
                }
                result = maximum - current;
                if (result < Money())
                    result = Money();
                if (!hyperDrive)
                    text.Append(LimitTextPiece::UnableToAdjust);
            } else {
                result = -current;
                if (!hyperDrive)
                    text.Clear();
            }
            return result;
        }
        if (result == lower && underMin)
            result = change > Money() && !overMax ? raise : -current;
        if (current + result > maximum)
            result = lower;
        if (current + result < minimum && result != -current)
            result = raise;
        if (!hyperDrive) {
            if (text.ContainsMaximum() || overMax)
                text.Append(LimitTextPiece::MaximumForProperPayoff, current + result);
            if (text.ContainsMinimum() || (change < Money() && result.IsZero())) {
                if (result == -current)
                    text.Clear();
                else
                    text.Append(LimitTextPiece::MinimumForProperPayoff, current + result);
            }
        }
        return result;
    }
}

Money ProperPayoffMemo::Adjust(const GameState& state, uint64_t version, int32_t bet, Money change,
                               Money maximum, Money minimum, PendingLimitText& text) {
    return AdjustKept(state, version, bet, change, maximum, minimum, &text);
}

Money ProperPayoffMemo::Adjust(const GameState& state, uint64_t version, int32_t bet, Money change,
                               Money maximum, Money minimum) {
    return AdjustKept(state, version, bet, change, maximum, minimum, nullptr);
}

Money ProperPayoffMemo::AdjustAfresh(const GameState& state, int32_t bet, Money change, Money maximum,
                                     Money minimum, PendingLimitText* text) {
    if (text != nullptr)
        return AutoAdjustBetForProperPayoff(state, bet, change, maximum, minimum, *text);
    PendingLimitText unshown;
    return AutoAdjustBetForProperPayoff(state, bet, change, maximum, minimum, unshown);
}

Money ProperPayoffMemo::AdjustKept(const GameState& state, uint64_t version, int32_t bet, Money change,
                                   Money maximum, Money minimum, PendingLimitText* text) {
    if (!state.Roll.HyperDriveOn || bet < 0 || bet > bet::LastBet)
        return AdjustAfresh(state, bet, change, maximum, minimum, text);
    // Everything the adjustment reads besides the bet number; the settlement inputs' version stands for
    // the betting unit and the chip values.
    const BetsState& bets = state.Bets;
    AdjustBias bias = AdjustBias::Nearest;
    const bool grouped = AdjustBiasOf(state, bet, bias);
    const std::array<int64_t, InputCount> inputs = {
        bets.BetAmount[bet].Units(),
        change.Units(),
        maximum.Units(),
        minimum.Units(),
        ProperPayoffWager(state, bet).Units(),
        static_cast<int64_t>(state.AutoPlay.AutoAdjustBetAmounts),
        grouped ? static_cast<int64_t>(bias) : -1,
        Established(state, bet).Units(),
        static_cast<int64_t>(version),
    };
    std::array<Entry, EntriesPerBet>& entries = m_entries[bet];
    for (const Entry& entry : entries) {
        if (entry.Valid && SameInputs(entry.Inputs, inputs))
            return entry.Result;
    }
    const Money result = AdjustAfresh(state, bet, change, maximum, minimum, text);
    uint8_t& oldest = m_oldest[bet];
    entries[oldest] = {true, result, inputs};
    oldest = static_cast<uint8_t>((oldest + 1) % EntriesPerBet);
    return result;
}

}  // namespace rv
