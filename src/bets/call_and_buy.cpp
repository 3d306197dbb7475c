/*
 * Calls bets ON or OFF and turns Place bets into Buy bets by changing the working states and
 * amounts held in the game state. The menu and Auto-Bet commands share one routine, which settles
 * on a bet and calls it at once, or arms a click mode that waits for the player to pick one. A bet
 * out of range or without money is dropped silently, and an unsuitable one is refused before its
 * state or amount changes. Buying a bet takes the Place money down first and then asks for the
 * same stake on the Buy spot.
 */
#include "bets/call_and_buy.h"

#include "bets/bet_notice.h"
#include "bets/table_bets.h"
#include "game/game.h"
#include "game/help_topics.h"

namespace rv {
namespace {

// The bets whose working cannot be changed by the player: the line bets and the Come and Don't Come
// bets, in the box and on their numbers.
bool IsContractBet(int32_t bet) {
    return IsDontComePoint(bet) || IsComePoint(bet) || bet == bet::PassLine || bet == bet::Come ||
           bet == bet::DontPass || bet == bet::DontCome;
}

// The chip anchors of the Buy bets (shared with the Place bets) on the table picture.
constexpr int32_t BuyBetSpotY = 165;
// The spots lie 54 apart, so the first Buy bet is drawn at 189 and the third at 189 + 54 * 2 =
// 297.
constexpr int32_t BuyBetSpotX(int32_t buyBet) {
    return 189 + 54 * (buyBet - bet::FirstBuy);
}

void CallCommand(Game& game, int32_t bet, std::optional<int32_t> keyInBet, OnOffCall call) {
    GameState& state = game.State;
    TableView& table = game.Ports.Table;
    if (!state.Script.AutoBetRunning && keyInBet)
        bet = *keyInBet;
    // Whatever click tool was waiting is dropped first, so a command that has its bet leaves none
    // armed; without a bet the mode is set anew at the end.
    if (state.Bets.ClickMode != ClickMode::None) {
        state.Bets.ClickMode = ClickMode::None;
        table.MarkRedrawNeeded();
    }
    if (bet != 0) {
        CallBetOnOff(game, bet, call);
        table.RedrawTable();
        state.Roll.GameModified = true;
        return;
    }
    table.RedrawTable();
    table.ShowTableBanner(call == OnOffCall::Off ? "Click on bet to call OFF" : "Click on bet to call ON");
    state.Bets.ClickMode = call == OnOffCall::Off ? ClickMode::CallOff : ClickMode::CallOn;
}

}  // namespace

void CallBetOnOff(Game& game, int32_t bet, OnOffCall call) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    // The range is tested before the amount because the bet number indexes the table.
    if (bet < 0 || bet >= bet::TableSize || bets.BetAmount[bet].IsZero())
        return;
    if (IsContractBet(bet)) {
        if (NoticeAllowed(state, NoticeActionsNotAllowed))
            ShowBetNotice(game, "You may not call this bet ON or OFF.", BetTitle(bets, bet),
                          CallingBetsHelpId, ActionNoticeFlags);
        return;
    }
    if (bet > bet::LastBet) {
        if (NoticeAllowed(state, NoticeActionsNotAllowed))
            ShowBetNotice(game, "You may not call Chip-Stacks ON or OFF.", SpotTitle(bets, bet),
                          CallingBetsHelpId, ActionNoticeFlags);
        return;
    }
    if (bet == 0)
        return;
    TableView& table = game.Ports.Table;
    WorkingState& working = bets.BetWorkingState[bet];
    // A call against the bet's own call cancels it rather than reversing it.
    const WorkingState cancelled = call == OnOffCall::On ? WorkingState::CalledOff : WorkingState::CalledOn;
    // Going from CalledOff to CalledOn takes two ON calls: the first restores the default for the
    // current point, the second marks the bet CalledOn. Repeating a call already in force writes
    // the same state again.
    if (working == cancelled) {
        RestoreDefaultWorkingState(bets, state.Roll.Point, bet);
        table.MarkRedrawNeeded();
    } else {
        working = call == OnOffCall::On ? WorkingState::CalledOn : WorkingState::CalledOff;
        table.DrawOnOffButton(bet);
    }
    if (!state.Roll.HyperDriveOn)
        table.DrawStatusLine();
    table.RedrawTable();
}

void CallBetOn(Game& game, int32_t bet, std::optional<int32_t> keyInBet) {
    CallCommand(game, bet, keyInBet, OnOffCall::On);
}

void CallBetOff(Game& game, int32_t bet, std::optional<int32_t> keyInBet) {
    CallCommand(game, bet, keyInBet, OnOffCall::Off);
}

void BuyBet(Game& game, int32_t& bet) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    if (bet < 0 || bet >= bet::TableSize || bets.BetAmount[bet].IsZero())
        return;
    if (bet > bet::LastBet) {
        if (NoticeAllowed(state, NoticeActionsNotAllowed))
            ShowBetNotice(game, "You may not buy Chip-Stacks.", SpotTitle(bets, bet), BuyingBetsHelpId,
                          ActionNoticeFlags);
        return;
    }
    if (IsBuyBet(bet))
        return;
    if (!IsPlaceBet(bet)) {
        if (bet != 0 && NoticeAllowed(state, NoticeActionsNotAllowed))
            ShowBetNotice(game, "You may not buy this bet.", BetTitle(bets, bet), BuyingBetsHelpId,
                          ActionNoticeFlags);
        return;
    }
    // Both numbers are kept because `bet` is overwritten before the table is told of the move.
    const int32_t placeBet = bet;
    const int32_t buyBet = BuyBetOf(bet);
    // The call is read before the Place bet is emptied, since a bet left at 0 goes back to its
    // default working state. A default state is not carried over.
    const WorkingState call = bets.BetWorkingState[bet];
    if (call == WorkingState::CalledOn || call == WorkingState::CalledOff)
        bets.BetWorkingState[buyBet] = call;
    // Copied now, as the takedown on the next line clears the amount it is read from.
    const Money placeAmount = bets.BetAmount[bet];
    PlaceBet(game, bet, -placeAmount);
    DrawBetChips(game, bet);
    bet = buyBet;
    game.Ports.Table.PlaceBetBought(placeBet, buyBet);
    // Asks for the difference to what the Buy bet already holds: with 60 on the Place bet and 20
    // on the Buy bet the request is 40, aiming at 60 in all rather than 80.
    PlaceBetAndDraw(game, buyBet, placeAmount - bets.BetAmount[buyBet], BuyBetSpotX(buyBet), BuyBetSpotY);
}

}  // namespace rv
