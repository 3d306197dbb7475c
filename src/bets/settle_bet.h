#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "bets/bet_handling.h"
#include "bets/settle_result.h"
#include "common/money.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "settle/bet_payoff.h"
#include "settle/bet_statistics.h"
#include "vocab/bet_numbers.h"
#include "vocab/payoff_tables.h"
#include "vocab/working_state.h"

namespace rv {

// Settles one bet the roll decided: records the phantom and the actual wager, writes the won or lost
// line to the Events Log, books the net into the bankroll and hands the bet to the winning or losing
// handling (the winner dialog, or the preset choice; in Hyper-Drive the dialog's place is taken by
// taking the bet down). An odds bet that was not working is returned instead; a flat bet that was not
// working is left alone.
SettleResult SettleBet(Game& game, Decision decision, int32_t bet, const SettleRoll& roll);

// SettleBet without the phantom wager, for a caller that counts it itself (see phantom_tally.h).
SettleResult SettleMoneyOnBet(Game& game, Decision decision, int32_t bet, const SettleRoll& roll);

// The phantom $1 wager of a decision of a working bet, on the table or not, into the statistics.
inline void BookPhantomWager(Game& game, Decision decision, int32_t bet, const SettleRoll& roll) {
    GameState& state = game.State;
    PhantomPayoffs& phantoms = Caches(game).Phantoms;
    phantoms.Refresh(state, game.SettlementVersion());
    const Money phantom = phantoms.Result(state, bet, static_cast<int32_t>(decision), roll);
    if (!phantom.IsZero() && PhantomRecorded(state.Stats, state.Settings.PutBetsOn, bet))
        BookBetResult(state.Stats, game.Bookkeeping.Stats, WagerKind::Phantom, bet, phantoms.Wager(bet),
                      phantom);
}

// SettleBet for a decision of the roll whose outcome nobody asks for. Most of a roll's decisions are
// of bets with no money on them, which only book their phantom wager (when working) or nothing; that
// is done here inline, and every bet with money is left to SettleBet.
inline void SettleDecision(Game& game, Decision decision, int32_t bet, const SettleRoll& roll) {
    const BetsState& bets = game.State.Bets;
    if (!bets.BetAmount[bet].IsZero()) {
        SettleBet(game, decision, bet, roll);
        return;
    }
    if (Works(bets.BetWorkingState[bet]))
        BookPhantomWager(game, decision, bet, roll);
}

// Which table rule for contract and odds bets a decided bet comes under: none (the one-roll, place,
// buy and lay bets, most of those settled), a seven (the Come and Don't Come bets in their boxes),
// always (the Pass Line and Don't Pass odds, the Don't Come bets and their odds), unless Put bets are
// allowed (a Come bet on its number), or once its Come bet has left the number (the Come odds).
enum class ComeDownRule : uint8_t { Never, OnSeven, Always, UnlessPutBets, WithoutItsComeBet };
inline constexpr std::array<ComeDownRule, bet::LastBet + 1> ComeDownRules = [] {
    std::array<ComeDownRule, bet::LastBet + 1> rules{};
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        if (bet == bet::Come || bet == bet::DontCome)
            rules[bet] = ComeDownRule::OnSeven;
        else if (bet == bet::PassLineOdds || bet == bet::DontPassOdds || IsDontComePoint(bet) ||
                 IsDontComeOdds(bet))
            rules[bet] = ComeDownRule::Always;
        else if (IsComePoint(bet))
            rules[bet] = ComeDownRule::UnlessPutBets;
        else if (IsComeOdds(bet))
            rules[bet] = ComeDownRule::WithoutItsComeBet;
    }
    return rules;
}();

// Whether the bet just decided must come down, by the table's rules for contract and odds bets. The
// rule is looked up, so that most bets are let go with one test.
inline bool MustComeDown(const GameState& state, int32_t bet, int32_t total) {
    const ComeDownRule rule = ComeDownRules[bet];
    if (rule == ComeDownRule::Never) [[likely]]
        return false;
    if (rule == ComeDownRule::OnSeven)
        return total == 7;
    if (rule == ComeDownRule::Always)
        return true;
    if (rule == ComeDownRule::UnlessPutBets)
        return !state.Settings.PutBetsOn;
    return state.Bets.BetAmount[FlatBetOf(bet)].IsZero();
}

