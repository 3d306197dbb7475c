#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "bets/bet_options.h"
#include "bets/settle_result.h"
#include "bets/take_down.h"
#include "game/game.h"
#include "vocab/bet_numbers.h"
#include "vocab/settle_dialog.h"

namespace rv {

// What becomes of a bet that won, pushed or was returned: the dice brought to rest, Auto-Play's stop
// on a winning roll, the win sound, the held vig of a Lay or Buy bet released into the net, then the
// winner dialog or the preset Auto-Play choice. Every choice changes the bet through PlaceBet, or takes it
// down whole through TakeDownWholeBet, which changes the game exactly as PlaceBet would.
void SettleWinningBet(Game& game, SettleResult& settled);

// The same for a bet that lost, with the lost-bet rows of the dialog and the losing choices.
void SettleLosingBet(Game& game, SettleResult& settled);

// Whether the bet just settled, lost or not, is in Hyper-Drive simply taken down: the preset choice is
// to take it down (or, in Hyper-Drive, the dialog's place is taken by it), or the bet must come down
// whatever was chosen. A winning bet pressed by one unit is left out, as that choice figures its unit
// before it sees that the bet must come down. SettleByTakingDown then does exactly what
// SettleWinningBet or SettleLosingBet would.
inline bool TakenDownInHyperDrive(const GameState& state, bool lost) {
    if (!state.Roll.HyperDriveOn)
        return false;
    // Both lists begin with Manual and the choice that takes the bet down, and hold 7 choices.
    static_assert(static_cast<int32_t>(WinningBetOption::TakeBetAndWinnings) == 1 &&
                  static_cast<int32_t>(LosingBetOption::NoBetTakeRemainder) == 1 &&
                  static_cast<int32_t>(WinningBetOption::BetByRule) == 7 &&
                  static_cast<int32_t>(LosingBetOption::BetByRule) == 7);
    const int32_t option = lost ? state.AutoPlay.LosingBetsHandling : state.AutoPlay.WinningBetsHandling;
    if (option == 0 || option == 1)
        return true;
    return state.Bets.MustTakeDown && option >= 2 && option <= 7 &&
           (lost || option != static_cast<int32_t>(WinningBetOption::PressOneUnit));
}

// Which vig a bet may hold: a Lay bet's, a Buy bet's, or none (most bets settled). Looked up once
// for each settlement rather than worked out from the bet's number range by range.
enum class HeldVigKind : uint8_t { None, Lay, Buy };
inline constexpr std::array<HeldVigKind, bet::LastBet + 1> HeldVigKinds = [] {
    std::array<HeldVigKind, bet::LastBet + 1> kinds{};
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        kinds[bet] =
            IsLayBet(bet) ? HeldVigKind::Lay : (IsBuyBet(bet) ? HeldVigKind::Buy : HeldVigKind::None);
    return kinds;
}();

// The held vig of a decided Lay or Buy bet leaves the table; the bet holds none until PlaceBet figures
// it again. Gives the vig released. Always put inline: most bets settled hold no vig, which one test
// tells.
[[gnu::always_inline]] inline Money ReleaseHeldVig(Game& game, int32_t bet) {
    GameState& state = game.State;
    assert(bet >= 0 && bet <= bet::LastBet);
    const HeldVigKind kind = HeldVigKinds[bet];
    if (kind == HeldVigKind::None) [[likely]]
        return Money();
    Money* held = nullptr;
    bool allBets = false;
    if (kind == HeldVigKind::Lay) {
        held = &state.Bets.LayVigHeld[bet - bet::FirstLay];
        allBets = state.Settings.LayVigAllBetsOn;
    } else {
        held = &state.Bets.BuyVigHeld[bet - bet::FirstBuy];
        allBets = state.Settings.BuyVigAllBetsOn;
    }
    const Money vig = *held;
    if (allBets)
        state.Bets.TotalBet -= vig;
    *held = Money();
    return vig;
}

// SettleWinningBet or SettleLosingBet, as the outcome says, for a bet TakenDownInHyperDrive holds for,
// which its settlement has just decided and booked (its established amount cleared): the held vig of a
// Lay or Buy bet released (into the net of a winning bet) and the bet taken down. In Hyper-Drive no
// chips are drawn. Always put inline, so that a caller that keeps the result in registers keeps it
// there.
[[gnu::always_inline]] inline void SettleByTakingDown(Game& game, SettleResult& settled) {
    assert(TakenDownInHyperDrive(game.State, settled.Outcome == SettleOutcome::Lost));
    // In the order of the general handling: a net that overflows with the vig traps after the vig has
    // left the table.
    const Money vig = ReleaseHeldVig(game, settled.Bet);
    if (settled.Outcome != SettleOutcome::Lost)
        settled.Net += vig;
    settled.Handling = HandlingChoice::TakeDownBet;
    TakeDownDecidedBet(game, settled.Bet);
    game.State.Bets.MustTakeDown = false;
}

// The choices, on the bet being settled. `slot` is the rule slot 5..12 of the two rule choices.
void TakeDownBet(Game& game, SettleResult& settled);
void KeepSameBet(Game& game, SettleResult& settled);
void ReplaceRemainder(Game& game, SettleResult& settled);
void PressOneUnit(Game& game, SettleResult& settled);
void PressDouble(Game& game, SettleResult& settled);
void ParlayWinnings(Game& game, SettleResult& settled);
void ModifySameBetByRule(Game& game, SettleResult& settled, int32_t slot);
void ModifyBetByRule(Game& game, SettleResult& settled, int32_t slot);

// A choice made in the winner dialog: the two rules as the dialog held them go into slots 5 and 6
// (7 and 8 for a lost bet) and the chosen routine runs. A bet that must come down is taken down
// whatever was chosen.
void RunSettleDialogChoice(Game& game, SettleResult& settled, const SettleDialogReply& reply);

// The caption and result rows of the winner dialog for a working bet that won or pushed, for an odds
// bet returned unsettled, and for a lost bet (the last also adds to the net the part of a charge-all
// Lay or Buy loss that came out of the vig).
void FillWinnerRows(const Game& game, const SettleResult& settled, SettleDialogRequest& request);
void FillReturnedRows(const Game& game, const SettleResult& settled, SettleDialogRequest& request);
void FillLostBetRows(const Game& game, SettleResult& settled, SettleDialogRequest& request);

}  // namespace rv
