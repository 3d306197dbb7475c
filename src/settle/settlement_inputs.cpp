/*
 * Gathers the settings, payoff tables and chip values that settlement depends on into one
 * comparable value, and numbers each written set so that kept figures can compare a number
 * instead.
 */
#include "settle/settlement_inputs.h"

#include <atomic>

#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {

SettlementInputs SettlementInputsOf(const GameState& state) {
    const GameSettings& settings = state.Settings;
    SettlementInputs inputs{.Payoffs = state.Payoffs,
                            .MinimumBet = settings.MinimumBet,
                            .MaximumBet = settings.MaximumBet,
                            .MaxPropBetPayoff = settings.MaxPropBetPayoff,
                            .MaxOddsBet = settings.MaxOddsBet,
                            .OddsAllowed410 = settings.OddsAllowed410,
                            .OddsAllowed59 = settings.OddsAllowed59,
                            .OddsAllowed68 = settings.OddsAllowed68,
                            .OddsCalcMethod = settings.OddsCalcMethod,
                            .BarNumber = settings.BarNumber,
                            .BuyVigRate = settings.BuyVigRate,
                            .LayVigRate = settings.LayVigRate,
                            .BuyVigRounding = settings.BuyVigRounding,
                            .LayVigRounding = settings.LayVigRounding,
                            .BuyVigAllBetsOn = settings.BuyVigAllBetsOn,
                            .LayVigAllBetsOn = settings.LayVigAllBetsOn};
    // Cleared in the copy only: these rows follow the point, and would otherwise make equal inputs
    // compare unequal.
    inputs.Payoffs.BetPayoff[bet::PassLineOdds] = {};
    inputs.Payoffs.BetPayoff[bet::DontPassOdds] = {};
    // Chip values sit among the bet amounts; BettingUnit lands at index 0.
    for (int32_t slot = bet::BettingUnit; slot <= bet::LastChipValue; ++slot)
        inputs.ChipValues[static_cast<size_t>(slot - bet::BettingUnit)] = state.Bets.BetAmount[slot];
    return inputs;
}

void SettlementInputsVersion::Renew(const GameState& state) {
    // Numbered across every game of the run, so that no two sets of inputs ever share a number.
    static std::atomic<uint64_t> last{0};
    // The atomic increment gives concurrent games different numbers. The first is 1, so 0 means
    // never renewed.
    m_value = ++last;
#ifndef NDEBUG
    // Taken together with the number, so that a later comparison shows whether the state changed
    // without a Renew.
    m_inputs = SettlementInputsOf(state);
#else
    (void)state;
#endif
}

}  // namespace rv
