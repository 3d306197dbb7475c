/*
 * Builds the caption and the text rows that a settlement dialog shows for one bet, with a filler
 * each for a win or push, a returned odds bet and a loss. A filler sets the row count to two,
 * writes the stake and the payoff, then adds or overwrites rows as rounding, vig or a split bet
 * requires. Payoff figures come from the settlement result, but stake and held vig are read from
 * the game state, so a filler must run while the bet's money is still there. The lost-bet filler
 * also changes the result's net for whoever uses it next.
 */
#include <string>

#include "bets/bet_handling.h"
#include "common/money_text.h"
#include "game/game.h"
#include "game/help_topics.h"

namespace rv {
namespace {

std::string Dollars(Money amount) {
    return "$" + FormatNumberWithCommas(amount);
}

// "Payoff at 7 to 6:" or "Payoff at 13 for 6:".
std::string RatioText(const char* lead, const Payoff& ratio) {
    if (ratio.IsTo)
        return lead + PlainText(ratio.Win) + " to " + PlainText(ratio.Wager) + ":";
    return lead + PlainText(ratio.Win + ratio.Wager) + " for " + PlainText(ratio.Wager) + ":";
}

// The vig of a Lay or Buy bet and its rate; false for other bets.
bool VigOf(const GameState& state, int32_t bet, Money& vig, Money& rate) {
    if (IsLayBet(bet)) {
        vig = state.Bets.LayVigHeld[bet - bet::FirstLay];
        rate = state.Settings.LayVigRate;
        return true;
    }
    if (IsBuyBet(bet)) {
        vig = state.Bets.BuyVigHeld[bet - bet::FirstBuy];
        rate = state.Settings.BuyVigRate;
        return true;
    }
    return false;
}

std::string VigText(Money rate) {
    return PlainText(-(rate * 100_m)) + "% vig:";
}

// The row count only grows here, so a filler must set it before its rows; setting it afterwards
// would cut off rows 2 and up.
void SetRow(SettleDialogRequest& request, int32_t row, std::string left, std::string right) {
    request.Rows[row] = {std::move(left), std::move(right)};
    if (row + 1 > request.RowsUsed)
        request.RowsUsed = row + 1;
}

void FirstRow(const Game& game, const SettleResult& settled, SettleDialogRequest& request) {
    const BetsState& bets = game.State.Bets;
    SetRow(request, 0, bets.BetName[settled.Bet] + " bet:", Dollars(bets.BetAmount[settled.Bet]));
}

}  // namespace

void FillWinnerRows(const Game& game, const SettleResult& settled, SettleDialogRequest& request) {
    const GameState& state = game.State;
    const int32_t bet = settled.Bet;
    const Money amount = state.Bets.BetAmount[bet];
    request.Caption = settled.Net > Money() ? "* * * Winner * * *" : "Push";
    request.HelpId = WinnerHelpId;
    request.RowsUsed = 2;
    FirstRow(game, settled, request);
    SetRow(request, 1, RatioText("Payoff at ", settled.WorkingRow), Dollars(settled.Exact));
    const bool rounded = settled.Net != settled.Exact;
    const char* netText = rounded ? "Net payoff (rounded): " : "Net payoff: ";
    if (rounded)
        SetRow(request, 2, netText, Dollars(settled.Net));

    // Both branches below reuse row 2, so a rounded net already written there is overwritten and
    // shown again in the last row with the same caption.
    Money vig;
    Money rate;
    if (VigOf(state, bet, vig, rate)) {
        // The vig the win paid, which is less than the vig held when the win was smaller.
        request.Rows[1].Right = Dollars(settled.Exact + settled.Vig);
        SetRow(request, 2, VigText(rate), Dollars(-settled.Vig));
        SetRow(request, 3, netText, Dollars(settled.Net));
    } else if (bet == bet::CAndE || bet == bet::Horn || bet == bet::World) {
        // The payoff ratio applies to one part of the stake while the rest is lost. A $4 Horn bet
        // has a part of 1 and a rest of 3; with an exact result of 27 the rows read 30, then -3.
        // The part count also indexes the text tables, whose empty entries are never reached.
        const int32_t parts = bet == bet::CAndE ? 2 : bet == bet::Horn ? 4 : 5;
        static constexpr const char* PartText[] = {"", "", "1/2", "", "1/4", "1/5"};
        static constexpr const char* RestText[] = {"", "", "1/2", "", "3/4", "4/5"};
        const Money part = Money::FromDouble(amount.ToDouble() / parts);
        const Money rest = Money::FromDouble(amount.ToDouble() * (parts - 1) / parts);
        SetRow(request, 1, std::string(PartText[parts]) + " of bet:", Dollars(part));
        SetRow(request, 2, RatioText("Payoff at ", settled.WorkingRow), Dollars(settled.Exact + rest));
        SetRow(request, 3, std::string("Less ") + RestText[parts] + " of bet:", Dollars(-rest));
        SetRow(request, 4, netText, Dollars(settled.Net));
    }
}

void FillReturnedRows(const Game& game, const SettleResult& settled, SettleDialogRequest& request) {
    request.Caption = "Odds Bet Returned";
    request.HelpId.reset();
    request.RowsUsed = 2;
    FirstRow(game, settled, request);
    SetRow(request, 1, "wasn't working!", "");
}

void FillLostBetRows(const Game& game, SettleResult& settled, SettleDialogRequest& request) {
    const GameState& state = game.State;
    const int32_t bet = settled.Bet;
    const Payoff& ratio = settled.WorkingRow;
    request.Caption = "Bet Lost";
    request.HelpId = LostBetsHelpId;
    request.RowsUsed = 2;
    FirstRow(game, settled, request);
    // A bet counts as lost by its net, not its ratio, so a positive ratio is still captioned as a
    // payoff.
    const char* lead = Ratio(ratio.Win, ratio.Wager) > 0 ? "Payoff at " : "Loss at ";
    SetRow(request, 1, RatioText(lead, ratio), Dollars(settled.Exact));
    const bool rounded = settled.Net != settled.Exact;
    int32_t remainderRow = 2;
    if (rounded) {
        SetRow(request, 2, "Net loss (rounded): ", Dollars(settled.Net));
        remainderRow = 3;
    }
    Money vig;
    Money rate;
    // Bets that are neither Lay nor Buy read the Buy setting here too, which has no effect because
    // VigOf turns them away.
    const bool chargeAll = IsLayBet(bet) ? state.Settings.LayVigAllBetsOn : state.Settings.BuyVigAllBetsOn;
    if (VigOf(state, bet, vig, rate) && chargeAll) {
        request.Rows[1].Right = Dollars(settled.Exact + vig);
        SetRow(request, 2, VigText(rate), Dollars(-vig));
        SetRow(request, 3, rounded ? "Net loss (rounded): " : "Net loss: ", Dollars(settled.Net));
        // The net includes the vig, which was held on top of the stake, so that part must not
        // reduce the remainder: with a stake of 20, a vig of 1 and a net of -21, the net becomes
        // -20 and the remainder 0. The net row has to be written first, and a second call on the
        // same result would add the vig again.
        settled.Net += vig;
        remainderRow = 4;
    }
    SetRow(request, remainderRow, "Remainder: ", Dollars(state.Bets.BetAmount[bet] + settled.Net));
}

}  // namespace rv
