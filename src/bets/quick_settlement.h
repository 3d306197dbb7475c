#pragma once

#include <cassert>
#include <cstdint>

#include "bets/bet_handling.h"
#include "bets/bet_options.h"
#include "bets/held_vig.h"
#include "bets/place_bet.h"
#include "bets/placement_steps.h"
#include "bets/settle_bet.h"
#include "bets/take_down.h"
#include "common/money.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "settle/actual_payoffs.h"
#include "settle/bet_limits.h"
#include "settle/bet_payoff.h"
#include "settle/bet_statistics.h"
#include "settle/max_bet_cache.h"
#include "settle/placement_memo.h"
#include "vocab/bet_numbers.h"
#include "vocab/payoff_tables.h"
#include "vocab/working_state.h"

namespace rv {

// The quick settlement of a bet with money that a counted Hyper-Drive roll decides: SettleMoneyOnBet's
// steps for the ways nearly every such bet goes (booked, paid and then simply taken down, or kept at
// the same amount), with what those steps ask worked out once instead of at every bet. SettleMoneyOnBet
// stays the rule: this header is the one place that decides when the quick way is taken, and whenever
// anything else may happen (a push, a dialog or another preset choice, an Events Log line, a bet not
// working, a takedown that would go through PlaceBet, a kept bet that PlaceBet would change or whose
// bankroll falls short, an overflow) it leaves the bet, untouched, to SettleMoneyOnBet.

// Whether the quick way may be taken this roll: Hyper-Drive, no Events Log, and each preset choice
// takes the bet down or keeps it. Nothing a settlement does changes these, so it is asked once a roll.
inline bool QuickSettlementApplies(const GameState& state) {
    const AutoPlayState& autoPlay = state.AutoPlay;
    // Manual and the choice 1 take the bet down whatever else holds (see TakenDownInHyperDrive); the
    // other choice taken is the one that keeps the same bet.
    const auto quick = [](int32_t option, auto keep) {
        return static_cast<uint32_t>(option) <= 1 || option == static_cast<int32_t>(keep);
    };
    return state.Roll.HyperDriveOn && !state.EventsLog.RecordEventsOn &&
           quick(autoPlay.WinningBetsHandling, WinningBetOption::SameBetTakeWinnings) &&
           quick(autoPlay.LosingBetsHandling, LosingBetOption::SameBet);
}

// Whether a roll QuickSettlementApplies to may keep a decided bet: one of the choices keeps it. Asked
// once a roll, so that a roll whose choices only take bets down does not look at each bet for it.
inline bool QuickSettlementMayKeep(const GameState& state) {
    return WinningOptionOf(state.AutoPlay) == WinningBetOption::SameBetTakeWinnings ||
           LosingOptionOf(state.AutoPlay) == LosingBetOption::SameBet;
}

// Whether a bet the roll decided, with net `net`, is kept rather than taken down in a roll
// QuickSettlementApplies to: its preset choice keeps it, and neither the table's rules nor a bet settled
// before make it come down (see TakenDownInHyperDrive).
inline bool KeptAfterDecision(const GameState& state, int32_t bet, Money net, const SettleRoll& roll) {
    const AutoPlayState& autoPlay = state.AutoPlay;
    const bool keeps = net < Money() ? LosingOptionOf(autoPlay) == LosingBetOption::SameBet
                                     : WinningOptionOf(autoPlay) == WinningBetOption::SameBetTakeWinnings;
    return keeps && !state.Bets.MustTakeDown && !MustComeDown(state, bet, roll.Total());
}

// Out of line: once for each figure the payoffs keep.
[[gnu::noinline]] inline ActualPayoff::QuickNote LookAtQuickSettlement(Game& game, int32_t bet, Money amount,
                                                                       const ActualPayoff& payoff) {
    using QuickNote = ActualPayoff::QuickNote;
    // A net of 0 is a push or the handling of a bet that neither won nor lost: the rules' way.
    if (payoff.Figure.Net.IsZero())
        return QuickNote::Other;
    if (IsOddsBet(bet))
        return DecidedOddsBetTakesDownPastItsMaximum(game.State, bet, amount)
                   ? QuickNote::OddsTakenDownPastItsMaximum
                   : QuickNote::Other;
    return DecidedBetTakesDownDirectly(game, bet, amount) ? QuickNote::TakenDownDirectly : QuickNote::Other;
}

// Whether a bet whose figure LookAtQuickSettlement noted is taken down directly in the state as it
// stands. The takedown of an odds bet asks for its maximum, which chooses the odds multiple: the
// maximum must be kept (asking for one figured afresh could trap) and 0 or more (below 0 it would cut
// the takedown).
inline bool TakenDownDirectlyNow(Game& game, int32_t bet, ActualPayoff::QuickNote note) {
    if (note == ActualPayoff::QuickNote::TakenDownDirectly) [[likely]]
        return true;
    if (note != ActualPayoff::QuickNote::OddsTakenDownPastItsMaximum)
        return false;
    const Money* maximum = Caches(game).MaxBets.KeptOddsMaximum(game.State, game.SettlementVersion(), bet);
    return maximum != nullptr && *maximum >= Money();
}

// The vig ReleaseHeldVig releases for the bet, and the part of it that leaves the total bet.
struct ReleasedVig {
    Money Vig;
    Money OffTotalBet;
};
inline ReleasedVig HeldVigReleased(const GameState& state, int32_t bet) {
    const HeldVigKind kind = HeldVigKinds[bet];
    if (kind == HeldVigKind::None) [[likely]]
        return {};
    if (kind == HeldVigKind::Lay) {
        const Money vig = state.Bets.LayVigHeld[bet - bet::FirstLay];
        return {vig, state.Settings.LayVigAllBetsOn ? vig : Money()};
    }
    const Money vig = state.Bets.BuyVigHeld[bet - bet::FirstBuy];
    return {vig, state.Settings.BuyVigAllBetsOn ? vig : Money()};
}

// The steps both quick ways share, in the rules' order, so that a statistics row that overflows traps at
// the same point: the actual result into the statistics, with the streak entry listing its rows (see
// SettleActualWager), and the net paid into the bankroll, which becomes `paid`.
[[gnu::always_inline]] inline void BookAndPay(Game& game, int32_t bet, ActualPayoff& payoff, Money paid) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money net = payoff.Figure.Net;
    StatsBookkeeping& statsBookkeeping = game.Bookkeeping.Stats;
    statsBookkeeping.LastRoll.Add(LastRollRows::Trend, static_cast<int32_t>(WagerKind::Actual), bet);
    const uint64_t tables = statsBookkeeping.LastRoll.Generation();
    if (payoff.CoveredTables == tables) [[likely]] {
        BookActualResult<true, true>(state.Stats, statsBookkeeping, bet, payoff.DecidedWager, net);
    } else {
        BookActualResult<false, true>(state.Stats, statsBookkeeping, bet, payoff.DecidedWager, net);
        payoff.CoveredTables = tables;
    }
    bets.BetAmount.Set(bet::Bankroll, paid);
    if (bet < EstablishedCount)
        SetEstablishedAmount(bets, bet, Money());
    UpdateBetTrend<true>(state.Stats, statsBookkeeping, bet, net);
}