// "      <bet> bet won $<net>" or "... bet lost $<loss>" into the Events Log, as its settings ask. Out of
// line: in Hyper-Drive the Events Log is seldom on, and folded in it would burden every settlement.
[[gnu::noinline]] void WriteSettledBetLine(Game& game, int32_t bet, Money net);

// SettleBet's steps after the phantom wager: the money on a working bet. Always put inline: it runs for
// every bet with money a roll decides, and its callers mostly throw its result away, so the parts of
// the result nobody reads are never stored.
[[gnu::always_inline]] inline SettleResult SettleActualWager(Game& game, Decision decision, int32_t bet,
                                                             const SettleRoll& roll) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const auto code = static_cast<int32_t>(decision);
    const Money amount = bets.BetAmount[bet];
    assert(!amount.IsZero());

    // The actual wager.
    ActualPayoff& payoff =
        Caches(game).ActualPayoffs.PayoffOf(state, game.SettlementVersion(), bet, code, amount, roll);
    const BetPayoffFigure& figure = payoff.Figure;
    // The result is built once from the figure rather than cleared and then filled. Each way out builds
    // its own, so that the one handed to no call can live in registers and, when nobody reads it, is
    // never stored.
    const auto result = [&figure, bet](SettleOutcome outcome) {
        return SettleResult{.Bet = bet,
                            .Outcome = outcome,
                            .WorkingRow = figure.WorkingRow,
                            .Exact = figure.Exact,
                            .Vig = figure.Vig,
                            .Booked = figure.Net,
                            .Net = figure.Net};
    };
    // Recorded as RecordBetResult records an actual wager (a result of 0 records nothing), with the
    // decided wager remembered alongside the payoff. Once booked, the same figures need not be
    // compared with the rows' extremes again while the tables keep their name. The bet's streak entry,
    // which names its actual result rows too, lists both at once before either is written; for a push,
    // which writes neither, it clears rows that hold nothing for the roll.
    StatsBookkeeping& statsBookkeeping = game.Bookkeeping.Stats;
    statsBookkeeping.LastRoll.Add(LastRollRows::Trend, static_cast<int32_t>(WagerKind::Actual), bet);
    if (!figure.Net.IsZero()) {
        const uint64_t tables = statsBookkeeping.LastRoll.Generation();
        if (payoff.CoveredTables == tables) [[likely]] {
            BookActualResult<true, true>(state.Stats, statsBookkeeping, bet, payoff.DecidedWager, figure.Net);
        } else {
            BookActualResult<false, true>(state.Stats, statsBookkeeping, bet, payoff.DecidedWager,
                                          figure.Net);
            payoff.CoveredTables = tables;
        }
    }

    if (state.EventsLog.RecordEventsOn) [[unlikely]]
        WriteSettledBetLine(game, bet, figure.Net);

    // A push by the table: nothing else happens. The net, read already, is looked at first.
    const Money net = figure.Net;
    if (net.IsZero() && figure.WorkingRow.Win.IsZero())
        return result(SettleOutcome::Pushed);

    const bool lost = net < Money();
    bets.BetAmount.Add(bet::Bankroll, net);
    if (bet < EstablishedCount)
        SetEstablishedAmount(bets, bet, Money());
    if (MustComeDown(state, bet, roll.Total()))
        bets.MustTakeDown = true;
    UpdateBetTrend<true>(state.Stats, statsBookkeeping, bet, net);

    // Nearly every bet settled in Hyper-Drive is simply taken down, which needs none of the general
    // handling's choices. The result is built only here, where it is handed on: the way nearly every
    // settlement takes reads no more of the figure than the net.
    const SettleOutcome outcome = lost ? SettleOutcome::Lost : SettleOutcome::Won;
    if (TakenDownInHyperDrive(state, lost)) [[likely]] {
        SettleResult settled = result(outcome);
        SettleByTakingDown(game, settled);
        return settled;
    }
    SettleResult handled = result(outcome);
    if (lost)
        SettleLosingBet(game, handled);
    else
        SettleWinningBet(game, handled);
    return handled;
}

// After the decisions of a point number: the Come (45) or Don't Come (48) bet in its box moves onto
// the number (19..24 or 7..12) as its established amount.
void MoveBetToNumber(Game& game, int32_t from, int32_t to);

}  // namespace rv
