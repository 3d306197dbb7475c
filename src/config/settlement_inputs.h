#pragma once

#include <cstdint>

#include "common/money.h"
#include "config/settings.h"
#include "payoffs/payoff_tables.h"

namespace rv {

struct GameState;

// Names the settlement inputs of a state as last written: the payoff tables, the vig rates, roundings
// and charge-all switches, the table maximum, the proposition payoff limit, the odds cap, multiples and
// method, and the chip values (the smallest is the betting unit). Every write of them goes through the
// setters below, and each write takes a number no state has carried before in this run, so that equal
// numbers mean equal inputs, in copies of a state too. The figures kept for speed compare this number
// instead of a list of their inputs, so that no input can be left out of a comparison.
// A version no state carries: the mark of a figure not kept yet.
inline constexpr uint64_t NoSettlementVersion = ~uint64_t{0};

class SettlementInputsVersion {
public:
    uint64_t Value() const { return m_value; }
    // Not part of what the state is: two states with the same settings are equal, whatever their
    // history.
    bool operator==(const SettlementInputsVersion&) const { return true; }

private:
    friend void MarkSettlementInputsWritten(GameState& state);
    uint64_t m_value = 0;
};

// The one function that gives the state a new version. The setters call it; a writer that fills the
// fields in place (the game file reader, a test that pokes a setting) calls it once it is done.
void MarkSettlementInputsWritten(GameState& state);

// The payoff tables. The line-odds rows also follow the point (SetLineOddsPayoffs), which the roll sets
// without a new version: a figure that reads rows 44 and 47 compares them itself.
void SetPayoffTables(GameState& state, const PayoffTables& tables);
void SetBetPayoff(GameState& state, int32_t row, const Payoff& payoff);
void SetFieldPayoff(GameState& state, int32_t combination, const Payoff& payoff);

// A chip value, by its slot 95..99; slot 95 is the betting unit.
void SetChipValue(GameState& state, int32_t slot, Money value);

// The table limits and the odds.
void SetMinimumBet(GameState& state, Money minimum);
void SetMaximumBet(GameState& state, Money maximum);
void SetMaxPropBetPayoff(GameState& state, Money maximum);
void SetMaxOddsBet(GameState& state, Money maximum);
// The odds multiple allowed on the point number and its pair (4 and 10, 5 and 9, 6 and 8).
void SetOddsAllowed(GameState& state, int32_t point, Money multiple);
void SetOddsCalcMethod(GameState& state, OddsCalcMethod method);
// The total that bars the Don't Pass and Don't Come bets on the come-out: 2 or 12.
void SetBarNumber(GameState& state, int32_t barNumber);

// The vig.
void SetBuyVigRate(GameState& state, Money rate);
void SetLayVigRate(GameState& state, Money rate);
void SetBuyVigRounding(GameState& state, VigRounding rounding);
void SetLayVigRounding(GameState& state, VigRounding rounding);
void SetBuyVigAllBets(GameState& state, bool on);
void SetLayVigAllBets(GameState& state, bool on);

}  // namespace rv
