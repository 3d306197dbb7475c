#include "bets/settle_bet.h"

#include <cassert>
#include <cstdlib>

#include "bets/bet_handling.h"
#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "bets/take_down.h"
#include "game/game.h"
#include "logs/events_log_file.h"
#include "stats/bet_statistics.h"

namespace rv {
namespace {

// "      <bet> bet won $<net>" and the like, built in the writer's own buffer. Out of line: in
// Hyper-Drive the Events Log is seldom on, and folded in it would burden every settlement.
[[gnu::noinline]] void WriteBetLine(Game& game, int32_t bet, const char* what, Money amount) {
    std::string& line = game.EventsLog.Line();
    line.assign("      ");
    line += game.State.Bets.BetName[bet];
    line += what;
    line += PlainText(amount);
    AppendEventsLog(game, line);
}

// Whether the bet just decided must come down, by the table's rules for contract and odds bets.
bool MustComeDown(const GameState& state, int32_t bet, int32_t total) {
    // Most bets settled are none of these (the one-roll, place, buy and lay bets), so they are let go
    // with one test.
    if ((bet < bet::FirstDontComePoint || bet > bet::FirstComeOdds + 5) &&
        (bet < bet::PassLineOdds || bet > bet::DontCome))
        return false;
    if (bet == bet::Come || bet == bet::DontCome)
        return total == 7;
    if (bet == bet::PassLineOdds || bet == bet::DontPassOdds)
        return true;
    if (IsDontComePoint(bet) || IsDontComeOdds(bet))
        return true;
    if (IsComePoint(bet))
        return !state.Settings.PutBetsOn;
    if (IsComeOdds(bet))
        return state.Bets.BetAmount[bet - 6].IsZero();
    return false;
}

// An odds bet that was not working when its number or a seven came is handed back unsettled.
SettleResult ReturnOddsBet(Game& game, int32_t bet) {
    BetsState& bets = game.State.Bets;
    SettleResult settled;
    settled.Bet = bet;
    settled.Outcome = SettleOutcome::Returned;
    bool mayStay = true;
    if (IsComeOdds(bet) || IsDontComeOdds(bet))
        mayStay = !bets.BetAmount[bet - 6].IsZero() && game.State.Settings.PutBetsOn;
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

void PrepareSettlement(Game& game) {
    game.Phantoms.Refresh(game.State);
}

SettleResult SettleBet(Game& game, Decision decision, int32_t bet, const SettleRoll& roll) {
    assert(IsBet(bet));
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const auto code = static_cast<int32_t>(decision);
    const Money amount = bets.BetAmount[bet];

    // A bet that is not working: a flat bet stays as it is; an odds bet is returned.
    const WorkingState working = bets.BetWorkingState[bet];
    if (working != WorkingState::Working && working != WorkingState::CalledOn) {
        if (amount <= Money() || std::abs(code) <= 1)
            return {.Bet = bet};
        return ReturnOddsBet(game, bet);
    }

    // The phantom $1 wager of every decision of a working bet, on the table or not.
    BookPhantomWager(game, decision, bet, roll);

    if (amount.IsZero())
        return {.Bet = bet, .Outcome = SettleOutcome::PhantomOnly};
    return SettleActualWager(game, decision, bet, roll);
}

SettleResult SettleActualWager(Game& game, Decision decision, int32_t bet, const SettleRoll& roll) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const auto code = static_cast<int32_t>(decision);
    const Money amount = bets.BetAmount[bet];
    assert(!amount.IsZero());

    // The actual wager. The result is built once from the figure rather than cleared and then filled,
    // as every settlement with money fills it.
    const ActualPayoff& payoff = game.ActualPayoffs.PayoffOf(state, bet, code, amount, roll);
    const BetPayoffFigure& figure = payoff.Figure;
    SettleResult settled{.Bet = bet,
                         .WorkingRow = figure.WorkingRow,
                         .Exact = figure.Exact,
                         .Vig = figure.Vig,
                         .Booked = figure.Net,
                         .Net = figure.Net};
    // Recorded as RecordBetResult records an actual wager (a result of 0 records nothing), with the
    // decided wager remembered alongside the payoff.
    if (!figure.Net.IsZero())
        BookBetResult(state.Stats, WagerKind::Actual, bet, payoff.DecidedWager, figure.Net);

    const EventsLogState& log = state.EventsLog;
    if (log.RecordEventsOn) {
        if (log.RecordBetsWonOn && figure.Net > Money())
            WriteBetLine(game, bet, " bet won $", figure.Net);
        else if (log.RecordBetsLostOn && figure.Net < Money())
            WriteBetLine(game, bet, " bet lost $", -figure.Net);
    }

    // A push by the table: nothing else happens.
    if (figure.WorkingRow.Win.IsZero() && figure.Net.IsZero()) {
        settled.Outcome = SettleOutcome::Pushed;
        return settled;
    }

    bets.BetAmount[bet::Bankroll] += figure.Net;
    if (bet < EstablishedCount)
        bets.EstablishedAmount[bet] = Money();
    if (MustComeDown(state, bet, roll.Total()))
        bets.MustTakeDown = true;
    UpdateBetTrend(state.Stats, bet, figure.Net);

    const bool lost = figure.Net < Money();
    settled.Outcome = lost ? SettleOutcome::Lost : SettleOutcome::Won;
    // Nearly every bet settled in Hyper-Drive is simply taken down, which needs none of the general
    // handling's choices.
    if (TakenDownInHyperDrive(state, lost)) [[likely]]
        SettleByTakingDown(game, settled);
    else if (lost)
        SettleLosingBet(game, settled);
    else
        SettleWinningBet(game, settled);
    return settled;
}

void MoveBetToNumber(Game& game, int32_t from, int32_t to) {
    assert(from == bet::Come || from == bet::DontCome);
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money amount = bets.BetAmount[from];
    if (amount <= Money())
        return;

    // The move makes no chip sound.
    const bool soundsOff = state.Settings.AllSoundsOff;
    state.Settings.AllSoundsOff = true;
    TakeDownWholeBet(game, from);
    DrawBetChips(game, from);
    // A moved bet is drawn as an arranged pile, so where it lands on the layout does not matter.
    PlaceBetAndDraw(game, to, amount, 0, 0, ChipSource::Other, BetMove::ComeBetToNumber);
    bets.EstablishedAmount[to] = amount;

    const EventsLogState& log = state.EventsLog;
    if (log.RecordEventsOn && log.RecordBetChangesOn) {
        std::string& line = game.EventsLog.Line();
        line.assign("      $");
        line += PlainText(bets.BetAmountAtRoll[from]);
        line += ' ';
        line += bets.BetName[from];
        line += " bet moved to ";
        line += bets.BetName[to];
        AppendEventsLog(game, line);
    }

    if (IsComePoint(to) && state.AutoPlay.AutoRemovePlaceBetsOn) {
        for (int32_t number : {to + 12, to + 18})
            PlaceBetAndDraw(game, number, -bets.BetAmount[number], 0, 0);
    }
    state.Settings.AllSoundsOff = soundsOff;
}

}  // namespace rv
