#pragma once

#include <cstdint>

#include "bets/bet_payoff.h"
#include "common/money.h"
#include "game/game.h"
#include "payoffs/payoff_tables.h"
#include "stats/bet_statistics.h"

namespace rv {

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

// Once per roll before its settlements, and after any change of the payoffs or the vig settings:
// figures the phantom $1 results again when their inputs changed.
void PrepareSettlement(Game& game);

// Settles one bet the roll decided: records the phantom and the actual wager, writes the won or lost
// line to the Events Log, books the net into the bankroll and hands the bet to the winning or losing
// handling (the winner dialog, or the preset choice; in Hyper-Drive the dialog's place is taken by
// taking the bet down). An odds bet that was not working is returned instead; a flat bet that was not
// working is left alone.
SettleResult SettleBet(Game& game, Decision decision, int32_t bet, const SettleRoll& roll);

// SettleBet's steps after the phantom wager: the money on a working bet, for a caller that has booked
// (or, by the markers, not booked) the phantom wager itself.
SettleResult SettleActualWager(Game& game, Decision decision, int32_t bet, const SettleRoll& roll);

// The phantom $1 wager of a decision of a working bet, on the table or not, into the statistics.
inline void BookPhantomWager(Game& game, Decision decision, int32_t bet, const SettleRoll& roll) {
    GameState& state = game.State;
    if (!game.Phantoms.Ready())
        game.Phantoms.Refresh(state);
    const Money phantom = game.Phantoms.Result(state, bet, static_cast<int32_t>(decision), roll);
    if (!phantom.IsZero() && PhantomRecorded(state.Stats, state.Settings.PutBetsOn, bet))
        BookBetResult(state.Stats, WagerKind::Phantom, bet, game.Phantoms.Wager(bet), phantom);
}

// SettleBet for a decision of the roll whose outcome nobody asks for. Most of a roll's decisions are
// of bets with no money on them, which only book their phantom wager (when working) or nothing; that
// is done here inline, and every bet with money is left to SettleBet.
inline void SettleDecision(Game& game, Decision decision, int32_t bet, const SettleRoll& roll) {
    const BetsState& bets = game.State.Bets;
    if (!bets.BetAmount[bet].IsZero()) {
        SettleBet(game, decision, bet, roll);
        return;
    }
    const WorkingState working = bets.BetWorkingState[bet];
    if (working == WorkingState::Working || working == WorkingState::CalledOn)
        BookPhantomWager(game, decision, bet, roll);
}

// After the decisions of a point number: the Come (45) or Don't Come (48) bet in its box moves onto
// the number (19..24 or 7..12) as its established amount.
void MoveBetToNumber(Game& game, int32_t from, int32_t to);

}  // namespace rv
