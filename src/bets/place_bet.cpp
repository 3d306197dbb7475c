#include "bets/place_bet.h"

#include <cassert>

#include "bets/bet_notice.h"
#include "bets/held_vig.h"
#include "bets/placement_steps.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "settle/bet_limits.h"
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

// What the shortcut did: placed the change, refused it as the full steps would (silently), or left it
// to the full steps.
enum class Shortcut { Placed, Refused, FullStepsNeeded };

// The shortcut for the changes a running game makes: bets taken down, put back, moved between amounts
// and cut to their maximum. Steps 1 to 7 are worked here on the same figures and in the same order as
// the full steps, for the cases where they can only leave the change as it is, fix it to an amount
// without a notice, or cut it to the minimum or the maximum while the limit notice cannot be shown.
// The moment a step could do more (a rule that tells the player, a contract bet above a lowered
// maximum, an adjustment that adds to a notice, a bankroll that does not cover the table), nothing has
// been changed but what the full steps would change the same way (the odds multiple chosen with the
// maximum), and the full steps run instead.
[[gnu::always_inline]] inline Shortcut PlaceQuickly(Game& game, int32_t bet, Money requested, BetMove move,
                                                    PlaceBetResult& result) {
    GameState& state = game.State;
    const BetsState& bets = state.Bets;
    const Money unit = BettingUnit(bets);
    // The rounding below stays inside the range of Money for a unit up to half of it.
    if (!IsBet(bet) || unit <= Money() || unit.Units() > Money::Max().Units() / 2 ||
        requested > RequestBound || requested < -RequestBound)
        return Shortcut::FullStepsNeeded;
    const Money current = bets.BetAmount[bet];
    if (requested == -current && current > Money() && !(bet == bet::PassLine && state.Roll.Point != 0) &&
        !IsComePoint(bet))
        return TakeDownQuickly(game, bet, current, result) ? Shortcut::Placed : Shortcut::FullStepsNeeded;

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
                return Shortcut::FullStepsNeeded;
            result = {};
            return Shortcut::Refused;
        }
    } else if ((bet == bet::PassLine && state.Roll.Point != 0) || IsComePoint(bet)) {
        const Money established = EstablishedOf(bets, bet);
        if (change.IsZero() ? current < established : current == established)
            return Shortcut::FullStepsNeeded;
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
                return Shortcut::FullStepsNeeded;
            change = minimum - current;
        } else {
            change = -current;
        }
    }

    // Step 5.
    const Money maximum = Caches(game).MaxBets.MaxBet(state, game.SettlementVersion(), bet);
    if (current + requested > maximum) {
        if (limitNotices || (IsContractWithFloor(bet) && EstablishedOf(bets, bet) > maximum))
            return Shortcut::FullStepsNeeded;
        if (change > maximum - current)
            change = maximum - current;
    }

    // Step 6. Outside Hyper-Drive an adjustment may add to the limit notice.
    // The whole bet taken down is never adjusted.
    if (state.AutoPlay.AutoAdjustBetAmounts != AutoAdjustMode::Manual && change > -current &&
        !Caches(game).ProperPayoffs.KeepsAmountLeft(state, game.SettlementVersion(), bet, current + change)) {
        if (limitNotices)
            return Shortcut::FullStepsNeeded;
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
            return Shortcut::FullStepsNeeded;
    }

    // Steps 8 to 10, with no limit notice to show.
    ApplyChange(state, bet, change);
    if (holdsVig)
        ChangeHeldVig(game, bet, vigFigured ? vig : VigAt(state, bet, bets.BetAmount[bet]));
    result = {change, maximum, minimum};
    return Shortcut::Placed;
}

// Whether the placement's outcome is remembered: a placement in Hyper-Drive, where its steps can tell the
// player nothing, of a bet without a move, but the line odds on the come-out, whose maximum reads the odds
// multiple last chosen. The steps then read nothing of the game but what PlacementKeyOf and
// TableRuleReadsOf gather, besides the bankroll and the vig held, which the remembered outcome looks at
// afresh each time.
[[gnu::always_inline]] inline bool OutcomeRemembered(const GameState& state, int32_t bet, BetMove move) {
    return state.Roll.HyperDriveOn && move == BetMove::None && IsBet(bet) &&
           !((bet == bet::PassLineOdds || bet == bet::DontPassOdds) && state.Roll.Point == 0);
}

