#include "bets/place_bet.h"

#include <cassert>

#include "bets/bet_notice.h"
#include "bets/held_vig.h"
#include "bets/placement_steps.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "settle/max_bet_cache.h"
#include "settle/whole_payoff.h"

namespace rv {
namespace {

// The whole bet taken down, away from the Pass Line and Come point bets, whose established amounts the
// table rules hold: no rule meets it, the minimum and the adjustment leave an amount of 0 as it is, and
// 0 holds no vig. The maximum is still figured for the result (for odds, choosing the multiple in use as
// it does), and cuts the change only when it is below 0, which the full steps handle. False, with nothing
// changed but the multiple, sends the change to them; so does a bankroll that does not cover the table.
bool TakeDownQuickly(Game& game, int32_t bet, Money current, PlaceBetResult& result) {
    GameState& state = game.State;
    const Money change = -current;
    const Money minimum = MinimumOf(state, bet);
    const Money maximum = Caches(game).MaxBets.MaxBet(state, game.SettlementVersion(), bet);
    if (maximum < Money())
        return false;
    const Money oldVig = HeldUpFrontVig(state, bet);
    if (!state.Settings.NegativeBankrollOn &&
        NeededWith(state, change, Money(), oldVig) > state.Bets.BetAmount[bet::Bankroll])
        return false;
    ApplyChange(state, bet, change);
    if (IsBuyBet(bet) || IsLayBet(bet))
        ChangeHeldVig(game, bet, Money());
    result = {change, maximum, minimum};
    return true;
}

// The shortcut for the changes a running game makes: bets taken down, put back, moved between amounts
// and cut to their maximum. Steps 1 to 7 are worked here on the same figures and in the same order as
// the full steps, for the cases where they can only leave the change as it is, fix it to an amount
// without a notice, or cut it to the minimum or the maximum while the limit notice cannot be shown.
// The moment a step could do more (a rule that tells the player, a contract bet above a lowered
// maximum, an adjustment that adds to a notice, a bankroll that does not cover the table), nothing has
// been changed but what the full steps would change the same way (the odds multiple chosen with the
// maximum), and the full steps run instead.
[[gnu::always_inline]] inline bool PlaceQuickly(Game& game, int32_t bet, Money requested, BetMove move,
                                                PlaceBetResult& result) {
    GameState& state = game.State;
    const BetsState& bets = state.Bets;
    const Money unit = BettingUnit(bets);
    // The rounding below stays inside the range of Money for a unit up to half of it.
    if (!IsBet(bet) || unit <= Money() || unit.Units() > Money::Max().Units() / 2 ||
        requested > RequestBound || requested < -RequestBound)
        return false;
    const Money current = bets.BetAmount[bet];
    if (requested == -current && current > Money() && !(bet == bet::PassLine && state.Roll.Point != 0) &&
        !IsComePoint(bet))
        return TakeDownQuickly(game, bet, current, result);

    // Step 1. A whole bet taken down needs no rounding: rounded away from zero it would only be cut back
    // to the bet.
    Money change = requested == -current ? requested : RoundAwayToUnit(requested, unit);
    if (change < -current)
        change = -current;

    // Step 3. A rule that only fixes the change to the established amount does so silently; a rule
    // that refuses is followed only while its notice cannot be shown.
    if (change > Money()) {
        // Most bets meet no rule, which is told here without the call.
        const AddingRule rule = MeetsNoAddingRule(bet) ? AddingRule::None
                                                       : AddingRuleFor(state, bet, current + change,
                                                                       EstablishedOf(bets, bet), move);
        if (rule != AddingRule::None) {
            if (!AlwaysRefuses(rule) || NoticeAllowed(state, NoticeActionsNotAllowed))
                return false;
            result = {};
            return true;
        }
    } else if ((bet == bet::PassLine && state.Roll.Point != 0) || IsComePoint(bet)) {
        const Money established = EstablishedOf(bets, bet);
        if (change.IsZero() ? current < established : current == established)
            return false;
        if (current + change < established)
            change = established - current;
    }

    // Step 4.
    const bool limitNotices = NoticeAllowed(state, NoticeBettingLimitsReached);
    const Money minimum = MinimumOf(state, bet);
    const Money afterMinimum = current + change;
    if (afterMinimum > Money() && afterMinimum < minimum) {
        if (change > Money()) {
            if (limitNotices)
                return false;
            change = minimum - current;
        } else {
            change = -current;
        }
    }

    // Step 5.
    const Money maximum = Caches(game).MaxBets.MaxBet(state, game.SettlementVersion(), bet);
    if (current + requested > maximum) {
        if (limitNotices || (IsContractWithFloor(bet) && EstablishedOf(bets, bet) > maximum))
            return false;
        if (change > maximum - current)
            change = maximum - current;
    }

    // Step 6. Outside Hyper-Drive an adjustment may add to the limit notice.
    // The whole bet taken down is never adjusted.
    if (state.AutoPlay.AutoAdjustBetAmounts != AutoAdjustMode::Manual && change > -current &&
        !Caches(game).ProperPayoffs.KeepsAmountLeft(state, game.SettlementVersion(), bet, current + change)) {
        if (limitNotices)
            return false;
        change =
            Caches(game).ProperPayoffs.Adjust(state, game.SettlementVersion(), bet, change, maximum, minimum);
    }

    // Step 7. The vig of the new amount is figured once, for the bankroll and for the bet, where the
    // full steps figure it first: an amount whose vig cannot be figured stops them at the same point.
    // Only Buy and Lay bets hold vig, which is told once for both steps.
    const bool holdsVig = IsBuyBet(bet) || IsLayBet(bet);
    const Money oldVig = holdsVig ? HeldUpFrontVig(state, bet) : Money();
    Money vig;
    bool vigFigured = false;
    if (!state.Settings.NegativeBankrollOn) {
        if (holdsVig && VigUpFront(state.Settings, bet)) {
            vig = VigAt(state, bet, current + change);
            vigFigured = true;
        }
        if (NeededWith(state, change, vig, oldVig) > bets.BetAmount[bet::Bankroll])
            return false;
    }

    // Steps 8 to 10, with no limit notice to show.
    ApplyChange(state, bet, change);
    if (holdsVig)
        ChangeHeldVig(game, bet, vigFigured ? vig : VigAt(state, bet, bets.BetAmount[bet]));
    result = {change, maximum, minimum};
    return true;
}

}  // namespace

PlaceBetResult PlaceBet(Game& game, int32_t bet, Money inputAmount, BetMove move) {
    assert(IsBet(bet) || IsChipStack(bet));
    PlaceBetResult result;
    if (PlaceQuickly(game, bet, inputAmount, move, result))
        return result;
    return PlaceBetByRules(game, bet, inputAmount, move);
}

}  // namespace rv
