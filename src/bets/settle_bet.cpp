#include "bets/settle_bet.h"

#include <cassert>
#include <cstdlib>

#include "bets/bet_handling.h"
#include "bets/move_to_number.h"
#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "bets/take_down.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "settle/bet_statistics.h"

namespace rv {
namespace {

// An odds bet that was not working when its number or a seven came is handed back unsettled.
SettleResult ReturnOddsBet(Game& game, int32_t bet) {
    BetsState& bets = game.State.Bets;
    SettleResult settled;
    settled.Bet = bet;
    settled.Outcome = SettleOutcome::Returned;
    bool mayStay = true;
    if (IsComeOdds(bet) || IsDontComeOdds(bet))
        mayStay = !bets.BetAmount[FlatBetOf(bet)].IsZero() && game.State.Settings.PutBetsOn;
    else if (bet == bet::PassLineOdds || bet == bet::DontPassOdds)
        mayStay = false;
    if (!mayStay)
        bets.MustTakeDown = true;
    else
        settled.PressUnit = FindPressUnit(game.State, bet);
    SettleWinningBet(game, settled);
    bets.BetWorkingState[bet] = WorkingState::Working;
    return settled;
}

}  // namespace

SettleResult SettleBet(Game& game, Decision decision, int32_t bet, const SettleRoll& roll) {
    assert(IsBet(bet));
    // The phantom $1 wager of every decision of a working bet, on the table or not.
    if (Works(game.State.Bets.BetWorkingState[bet]))
        BookPhantomWager(game, decision, bet, roll);
    return SettleMoneyOnBet(game, decision, bet, roll);
}

SettleResult SettleMoneyOnBet(Game& game, Decision decision, int32_t bet, const SettleRoll& roll) {
    BetsState& bets = game.State.Bets;
    const Money amount = bets.BetAmount[bet];
    // A bet that is not working: a flat bet stays as it is; an odds bet is returned.
    if (!Works(bets.BetWorkingState[bet])) {
        if (amount <= Money() || std::abs(static_cast<int32_t>(decision)) <= 1)
            return {.Bet = bet};
        return ReturnOddsBet(game, bet);
    }
    if (amount.IsZero())
        return {.Bet = bet, .Outcome = SettleOutcome::PhantomOnly};
    return SettleActualWager(game, decision, bet, roll);
}

void WriteSettledBetLine(Game& game, int32_t bet, Money net) {
    const EventsLogState& log = game.State.EventsLog;
    const char* what = nullptr;
    if (log.RecordBetsWonOn && net > Money())
        what = " bet won $";
    else if (log.RecordBetsLostOn && net < Money())
        what = " bet lost $";
    else
        return;
    // The loss is shown as its size, taken before the line is begun.
    const Money shown = net < Money() ? -net : net;
    std::string& line = Files(game).EventsLog.Line();
    line.assign("      ");
    line += game.State.Bets.BetName[bet];
    line += what;
    line += PlainText(shown);
    AppendEventsLog(game, line);
}

void MoveBetToNumber(Game& game, int32_t from, int32_t to) {
    assert(from == bet::Come || from == bet::DontCome);
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money amount = bets.BetAmount[from];
    if (amount <= Money())
        return;

    // The move makes no chip sound; the player's sound setting is left alone.
    TakeDownWholeBet(game, from);
    DrawBetChips(game, from);
    // A moved bet is drawn as an arranged pile, so where it lands on the layout does not matter.
    if (PutMovedBetDirectly(game, to, amount))
        FollowBetChange(game, to);
    else
        PlaceBetAndDraw(game, to, amount, 0, 0, ChipSource::Other, BetMove::ComeBetToNumber,
                        ChipSoundChoice::Silent);
    SetEstablishedAmount(bets, to, amount);

    const EventsLogState& log = state.EventsLog;
    if (log.RecordEventsOn && log.RecordBetChangesOn) {
        std::string& line = Files(game).EventsLog.Line();
        line.assign("      $");
        line += PlainText(bets.BetAmountAtRoll[from]);
        line += ' ';
        line += bets.BetName[from];
        line += " bet moved to ";
        line += bets.BetName[to];
        AppendEventsLog(game, line);
    }

    if (IsComePoint(to) && state.AutoPlay.AutoRemovePlaceBetsOn) {
        const int32_t placeBet = PlaceBetOnComePoint(to);
        for (int32_t number : {placeBet, BuyBetOf(placeBet)})
            PlaceBetAndDraw(game, number, -bets.BetAmount[number], 0, 0, ChipSource::Other, BetMove::None,
                            ChipSoundChoice::Silent);
    }
}

}  // namespace rv