[[gnu::always_inline]] inline PlacementKey PlacementKeyOf(const Game& game, int32_t bet, Money requested) {
    const GameState& state = game.State;
    // The whole-payoff adjustment reads its mode and the bias of the bet's group (none outside them).
    AdjustBias bias = AdjustBias::Nearest;
    AdjustBiasOf(state, bet, bias);
    const uint64_t adjustment = uint64_t{static_cast<uint32_t>(state.AutoPlay.AutoAdjustBetAmounts)} |
                                uint64_t{static_cast<uint32_t>(bias)} << 32;
    return {state.Bets.BetAmount[bet], requested, game.SettlementVersion(), adjustment};
}

// What the steps of a bet the table rules meet read besides the key.
[[gnu::always_inline]] inline TableRuleReads TableRuleReadsOf(const GameState& state, int32_t bet) {
    const BetsState& bets = state.Bets;
    // The line bets and their odds read the point's number (their payoff rows and odds multiple follow
    // it), the Come and Don't Come bets only whether one is on; the points and the odds on them do not
    // read it.
    const int32_t point = state.Roll.Point;
    int32_t pointRead = 0;
    if (bet == bet::Come || bet == bet::DontCome)
        pointRead = point != 0 ? 1 : 0;
    else if (bet >= bet::PassLine && bet <= bet::DontPassOdds)
        pointRead = point;
    TableRuleReads reads;
    reads.PointAndPutBets = uint64_t{static_cast<uint32_t>(pointRead)} | uint64_t{state.Settings.PutBetsOn}
                                                                             << 32;
    reads.Established = EstablishedOf(bets, bet);
    if (IsOddsBet(bet))
        reads.Flat = bets.BetAmount[FlatBetOf(bet)];
    if (bet == bet::PassLineOdds || bet == bet::DontPassOdds) {
        const Payoff& row = state.Payoffs.BetPayoff[bet];
        reads.RowWin = row.Win;
        reads.RowWager = row.Wager;
    }
    return reads;
}

// What the shortcut just decided for the bet, as the memo keeps it: the vig is what the bet now holds.
PlacementOutcome OutcomeOf(const GameState& state, int32_t bet, const PlaceBetResult& result, bool refused) {
    const BetsState& bets = state.Bets;
    PlacementOutcome outcome{result.AppliedChange, Money(), result.MaxBetAllowed, result.MinBetAllowed};
    if (refused) {
        outcome.Redo = PlacementRedo::Nothing;
    } else if (IsBuyBet(bet) || IsLayBet(bet)) {
        outcome.Redo = PlacementRedo::ChangeWithVig;
        outcome.Vig =
            IsBuyBet(bet) ? bets.BuyVigHeld[bet - bet::FirstBuy] : bets.LayVigHeld[bet - bet::FirstLay];
    } else {
        outcome.Redo = IsOddsBet(bet) ? PlacementRedo::ChooseMultipleAndChange : PlacementRedo::Change;
    }
    return outcome;
}

