#pragma once

#include <cstdint>

#include "common/money.h"
#include "vocab/payoff_tables.h"

namespace rv {

// How a decided bet came out of its settlement, shared by the settlement and the handling of the bet.
enum class SettleOutcome {
    // A flat bet that is not working: not decided, nothing recorded.
    Undecided,
    // A working bet with no money on it: only the phantom wager was recorded.
    PhantomOnly,
    // The table pays nothing either way (a Win of 0): the bet stays and nothing else happens.
    Pushed,
    // Won, or a net of 0 that is no push by the table (a World bet on a 7).
    Won,
    Lost,
    // An odds bet that was not working, handed back unsettled.
    Returned,
};

// What becomes of a decided bet.
enum class HandlingChoice {
    None,
    TakeDownBet,
    KeepSameBet,
    ReplaceRemainder,
    PressOneUnit,
    PressDouble,
    ParlayWinnings,
    ModifySameBetByRule,
    ModifyBetByRule,
};

// What one settlement did.
struct SettleResult {
    int32_t Bet = 0;
    SettleOutcome Outcome = SettleOutcome::Undecided;
    // The ratio the bet was paid at (a plain loss: -1 to 1), the exact payoff after vig and the vig
    // taken.
    Payoff WorkingRow;
    Money Exact;
    Money Vig;
    // What the bankroll changed by: the payoff cut to whole betting units.
    Money Booked;
    // The net the handling works with: the booked net, to which the release of a Lay or Buy bet's
    // held vig adds the vig back for a winning bet, and the lost-bet rows the part of a loss that came
    // out of the vig.
    Money Net;
    Money PressUnit;
    HandlingChoice Handling = HandlingChoice::None;
};

}  // namespace rv
