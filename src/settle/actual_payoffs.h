#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/money.h"
#include "settle/bet_payoff.h"
#include "settle/settlement_inputs.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"
#include "vocab/payoff_tables.h"

namespace rv {

// A decided actual wager: its payoff and, when the net is not 0, the wager as the statistics book it.
// CoveredTables is bookkeeping for the booking, not a figure: the name of the statistics tables
// (LastRollRows::Generation) in which this wager and net were last booked into the bet's rows, whose
// extremes then cover them (see BookActualResult); 0, which no tables are named, until then.
struct ActualPayoff {
    // What the quick settlement (bets/quick_settlement.h) found of a figure: whether a bet settled at it
    // is taken down directly. Bookkeeping too, worked out the first time it is asked for and forgotten
    // whenever the figure is figured afresh, since it follows from what the figure is kept by. An odds
    // bet is taken down directly only when its maximum, which the figure does not follow, is 0 or more.
    enum class QuickNote : uint8_t { NotLookedAt, TakenDownDirectly, OddsTakenDownPastItsMaximum, Other };

    BetPayoffFigure Figure;
    Money DecidedWager;
    uint64_t CoveredTables = 0;
    QuickNote Quick = QuickNote::NotLookedAt;
};

// The payoff of the actual wager of each bet, remembered by bet and outcome with what it was figured
// from besides the settlement inputs, which their version names: the amount, the dice pair or the row
// the roll chose, for a Lay or Buy bet the vig held, for a line-odds bet its own row, which follows the
// point. A bet whose amount is put back between rolls is paid the same again and again, so most
// settlements read their figure here instead of working it out. Each place keeps a few figures: a bet
// whose amount a table rule adjusts one roll and not the next takes a few amounts in turn, and each is
// read instead of figured afresh on every change.
class ActualPayoffCache {
public:
    // Exactly ComputeBetPayoff(state, WagerKind::Actual, bet, decision, amount, roll) and, for a net
    // that is not 0, DecidedWager(state, WagerKind::Actual, bet, amount). Held here and left as it is
    // until the next call. `version`: that of the state's settlement inputs. Inline: it runs for every
    // bet with money that a roll decides.
    ActualPayoff& PayoffOf(const GameState& state, uint64_t version, int32_t bet, int32_t decision,
                           Money amount, const SettleRoll& roll) {
        Ways& ways = WaysFor(bet, decision, roll);
        Entry& first = ways[0];
        if (Unchanged(first, state, version, bet, decision, amount, roll)) [[likely]]
            return first.Result;
        return LookFurther(ways, state, version, bet, decision, amount, roll);
    }

private:
    struct Entry {
        uint64_t Version = NoSettlementVersion;
        Money Amount;
        // The row the figure was paid at, as RowKeyOf names it.
        uint8_t Row = 0;
        // In the first entry of a place: which of its entries is figured afresh next. Bookkeeping,
        // which Refigure leaves as it is.
        uint8_t NextReplaced = 0;
        Money HeldVig;
        Payoff LineOddsRow;
        ActualPayoff Result;
    };

    // The figures kept in one place; the first is looked at first.
    static constexpr size_t WayCount = 4;
    using Ways = std::array<Entry, WayCount>;

    // The place a payoff is remembered in: by bet, a loss or a win, and for a win of a bet paid at a row
    // the roll chooses, by the total as well. Those bets win at several rows in turn (a Field bet on a 2
    // and on a 9, a Horn bet on a 3 and on an 11), and each kept on its own is read again instead of
    // figured afresh on every change of row.
    Ways& WaysFor(int32_t bet, int32_t decision, const SettleRoll& roll) {
        if (decision >= 1) {
            const int32_t following = FollowingIndex[bet];
            const auto total = static_cast<uint32_t>(roll.Total() - 2);
            if (following >= 0 && total < Totals)
                return m_winsByTotal[following][total];
            return m_entries[bet][1];
        }
        return m_entries[bet][0];
    }