// Step 5's choice of the odds multiple, step 7 and steps 8 to 10 of PlaceQuickly on a remembered
// outcome: the same bankroll test on the same figures and in the same order, then the same change; a
// refused bet is left as it is. False, with nothing changed but the multiple (which the steps choose
// the same way), when the bankroll does not cover the table, which the full steps tell the player.
[[gnu::always_inline]] inline bool PlaceAsKept(GameState& state, int32_t bet, const PlacementOutcome& outcome,
                                               PlaceBetResult& result) {
    switch (outcome.Redo) {
        case PlacementRedo::Nothing:
            result = {};
            return true;
        case PlacementRedo::ChooseMultipleAndChange:
            ChooseOddsMultiple(state, bet);
            [[fallthrough]];
        case PlacementRedo::Change:
            // The bet holds no vig: the bankroll test of the steps with none.
            if (!state.Settings.NegativeBankrollOn &&
                state.Bets.TotalBet + outcome.Change > state.Bets.BetAmount[bet::Bankroll])
                return false;
            ApplyChange(state, bet, outcome.Change);
            break;
        case PlacementRedo::ChangeWithVig:
            if (!state.Settings.NegativeBankrollOn) {
                const Money vig = VigUpFront(state.Settings, bet) ? outcome.Vig : Money();
                if (NeededWith(state, outcome.Change, vig, HeldUpFrontVig(state, bet)) >
                    state.Bets.BetAmount[bet::Bankroll])
                    return false;
            }
            ApplyChange(state, bet, outcome.Change);
            // In Hyper-Drive a change of the vig is told to no one.
            KeepHeldVig(state, bet, outcome.Vig);
            break;
    }
    result = {outcome.Change, outcome.Maximum, outcome.Minimum};
    return true;
}

// The placement as remembered, when its outcome is remembered for the key. False when it is not, and
// when the bankroll does not cover the table.
[[gnu::always_inline]] inline bool PlaceAsRemembered(Game& game, int32_t bet, Money requested, BetMove move,
                                                     PlaceBetResult& result) {
    GameState& state = game.State;
    if (!OutcomeRemembered(state, bet, move))
        return false;
    const PlacementKey key = PlacementKeyOf(game, bet, requested);
    const PlacementMemo& memo = Caches(game).Placements;
    const PlacementOutcome* kept =
        MeetsNoAddingRule(bet) ? memo.Find(bet, key) : memo.Find(bet, key, TableRuleReadsOf(state, bet));
    return kept != nullptr && PlaceAsKept(state, bet, *kept, result);
}

// The shortcut, or the full steps where it cannot place the change; the outcome the shortcut comes to
// is remembered when the placement's outcome is. Kept out of PlaceBet, so that a remembered placement
// does not carry the steps' frame.
[[gnu::noinline]] PlaceBetResult PlaceWorkedOut(Game& game, int32_t bet, Money requested, BetMove move) {
    const bool remembered = OutcomeRemembered(game.State, bet, move);
    const PlacementKey key = remembered ? PlacementKeyOf(game, bet, requested) : PlacementKey{};
    const TableRuleReads reads =
        remembered && !MeetsNoAddingRule(bet) ? TableRuleReadsOf(game.State, bet) : TableRuleReads{};
    PlaceBetResult result;
    const Shortcut shortcut = PlaceQuickly(game, bet, requested, move, result);
    if (shortcut == Shortcut::FullStepsNeeded)
        return PlaceBetByRules(game, bet, requested, move);
    if (remembered)
        Caches(game).Placements.Remember(bet, key, reads,
                                         OutcomeOf(game.State, bet, result, shortcut == Shortcut::Refused));
    return result;
}

}  // namespace

const PlacementOutcome* RememberedPlacementOnceDecided(const Game& game, int32_t bet, Money inputAmount) {
    const GameState& state = game.State;
    if (!OutcomeRemembered(state, bet, BetMove::None))
        return nullptr;
    const PlacementKey key = PlacementKeyOf(game, bet, inputAmount);
    const PlacementMemo& memo = Caches(game).Placements;
    if (MeetsNoAddingRule(bet))
        return memo.Find(bet, key);
    TableRuleReads reads = TableRuleReadsOf(state, bet);
    reads.Established = Money();
    return memo.Find(bet, key, reads);
}

PlaceBetResult PlaceBet(Game& game, int32_t bet, Money inputAmount, BetMove move) {
    assert(IsBet(bet) || IsChipStack(bet));
    // OutcomeRemembered alone decides whether an outcome is remembered and used again.
    PlaceBetResult result;
    if (PlaceAsRemembered(game, bet, inputAmount, move, result))
        return result;
    return PlaceWorkedOut(game, bet, inputAmount, move);
}

}  // namespace rv
