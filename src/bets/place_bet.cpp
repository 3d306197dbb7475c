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

// Whether the placement's outcome is remembered: the bets no table rule meets (Lay, Place and Buy bets
// and the bets from the Field on), placed without a move. Their steps read nothing of the game but the
// amount on the bet, the change asked for, the settlement inputs and the settings PlacementKeyOf packs,
// besides the bankroll and the vig held, which the remembered outcome looks at afresh each time.
bool OutcomeRemembered(int32_t bet, BetMove move) {
    return move == BetMove::None && IsBet(bet) && MeetsNoAddingRule(bet);
}

PlacementKey PlacementKeyOf(Game& game, int32_t bet, Money requested) {
    const GameState& state = game.State;
    const AutoPlayState& play = state.AutoPlay;
    // Read by the limit and adjustment steps: Hyper-Drive, whether the limit notice may be shown, the
    // adjustment mode and the biases of the Lay and the Place bets. Each has a field of its own.
    const uint64_t conditions = uint64_t{state.Roll.HyperDriveOn} |
                                uint64_t{NoticeAllowed(state, NoticeBettingLimitsReached)} << 1 |
                                uint64_t{static_cast<uint16_t>(play.AutoAdjustBetAmounts)} << 16 |
                                uint64_t{static_cast<uint16_t>(play.LayBias)} << 32 |
                                uint64_t{static_cast<uint16_t>(play.PlaceBias)} << 48;
    return {state.Bets.BetAmount[bet], requested, game.SettlementVersion(), conditions};
}

// What the steps just decided for the bet, as the memo keeps it: the vig is what the bet now holds.
PlacementOutcome OutcomeOf(const GameState& state, int32_t bet, const PlaceBetResult& result) {
    const BetsState& bets = state.Bets;
    const Money vig = IsBuyBet(bet)   ? bets.BuyVigHeld[bet - bet::FirstBuy]
                      : IsLayBet(bet) ? bets.LayVigHeld[bet - bet::FirstLay]
                                      : Money();
    return {result.AppliedChange, vig, result.MaxBetAllowed, result.MinBetAllowed};
}

// Step 7 and steps 8 to 10 of PlaceQuickly on a remembered outcome: the same bankroll test on the same
// figures and in the same order, then the same change. False, with nothing changed, when the bankroll
// does not cover the table, which the full steps tell the player.
bool PlaceAsRemembered(Game& game, int32_t bet, const PlacementOutcome& outcome, PlaceBetResult& result) {
    GameState& state = game.State;
    const bool holdsVig = IsBuyBet(bet) || IsLayBet(bet);
    if (!state.Settings.NegativeBankrollOn) {
        const Money oldVig = holdsVig ? HeldUpFrontVig(state, bet) : Money();
        const Money vig = VigUpFront(state.Settings, bet) ? outcome.Vig : Money();
        if (NeededWith(state, outcome.Change, vig, oldVig) > state.Bets.BetAmount[bet::Bankroll])
            return false;
    }
    ApplyChange(state, bet, outcome.Change);
    if (holdsVig)
        ChangeHeldVig(game, bet, outcome.Vig);
    result = {outcome.Change, outcome.Maximum, outcome.Minimum};
    return true;
}

}  // namespace

PlaceBetResult PlaceBet(Game& game, int32_t bet, Money inputAmount, BetMove move) {
    assert(IsBet(bet) || IsChipStack(bet));
    PlaceBetResult result;
    // The one place that decides whether a remembered outcome is used.
    const bool remembered = OutcomeRemembered(bet, move);
    PlacementKey key;
    if (remembered) {
        key = PlacementKeyOf(game, bet, inputAmount);
        const PlacementOutcome* kept = Caches(game).Placements.Find(bet, key);
        if (kept != nullptr && PlaceAsRemembered(game, bet, *kept, result))
            return result;
    }
    if (PlaceQuickly(game, bet, inputAmount, move, result)) {
        if (remembered)
            Caches(game).Placements.Remember(bet, key, OutcomeOf(game.State, bet, result));
        return result;
    }
    return PlaceBetByRules(game, bet, inputAmount, move);
}

}  // namespace rv
