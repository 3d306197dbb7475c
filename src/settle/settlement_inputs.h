#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "vocab/payoff_tables.h"
#include "vocab/settings.h"

namespace rv {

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
// every write of the inputs goes through the setters of game/settlement_input_setters.h, and each write takes
// a number no inputs have carried before in this run, so that equal numbers mean equal inputs. The figures
// kept for speed compare this number instead of a list of their inputs, so that no input can be left out of a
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

    // Gives the inputs of `state` a number no inputs have carried before in this run.
    void Renew(const GameState& state);

private:
    uint64_t m_value = 0;
#ifndef NDEBUG
    SettlementInputs m_inputs;
#endif
};

}  // namespace rv
