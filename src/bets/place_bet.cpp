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

// Two kinds of lines live here. Rules: what a placement does to the game (the bankroll test, the
// change, the vig held, the refusal of odds without their bet), which must match the steps of
// placement_steps exactly; the tests that compare PlaceBet with PlaceBetByRules guard them. Shape: the
// inline and noinline attributes and how the ways are split between routines; that changes nothing
// the game sees and is there only for the cost of a Hyper-Drive roll. No test guards the shape:
// bench/instructions_per_roll.sh does, with its instructions a roll for S1 to S4
// (BM_HyperDrive_S1_PassLineWithOdds, BM_HyperDrive_S2_PlaceAndField, BM_HyperDrive_S3_EveryBet,
// BM_HyperDrive_S3_OneOfEachKind, BM_S4ScriptManagedLayout); a change of shape is kept only when those
// figures do not grow.

// Rule: whether the placement's outcome is remembered: a placement in Hyper-Drive, where its steps can tell
// the player nothing, of a bet without a move, but the line odds on the come-out, whose maximum reads the
// odds multiple last chosen. The steps then read nothing of the game but what PlacementKeyOf and
// TableRuleReadsOf gather, besides the bankroll and the vig held, which the remembered outcome looks at
// afresh each time. The bets no table rule meets, which PlaceBet tells apart next, are told first.
[[gnu::always_inline]] inline bool OutcomeRemembered(const GameState& state, int32_t bet, BetMove move) {
    return state.Roll.HyperDriveOn && move == BetMove::None && IsBet(bet) &&
           (MeetsNoAddingRule(bet) ||
            !((bet == bet::PassLineOdds || bet == bet::DontPassOdds) && state.Roll.Point == 0));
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

// Rule: the steps, whose outcome is remembered when the placement's is and the steps may give it
// again. Shape: out of line, so that the remembered ways do not pay for the steps (guarded by S1-S4).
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

// Rule: a remembered change of a Buy or Lay bet, with its vig: the bankroll test of the steps on the
// vig remembered, then the change and the vig held; where the bankroll does not cover the table, the
// steps. Shape: out of line, so that the bets without vig do not pay for it (guarded by S1-S4).
[[gnu::noinline]] PlaceBetResult PlaceWithVigAsKept(Game& game, int32_t bet, Money requested,
                                                    const PlacementOutcome& outcome) {
    GameState& state = game.State;
    if (!state.Settings.NegativeBankrollOn) {
        const Money vig = VigUpFront(state.Settings, bet) ? outcome.Vig : Money();
        if (NeededWith(state, outcome.Change, vig, HeldUpFrontVig(state, bet)) >
            state.Bets.BetAmount[bet::Bankroll])
            return PlaceWorkedOut(game, bet, requested, BetMove::None);
    }
    ApplyChange(state, bet, outcome.Change);
    // In Hyper-Drive a change of the vig is told to no one.
    KeepHeldVig(state, bet, outcome.Vig);
    return {outcome.Change, outcome.Maximum, outcome.Minimum};
}

// Rule: what the steps do of step 5 (the choice of the odds multiple), step 7 and steps 8 to 10, on
// the outcome remembered for the placement: the same bankroll test on the same figures and in the same
// order, then the same change; a refused bet is left as it is. The steps where none is remembered, and
// where the bankroll does not cover the table (the multiple then chosen the same way again).
// `RuleBet`: whether the bet is one the table rules meet, among which are the odds bets.
// Shape: inlined into its callers, and every way but the remembered change ends in a call to an
// out-of-line routine, so that the common way stays short (guarded by S1-S4).
template <bool RuleBet>
[[gnu::always_inline]] inline PlaceBetResult PlaceAsKept(Game& game, int32_t bet, Money requested,
                                                         const PlacementOutcome* kept) {
    if (kept == nullptr)
        return PlaceWorkedOut(game, bet, requested, BetMove::None);
    GameState& state = game.State;
    switch (kept->Redo) {
        case PlacementRedo::Nothing:
            return {};
        case PlacementRedo::ChangeWithVig:
            return PlaceWithVigAsKept(game, bet, requested, *kept);
        case PlacementRedo::ChooseMultipleAndChange:
            if constexpr (RuleBet)
                ChooseOddsMultiple(state, bet);
            break;
        case PlacementRedo::Change:
            break;
    }
    // The bet holds no vig: the bankroll test of the steps with none.
    if (!state.Settings.NegativeBankrollOn &&
        state.Bets.TotalBet + kept->Change > state.Bets.BetAmount[bet::Bankroll])
        return PlaceWorkedOut(game, bet, requested, BetMove::None);
    ApplyChange(state, bet, kept->Change);
    return {kept->Change, kept->Maximum, kept->Minimum};
}

// Rule: a placement of a bet the table rules meet, as remembered for the key and the reads. Shape: out
// of line, so that the placements of the other bets do not pay for the reads (guarded by S1-S4).
[[gnu::noinline]] PlaceBetResult PlaceRuleBetAsRemembered(Game& game, int32_t bet, Money requested) {
    return PlaceAsKept<true>(game, bet, requested,
                             Caches(game).Placements.Find(bet, PlacementKeyOf(game, bet, requested),
                                                          TableRuleReadsOf(game.State, bet)));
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
    if (!OutcomeRemembered(game.State, bet, move))
        return PlaceWorkedOut(game, bet, inputAmount, move);
    if (!MeetsNoAddingRule(bet)) {
        // Odds on a Come or Don't Come number raised without their bet there are refused at the table
        // rules, which tell no one in Hyper-Drive, and nothing else is done: a layout put back before
        // every roll asks for such odds roll after roll.
        if ((IsComeOdds(bet) || IsDontComeOdds(bet)) && inputAmount > Money() &&
            OddsWantTheirBet(game.State, bet))
            return {};
        return PlaceRuleBetAsRemembered(game, bet, inputAmount);
    }
    return PlaceAsKept<false>(game, bet, inputAmount,
                              Caches(game).Placements.Find(bet, PlacementKeyOf(game, bet, inputAmount)));
}

}  // namespace rv
