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

// What the steps just decided for the bet, as the memo keeps it: the vig is what the bet now holds.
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

// What the steps do of step 5 (the choice of the odds multiple), step 7 and steps 8 to 10, on a
// remembered outcome: the same bankroll test on the same figures and in the same order, then the same
// change; a refused bet is left as it is. False, with nothing changed but the multiple (which the steps
// choose the same way), when the bankroll does not cover the table, which the steps cut the change to.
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

// The steps, whose outcome is remembered when the placement's is and the steps may give it again. Kept
// out of PlaceBet, so that a remembered placement does not carry the steps' frame.
[[gnu::noinline]] PlaceBetResult PlaceWorkedOut(Game& game, int32_t bet, Money requested, BetMove move) {
    const bool remembered = OutcomeRemembered(game.State, bet, move);
    const PlacementKey key = remembered ? PlacementKeyOf(game, bet, requested) : PlacementKey{};
    const TableRuleReads reads =
        remembered && !MeetsNoAddingRule(bet) ? TableRuleReadsOf(game.State, bet) : TableRuleReads{};
    const WorkedPlacement worked = WorkPlacementSteps(game, bet, requested, move);
    if (remembered && worked.Repeatable)
        Caches(game).Placements.Remember(bet, key, reads,
                                         OutcomeOf(game.State, bet, worked.Result, worked.Refused));
    return worked.Result;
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
