#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "vocab/payoff_tables.h"
#include "vocab/settings.h"

namespace rv {

class Game;
struct GameState;

// The settlement inputs of a state: the payoff tables, the vig rates, roundings and charge-all
// switches, the table maximum and minimum, the proposition payoff limit, the odds cap, multiples and
// method, the bar number and the chip values (the smallest is the betting unit). The rows of the
// line odds, which follow the point, are left out.
struct SettlementInputs {
    PayoffTables Payoffs;
    Money MinimumBet;
    Money MaximumBet;
    Money MaxPropBetPayoff;
    Money MaxOddsBet;
    Money OddsAllowed410;
    Money OddsAllowed59;
    Money OddsAllowed68;
    rv::OddsCalcMethod OddsCalcMethod = rv::OddsCalcMethod::AutoSelect;
    int32_t BarNumber = 0;
    Money BuyVigRate;
    Money LayVigRate;
    VigRounding BuyVigRounding = VigRounding::Normal;
    VigRounding LayVigRounding = VigRounding::Normal;
    bool BuyVigAllBetsOn = false;
    bool LayVigAllBetsOn = false;
    std::array<Money, 5> ChipValues{};

    bool operator==(const SettlementInputs&) const = default;
};
SettlementInputs SettlementInputsOf(const GameState& state);

// A version no inputs carry: the mark of a figure not kept yet.
inline constexpr uint64_t NoSettlementVersion = ~uint64_t{0};

// Names the settlement inputs of the game's state as last written. The game's session keeps it;
// every write of the inputs goes through the setters below, and each write takes a number no inputs
// have carried before in this run, so that equal numbers mean equal inputs. The figures kept for speed
// compare this number instead of a list of their inputs, so that no input can be left out of a
// comparison. Builds with checks also keep the inputs the number stands for, to catch a write that
// went past the setters.
class SettlementInputsVersion {
public:
    uint64_t Value() const { return m_value; }
#ifndef NDEBUG
    const SettlementInputs& Inputs() const {
        return m_inputs;
    }
#endif

private:
    friend void MarkSettlementInputsWritten(Game& game);
    uint64_t m_value = 0;
#ifndef NDEBUG
    SettlementInputs m_inputs;
#endif
};

// The one function that gives the game's inputs a new version. The setters call it; a writer that
// fills the fields in place (a test that pokes a setting) calls it once it is done, and StateReplaced
// calls it for a state swapped in.
void MarkSettlementInputsWritten(Game& game);

// In builds with checks, asserts that the state's settlement inputs are still those its version
// stands for: each roll asks it first, so that a write past the setters cannot settle with stale
// figures unnoticed. Nothing in other builds.
#ifndef NDEBUG
void CheckSettlementInputsVersion(const Game& game);
#else
inline void CheckSettlementInputsVersion(const Game&) {}
#endif

// The payoff tables. The line-odds rows also follow the point (SetLineOddsPayoffs), which the roll sets
// without a new version: a figure that reads rows 44 and 47 compares them itself.
void SetPayoffTables(Game& game, const PayoffTables& tables);
void SetBetPayoff(Game& game, int32_t row, const Payoff& payoff);
void SetFieldPayoff(Game& game, int32_t combination, const Payoff& payoff);

// A chip value, by its slot 95..99; slot 95 is the betting unit.
void SetChipValue(Game& game, int32_t slot, Money value);

// The table limits and the odds.
void SetMinimumBet(Game& game, Money minimum);
void SetMaximumBet(Game& game, Money maximum);
void SetMaxPropBetPayoff(Game& game, Money maximum);
void SetMaxOddsBet(Game& game, Money maximum);
// The odds multiple allowed on the point number and its pair (4 and 10, 5 and 9, 6 and 8).
void SetOddsAllowed(Game& game, int32_t point, Money multiple);
void SetOddsCalcMethod(Game& game, OddsCalcMethod method);
// The total that bars the Don't Pass and Don't Come bets on the come-out: 2 or 12.
void SetBarNumber(Game& game, int32_t barNumber);

// The vig.
void SetBuyVigRate(Game& game, Money rate);
void SetLayVigRate(Game& game, Money rate);
void SetBuyVigRounding(Game& game, VigRounding rounding);
void SetLayVigRounding(Game& game, VigRounding rounding);
void SetBuyVigAllBets(Game& game, bool on);
void SetLayVigAllBets(Game& game, bool on);

}  // namespace rv
