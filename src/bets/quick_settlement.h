#pragma once

#include <cassert>
#include <cstdint>

#include "bets/bet_handling.h"
#include "bets/take_down.h"
#include "common/money.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "settle/actual_payoffs.h"
#include "settle/bet_limits.h"
#include "settle/bet_payoff.h"
#include "settle/bet_statistics.h"
#include "settle/max_bet_cache.h"
#include "vocab/bet_numbers.h"
#include "vocab/payoff_tables.h"
#include "vocab/working_state.h"

namespace rv {

// The quick settlement of a bet with money that a counted Hyper-Drive roll decides: SettleMoneyOnBet's
// steps for the way nearly every such bet goes (booked, paid and simply taken down), with what those
// steps ask worked out once instead of at every bet. SettleMoneyOnBet stays the rule: this header is
// the one place that decides when the quick way is taken, and whenever anything else may happen (a
// push, a dialog or a preset choice that keeps the bet, an Events Log line, a bet not working, a
// takedown that would go through PlaceBet, an overflow) it leaves the bet, untouched, to
// SettleMoneyOnBet.

// Whether the quick way may be taken this roll: Hyper-Drive, no Events Log, and both preset choices
// take the bet down. Nothing a settlement does changes these, so it is asked once a roll.
inline bool QuickSettlementApplies(const GameState& state) {
    const AutoPlayState& autoPlay = state.AutoPlay;
    // Choices 0 and 1 take the bet down whatever else holds (see TakenDownInHyperDrive).
    const auto takesDown = [](int32_t option) { return static_cast<uint32_t>(option) <= 1; };
    return state.Roll.HyperDriveOn && !state.EventsLog.RecordEventsOn &&
           takesDown(autoPlay.WinningBetsHandling) && takesDown(autoPlay.LosingBetsHandling);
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

// SettleMoneyOnBet(game, decision, bet, roll) for a bet with money in a roll QuickSettlementApplies to,
// its result left aside; false, having changed nothing, when the bet is not settled the quick way.
// Everything is decided before anything is written, so that SettleMoneyOnBet can take over. Always put
// inline: it runs for every bet with money a counted roll decides.
[[gnu::always_inline]] inline bool SettleQuickly(Game& game, Decision decision, int32_t bet,
                                                 const SettleRoll& roll) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money amount = bets.BetAmount[bet];
    assert(QuickSettlementApplies(state) && !amount.IsZero());
    if (!Works(bets.BetWorkingState[bet])) [[unlikely]]
        return false;
    ActualPayoff& payoff = Caches(game).ActualPayoffs.PayoffOf(state, game.SettlementVersion(), bet,
                                                               static_cast<int32_t>(decision), amount, roll);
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

    // The rules' steps, in their order, so that a statistics row that overflows traps at the same point.
    // The actual result into the statistics, with the streak entry listing its rows (see
    // SettleActualWager).
    StatsBookkeeping& statsBookkeeping = game.Bookkeeping.Stats;
    statsBookkeeping.LastRoll.Add(LastRollRows::Trend, static_cast<int32_t>(WagerKind::Actual), bet);
    const uint64_t tables = statsBookkeeping.LastRoll.Generation();
    if (payoff.CoveredTables == tables) [[likely]] {
        BookActualResult<true, true>(state.Stats, statsBookkeeping, bet, payoff.DecidedWager, net);
    } else {
        BookActualResult<false, true>(state.Stats, statsBookkeeping, bet, payoff.DecidedWager, net);
        payoff.CoveredTables = tables;
    }
    bets.BetAmount.Set(bet::Bankroll, Money::FromUnits(paid));
    if (bet < EstablishedCount)
        SetEstablishedAmount(bets, bet, Money());
    UpdateBetTrend<true>(state.Stats, statsBookkeeping, bet, net);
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
