/*
 * Writes the payoffs, chip values, limits, odds and vig settings that a settlement reads. Each
 * setter stores its value in the game's state and then renews the settlement version, either
 * directly or through WriteSetting. In builds with checks, CheckSettlementInputsVersion compares
 * the state with the inputs held by that version, so a write that skips the renewal trips its
 * assert.
 */
#include "game/settlement_input_setters.h"

#include <cassert>

#include "game/game.h"

namespace rv {

void MarkSettlementInputsWritten(Game& game) {
    // Renews from the state as it stands now, so the call has to follow the write; made before it,
    // the version would still hold the old inputs.
    game.Bookkeeping.SettlementVersion.Renew(game.State);
}

#ifndef NDEBUG
void CheckSettlementInputsVersion(const Game& game) {
    assert(SettlementInputsOf(game.State) == game.Bookkeeping.SettlementVersion.Inputs() &&
           "settlement inputs written past their setters");
}
#endif

namespace {

// Writes one of the settings a settlement reads, under a new version.
template <typename T>
void WriteSetting(Game& game, T GameSettings::*setting, T value) {
    // The member pointer picks the field, so the settings with a field of their own share this one
    // order: write, then renew.
    game.State.Settings.*setting = value;
    MarkSettlementInputsWritten(game);
}

}  // namespace

void SetPayoffTables(Game& game, const PayoffTables& tables) {
    // Replaces all the tables under a single new version, where setting them row by row would
    // renew it for each row.
    game.State.Payoffs = tables;
    MarkSettlementInputsWritten(game);
}

void SetBetPayoff(Game& game, int32_t row, const Payoff& payoff) {
    // Rows count from 0, so the last one is BetPayoffRows - 1.
    assert(row >= 0 && row < BetPayoffRows);
    game.State.Payoffs.BetPayoff[row] = payoff;
    MarkSettlementInputsWritten(game);
}

void SetFieldPayoff(Game& game, int32_t combination, const Payoff& payoff) {
    // Combinations count from 1 and include FieldCombinations itself, unlike the rows of
    // BetPayoff; element 0 is not written here.
    assert(combination >= 1 && combination <= FieldCombinations);
    game.State.Payoffs.FieldPayoff[combination] = payoff;
    MarkSettlementInputsWritten(game);
}

void SetChipValue(Game& game, int32_t slot, Money value) {
    // Chip values share the BetAmount array with other slots, so the range keeps this setter to
    // the chip slots.
    assert(slot >= bet::BettingUnit && slot <= bet::LastChipValue);
    game.State.Bets.BetAmount.Set(slot, value);
    MarkSettlementInputsWritten(game);
}

void SetMinimumBet(Game& game, Money minimum) {
    WriteSetting(game, &GameSettings::MinimumBet, minimum);
}

void SetMaximumBet(Game& game, Money maximum) {
    WriteSetting(game, &GameSettings::MaximumBet, maximum);
}

void SetMaxPropBetPayoff(Game& game, Money maximum) {
    WriteSetting(game, &GameSettings::MaxPropBetPayoff, maximum);
}

void SetMaxOddsBet(Game& game, Money maximum) {
    WriteSetting(game, &GameSettings::MaxOddsBet, maximum);
}

void SetOddsAllowed(Game& game, int32_t point, Money multiple) {
    assert(IsPointNumber(point));
    // A point and its pair share one field: 5 and 9 both write OddsAllowed59, so setting 9 also
    // changes what 5 allows. The last branch is left with 6 and 8, since the assert admits point
    // numbers only.
    GameSettings& settings = game.State.Settings;
    (point == 4 || point == 10  ? settings.OddsAllowed410
     : point == 5 || point == 9 ? settings.OddsAllowed59
                                : settings.OddsAllowed68) = multiple;
    MarkSettlementInputsWritten(game);
}

void SetOddsCalcMethod(Game& game, OddsCalcMethod method) {
    WriteSetting(game, &GameSettings::OddsCalcMethod, method);
}

void SetBarNumber(Game& game, int32_t barNumber) {
    WriteSetting(game, &GameSettings::BarNumber, barNumber);
}

void SetBuyVigRate(Game& game, Money rate) {
    WriteSetting(game, &GameSettings::BuyVigRate, rate);
}

void SetLayVigRate(Game& game, Money rate) {
    WriteSetting(game, &GameSettings::LayVigRate, rate);
}

void SetBuyVigRounding(Game& game, VigRounding rounding) {
    WriteSetting(game, &GameSettings::BuyVigRounding, rounding);
}

void SetLayVigRounding(Game& game, VigRounding rounding) {
    WriteSetting(game, &GameSettings::LayVigRounding, rounding);
}

void SetBuyVigAllBets(Game& game, bool on) {
    WriteSetting(game, &GameSettings::BuyVigAllBetsOn, on);
}

void SetLayVigAllBets(Game& game, bool on) {
    WriteSetting(game, &GameSettings::LayVigAllBetsOn, on);
}

}  // namespace rv