    // What a bet's payoff reads besides the amount and the settlement inputs: the Field row of the
    // dice, the row a win is paid at (see WinningRowOf), the line-odds row besides, or the vig held on a
    // Lay or a Buy bet. Looked up once for each settlement rather than worked out from the bet's number
    // range by range: most bets settled read nothing more, and they are let go with one test.
    enum class OtherInput : uint8_t { None, FieldRow, WinningRow, LineOdds, LayVig, BuyVig };
    static constexpr std::array<OtherInput, bet::LastBet + 1> OtherInputs = [] {
        std::array<OtherInput, bet::LastBet + 1> inputs{};
        for (int32_t bet = 0; bet <= bet::LastBet; ++bet) {
            if (bet == bet::Field)
                inputs[bet] = OtherInput::FieldRow;
            else if (bet == bet::PassLineOdds || bet == bet::DontPassOdds)
                inputs[bet] = OtherInput::LineOdds;
            else if (PayoffFollowsRoll(bet))
                inputs[bet] = OtherInput::WinningRow;
            else if (IsLayBet(bet))
                inputs[bet] = OtherInput::LayVig;
            else if (IsBuyBet(bet))
                inputs[bet] = OtherInput::BuyVig;
        }
        return inputs;
    }();

    // The row a decision is paid at, as a number kept with its figure: the Field by the unordered dice
    // pair, a win of a bet whose row follows the roll by that row (0: its own), anything else 0. A loss
    // is kept in a place of its own, always at the bet's own row.
    static uint8_t RowKeyOf(int32_t bet, int32_t decision, const SettleRoll& roll) {
        const OtherInput other = OtherInputs[bet];
        if (other == OtherInput::FieldRow) {
            const int32_t low = roll.Die1 < roll.Die2 ? roll.Die1 : roll.Die2;
            const int32_t high = roll.Die1 < roll.Die2 ? roll.Die2 : roll.Die1;
            return static_cast<uint8_t>(low * 8 + high);
        }
        if ((other == OtherInput::WinningRow || other == OtherInput::LineOdds) && decision >= 1)
            return static_cast<uint8_t>(WinningRowOf(bet, roll.PreviousPoint, roll.Total()));
        return 0;
    }

    static bool Unchanged(const Entry& entry, const GameState& state, uint64_t version, int32_t bet,
                          int32_t decision, Money amount, const SettleRoll& roll) {
        if (entry.Version != version || entry.Amount != amount)
            return false;
        const OtherInput other = OtherInputs[bet];
        if (other == OtherInput::None) [[likely]]
            return true;
        if (other == OtherInput::LayVig)
            return entry.HeldVig == state.Bets.LayVigHeld[bet - bet::FirstLay];
        if (other == OtherInput::BuyVig)
            return entry.HeldVig == state.Bets.BuyVigHeld[bet - bet::FirstBuy];
        if (other == OtherInput::LineOdds && entry.LineOddsRow != state.Payoffs.BetPayoff[bet])
            return false;
        return entry.Row == RowKeyOf(bet, decision, roll);
    }
    // The place's other figures, when the first is not the one: the figure that is the one, or else
    // one figured afresh in place of the one figured longest ago. Out of line, as Refigure.
    [[gnu::noinline]] static ActualPayoff& LookFurther(Ways& ways, const GameState& state, uint64_t version,
                                                       int32_t bet, int32_t decision, Money amount,
                                                       const SettleRoll& roll);
    // Out of line, so that the reading above keeps its figures in registers on the path nearly every
    // settlement takes.
    [[gnu::noinline]] static ActualPayoff& Refigure(Entry& entry, const GameState& state, uint64_t version,
                                                    int32_t bet, int32_t decision, Money amount,
                                                    const SettleRoll& roll);

    // The totals 2..12.
    static constexpr uint32_t Totals = 11;
    // The bets whose paying row follows the roll, numbered from 0; every other bet -1.
    static constexpr std::array<int8_t, bet::LastBet + 1> FollowingIndex = [] {
        std::array<int8_t, bet::LastBet + 1> index{};
        int8_t next = 0;
        for (int32_t bet = 0; bet <= bet::LastBet; ++bet)
            index[bet] = PayoffFollowsRoll(bet) ? next++ : int8_t{-1};
        return index;
    }();
    static constexpr int32_t FollowingBets =
        *std::max_element(FollowingIndex.begin(), FollowingIndex.end()) + 1;

    // By bet 1..83, a loss (0) or a win (1).
    std::array<std::array<Ways, 2>, bet::LastBet + 1> m_entries{};
    // The wins of the bets whose paying row follows the roll, by bet and total.
    std::array<std::array<Ways, Totals>, FollowingBets> m_winsByTotal{};
};

}  // namespace rv