// SettleQuickly for a bet KeptAfterDecision holds for: booked, paid, its held vig released and the bet
// put back at the same amount by PlaceBet(bet, 0), which here reads its remembered outcome. Taken only
// when that outcome changes the bet by nothing (a lowered limit would cut it) and the bankroll then
// covers the table (the steps tell the player otherwise). In Hyper-Drive nothing is drawn or told after.
[[gnu::always_inline]] inline bool SettleKeptQuickly(Game& game, int32_t bet, ActualPayoff& payoff) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money net = payoff.Figure.Net;
    // A net of 0 is a push or the handling of a bet that neither won nor lost: the rules' way.
    if (net.IsZero()) [[unlikely]]
        return false;
    // Read before anything is written: the memo is keyed by what the settlement leaves as it was.
    const PlacementOutcome* kept = RememberedPlacementOnceDecided(game, bet, Money());
    if (kept == nullptr || !kept->Change.IsZero()) [[unlikely]]
        return false;

    // The bankroll after the net, the net of a win with the released vig, and the total bet after the
    // held vig leaves it and the vig of the same amount is held again up front; with the bankroll test
    // PlaceBet's remembered outcome makes on these figures (a refused bet makes none).
    const Money bankroll = bets.BetAmount[bet::Bankroll];
    const ReleasedVig vig = HeldVigReleased(state, bet);
    const bool heldAgain = kept->Redo == PlacementRedo::ChangeWithVig;
    const Money upFrontAgain = heldAgain && VigUpFront(state.Settings, bet) ? kept->Vig : Money();
    int64_t paid = 0;
    int64_t netWithVig = 0;
    int64_t withoutVig = 0;
    int64_t total = 0;
    if (__builtin_add_overflow(bankroll.Units(), net.Units(), &paid) ||
        (net > Money() && __builtin_add_overflow(net.Units(), vig.Vig.Units(), &netWithVig)) ||
        __builtin_sub_overflow(bets.TotalBet.Units(), vig.OffTotalBet.Units(), &withoutVig) ||
        __builtin_add_overflow(withoutVig, upFrontAgain.Units(), &total)) [[unlikely]]
        return false;
    if (kept->Redo != PlacementRedo::Nothing && !state.Settings.NegativeBankrollOn && total > paid)
        [[unlikely]]
        return false;

    BookAndPay(game, bet, payoff, Money::FromUnits(paid));
    ReleaseHeldVig(game, bet);
    // PlaceBet(bet, 0) as remembered: the amount stays, the odds multiple is chosen, the vig held again.
    if (kept->Redo == PlacementRedo::ChooseMultipleAndChange)
        ChooseOddsMultiple(state, bet);
    if (heldAgain)
        KeepHeldVig(state, bet, kept->Vig);
    return true;
}

