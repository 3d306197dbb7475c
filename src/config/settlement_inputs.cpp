/*
 * Writes the inputs that settlement depends on and renumbers the state after each write. Every
 * setter follows the same two steps, first the field and then MarkSettlementInputsWritten, so a
 * figure kept under the old number no longer matches. A new setter has to end with the same call,
 * or kept figures would go on being used with changed inputs. The ranges are preconditions checked
 * by assert, which does nothing in a build with NDEBUG.
 */
#include "config/settlement_inputs.h"

#include <atomic>
#include <cassert>

#include "bets/bet_numbers.h"
#include "game/game_state.h"

namespace rv {

// Takes a new number even when the value written equals the old one, which costs a recalculation
// but never leaves a stale figure. Writing state A, then B, then A again gives 1, 2 and 3.
void MarkSettlementInputsWritten(GameState& state) {
    // Numbered across every state of the run, so that a state copied in (a game opened, a state a test
    // keeps aside) never carries the number of other inputs. Every state starts at 0 with the same
    // built-in settings.
    static std::atomic<uint64_t> last{0};
    // The increment comes first, so 0 stays the number of states not yet written.
    state.SettlementVersion.m_value = ++last;
}

// Replaces all the tables under a single new version, where setting them row by row would take one
// for each row.
void SetPayoffTables(GameState& state, const PayoffTables& tables) {
    state.Payoffs = tables;
    MarkSettlementInputsWritten(state);
}

void SetBetPayoff(GameState& state, int32_t row, const Payoff& payoff) {
    assert(row >= 0 && row < BetPayoffRows);
    state.Payoffs.BetPayoff[row] = payoff;
    MarkSettlementInputsWritten(state);
}

void SetFieldPayoff(GameState& state, int32_t combination, const Payoff& payoff) {
    // Combinations count from 1, unlike the rows of BetPayoff, so the last valid index is
    // FieldCombinations itself.
    assert(combination >= 1 && combination <= FieldCombinations);
    state.Payoffs.FieldPayoff[combination] = payoff;
    MarkSettlementInputsWritten(state);
}

void SetChipValue(GameState& state, int32_t slot, Money value) {
    assert(slot >= bet::BettingUnit && slot <= bet::LastChipValue);
    // Chip values live among the bet amounts, not in the settings.
    state.Bets.BetAmount.Set(slot, value);
    MarkSettlementInputsWritten(state);
}

void SetMinimumBet(GameState& state, Money minimum) {
    state.Settings.MinimumBet = minimum;
    MarkSettlementInputsWritten(state);
}

void SetMaximumBet(GameState& state, Money maximum) {
    state.Settings.MaximumBet = maximum;
    MarkSettlementInputsWritten(state);
}

void SetMaxPropBetPayoff(GameState& state, Money maximum) {
    state.Settings.MaxPropBetPayoff = maximum;
    MarkSettlementInputsWritten(state);
}

void SetMaxOddsBet(GameState& state, Money maximum) {
    state.Settings.MaxOddsBet = maximum;
    MarkSettlementInputsWritten(state);
}

// The conditional picks the field itself, not a copy, and the assignment writes to it. A point of
// 10 sets OddsAllowed410 and so changes the 4 too; 6 and 8 take the last branch, which relies on
// the point having been checked.
void SetOddsAllowed(GameState& state, int32_t point, Money multiple) {
    assert(IsPointNumber(point));
    GameSettings& settings = state.Settings;
    (point == 4 || point == 10  ? settings.OddsAllowed410
     : point == 5 || point == 9 ? settings.OddsAllowed59
                                : settings.OddsAllowed68) = multiple;
    MarkSettlementInputsWritten(state);
}

void SetOddsCalcMethod(GameState& state, OddsCalcMethod method) {
    state.Settings.OddsCalcMethod = method;
    MarkSettlementInputsWritten(state);
}

void SetBarNumber(GameState& state, int32_t barNumber) {
    state.Settings.BarNumber = barNumber;
    MarkSettlementInputsWritten(state);
}

void SetBuyVigRate(GameState& state, Money rate) {
    state.Settings.BuyVigRate = rate;
    MarkSettlementInputsWritten(state);
}

void SetLayVigRate(GameState& state, Money rate) {
    state.Settings.LayVigRate = rate;
    MarkSettlementInputsWritten(state);
}

void SetBuyVigRounding(GameState& state, VigRounding rounding) {
    state.Settings.BuyVigRounding = rounding;
    MarkSettlementInputsWritten(state);
}

void SetLayVigRounding(GameState& state, VigRounding rounding) {
    state.Settings.LayVigRounding = rounding;
    MarkSettlementInputsWritten(state);
}

void SetBuyVigAllBets(GameState& state, bool on) {
    state.Settings.BuyVigAllBetsOn = on;
    MarkSettlementInputsWritten(state);
}

void SetLayVigAllBets(GameState& state, bool on) {
    state.Settings.LayVigAllBetsOn = on;
    MarkSettlementInputsWritten(state);
}

}  // namespace rv
