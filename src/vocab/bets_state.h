#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/money.h"
#include "vocab/bet_amount_table.h"
#include "vocab/bet_numbers.h"
#include "vocab/working_state.h"

namespace rv {

inline constexpr int32_t BetNameCount = 105;  // names by bet number 0..104
inline constexpr int32_t EstablishedCount = 47;

// The bankroll a first game starts with; the money put into it is the same, so the player is even.
inline constexpr Money DefaultBankroll = 500_m;

// The pending table tool: the next left click on a bet completes it.
enum class ClickMode : int32_t { None = 0, CallOn = 1, CallOff = 2, Buy = 3, Remove = 4 };

std::array<std::string, BetNameCount> DefaultBetNames();
std::array<Money, bet::TableSize> DefaultBetAmounts();
std::array<WorkingState, bet::LastBet + 1> DefaultComeOutStates();

// The bets on the table, the chip values, the bankroll and what the table rules keep between calls.
struct BetsState {
    // By bet number: 0 the bankroll, 1..83 the bets, 95..99 the five chip values (smallest first; 95 is
    // the betting unit), 100..199 the chip stacks. A bet is never negative; a chip stack may be.
    BetAmountTable BetAmount{DefaultBetAmounts()};
    // The amounts as they stood at the start of the current roll and at the end of the previous one.
    std::array<Money, bet::TableSize> BetAmountAtRoll{};
    std::array<Money, bet::TableSize> BetAmountAtLastRoll{};
    // The money put into the game: the starting bankroll and every ATM transaction.
    Money InvestedBankroll = DefaultBankroll;
    // The bet just decided may not stay on the table; set by the settlement, cleared only when a bet
    // is taken down.
    bool MustTakeDown = false;
    // The contract amounts as of the last roll, by bet number 0..46. Written through
    // SetEstablishedAmount, so that the next roll's snapshot knows to copy the slot again.
    std::array<Money, EstablishedCount> EstablishedAmount{};
    // Money on the table (bets 1..83) plus the vig held up front.
    Money TotalBet;
    // The vig of each Buy bet (by bet - 37) and Lay bet (by bet - 1), kept current in either charge mode.
    std::array<Money, 6> BuyVigHeld{};
    std::array<Money, 6> LayVigHeld{};
    // By bet number 1..83 (element 0 unused).
    std::array<WorkingState, bet::LastBet + 1> BetWorkingState = DefaultComeOutStates();
    std::array<WorkingState, bet::LastBet + 1> ComeOutWorkingState = DefaultComeOutStates();
    // The working states as they stood at the end of the previous roll.
    std::array<WorkingState, bet::LastBet + 1> PreviousWorkingState = DefaultComeOutStates();
    // The odds multiple of the last maximum-odds figure; a figure that chooses none reuses it.
    Money OddsMultipleInUse;
    // Names by bet number; 101..104 name the chip-stack slots of the table and may be renamed.
    std::array<std::string, BetNameCount> BetName = DefaultBetNames();

    // Table window state the bet commands read and end: the spot under the pointer (the full-odds
    // loops step through it), the pending tool, and the one-shot request to draw the next changed
    // bet as an arranged pile.
    int32_t CurrentSpot = 0;
    rv::ClickMode ClickMode = rv::ClickMode::None;
    bool ArrangeChipsOnce = false;

    bool operator==(const BetsState&) const = default;
};

// The smallest chip value, the step of every rounding.
inline Money BettingUnit(const BetsState& bets) {
    return bets.BetAmount[bet::BettingUnit];
}

// Gives the bet its default state, cancelling a call ON or OFF: working while a point is on, its
// come-out state on the come-out. Numbers outside the bets are ignored. Inline: every bet taken down
// is given its default state, and a call there costs the takedown more than the state itself.
inline void RestoreDefaultWorkingState(BetsState& bets, int32_t point, int32_t bet) {
    if (!IsBet(bet))
        return;
    bets.BetWorkingState[bet] = point == 0 ? bets.ComeOutWorkingState[bet] : WorkingState::Working;
}

inline void SetEstablishedAmount(BetsState& bets, int32_t bet, Money amount) {
    bets.EstablishedAmount[static_cast<size_t>(bet)] = amount;
    bets.BetAmount.NoteWritten(static_cast<size_t>(bet));
}

}  // namespace rv