// SettleMoneyOnBet(game, decision, bet, roll) for a bet with money in a roll QuickSettlementApplies to,
// its result left aside; false, having changed nothing, when the bet is not settled the quick way.
// Everything is decided before anything is written, so that SettleMoneyOnBet can take over. Always put
// inline: it runs for every bet with money a counted roll decides. `MayKeep`: QuickSettlementMayKeep
// holds for the roll.
template <bool MayKeep>
[[gnu::always_inline]] inline bool SettleQuickly(Game& game, Decision decision, int32_t bet,
                                                 const SettleRoll& roll) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money amount = bets.BetAmount[bet];
    assert(QuickSettlementApplies(state) && (MayKeep || !QuickSettlementMayKeep(state)) && !amount.IsZero());
    if (!Works(bets.BetWorkingState[bet])) [[unlikely]]
        return false;
    ActualPayoff& payoff = Caches(game).ActualPayoffs.PayoffOf(state, game.SettlementVersion(), bet,
                                                               static_cast<int32_t>(decision), amount, roll);
    if constexpr (MayKeep) {
        if (KeptAfterDecision(state, bet, payoff.Figure.Net, roll))
            return SettleKeptQuickly(game, bet, payoff);
    }
    if (payoff.Quick == ActualPayoff::QuickNote::NotLookedAt) [[unlikely]]
        payoff.Quick = LookAtQuickSettlement(game, bet, amount, payoff);
    if (!TakenDownDirectlyNow(game, bet, payoff.Quick)) [[unlikely]]
        return false;

    // What the rules' steps would find on the way, worked out ahead without a trap: the bankroll after
    // the net, the net of a win with the released vig, the total bet after the held vig and the bet
    // leave it, and whether the bankroll then covers the bets left (TakeDownDecidedBet goes through
    // PlaceBet otherwise).
    const Money net = payoff.Figure.Net;
    const Money bankroll = bets.BetAmount[bet::Bankroll];
    const ReleasedVig vig = HeldVigReleased(state, bet);
    int64_t paid = 0;
    int64_t netWithVig = 0;
    int64_t withoutVig = 0;
    int64_t left = 0;
    if (__builtin_add_overflow(bankroll.Units(), net.Units(), &paid) ||
        (net > Money() && __builtin_add_overflow(net.Units(), vig.Vig.Units(), &netWithVig)) ||
        __builtin_sub_overflow(bets.TotalBet.Units(), vig.OffTotalBet.Units(), &withoutVig) ||
        __builtin_sub_overflow(withoutVig, amount.Units(), &left)) [[unlikely]]
        return false;
    if (!state.Settings.NegativeBankrollOn && left > paid) [[unlikely]]
        return false;

    BookAndPay(game, bet, payoff, Money::FromUnits(paid));
    // Taken down: the held vig released, the bet off the table in its default state. Whether the table's
    // rules made it come down does not matter: the takedown clears that mark.
    ReleaseHeldVig(game, bet);
    // The maximum the takedown asks for is kept and changes nothing but the odds multiple in use.
    if (payoff.Quick == ActualPayoff::QuickNote::OddsTakenDownPastItsMaximum) [[unlikely]]
        ChooseOddsMultiple(state, bet);
    bets.BetAmount.Set(bet, Money());
    bets.TotalBet = Money::FromUnits(left);
    RestoreDefaultWorkingState(bets, state.Roll.Point, bet);
    bets.MustTakeDown = false;
    return true;
}

}  // namespace rv
