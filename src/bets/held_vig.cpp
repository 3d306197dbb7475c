/*
 * Figures the vig of Buy and Lay bets, stores it with the bet and tells the player when it
 * changes. Refiguring reads the amount standing on the bet, so it has to follow the change of that
 * amount. The previous vig, handed back when the new one is stored, decides whether a notice
 * appears and how it is worded.
 */
#include "bets/held_vig.h"

#include "bets/bet_notice.h"
#include "bets/placement_steps.h"
#include "common/money_text.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "settle/bet_limits.h"
#include "vocab/bet_numbers.h"

namespace rv {

Money VigAt(const GameState& state, int32_t bet, Money amount) {
    const GameSettings& settings = state.Settings;
    const Money unit = BettingUnit(state.Bets);
    if (amount.IsZero())
        return Money();
    if (IsBuyBet(bet))
        return ComputeBuyVig(settings, unit, bet, amount);
    if (IsLayBet(bet))
        return ComputeLayVig(settings, state.Payoffs, unit, bet, amount);
    return Money();
}

void ChangeHeldVig(Game& game, int32_t bet, Money vig) {
    const bool buy = IsBuyBet(bet);
    GameState& state = game.State;
    const BetsState& bets = state.Bets;
    const bool allBets = buy ? state.Settings.BuyVigAllBetsOn : state.Settings.LayVigAllBetsOn;
    const Money old = KeepHeldVig(state, bet, vig);
    // The new vig is already stored here, so notices being off skips the message alone.
    if (vig == old || !NoticeAllowed(state, NoticeChargesAndChange))
        return;
    std::string text = allBets ? "Total \"Vig\" charge $" + FormatNumberWithCommas(vig)
                               : "If you win, the \"Vig\" charge will be $" + FormatNumberWithCommas(vig);
    // A rise from 2 to 3 puts "increased by $1" above the charge; a first vig, with 0 held before,
    // shows the charge alone.
    if (old > Money()) {
        if (vig > old)
            text = "\"Vig\" increased by $" + FormatNumberWithCommas(vig - old) + "\r\r" + text;
        else if (vig > Money())
            text = "\"Vig\" decreased by $" + FormatNumberWithCommas(old - vig) + "\r\r" + text;
        else if (allBets)
            text = "\"Vig\" charge returned $" + FormatNumberWithCommas(old);
    }
    // A vig that falls to 0 is announced just when it was taken up front, because then money comes
    // back.
    if (vig > Money() || allBets)
        ShowBetNotice(game, std::move(text), BetTitle(bets, bet),
                      buy ? BuyingBetsHelpId : BetHelpId(bet::FirstLay), ChargeNoticeFlags);
}

void UpdateHeldVigOf(Game& game, int32_t bet) {
    if (IsBuyBet(bet) || IsLayBet(bet))
        ChangeHeldVig(game, bet, VigAt(game.State, bet, game.State.Bets.BetAmount[bet]));
}

}  // namespace rv
