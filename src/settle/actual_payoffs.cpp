#include "settle/actual_payoffs.h"

#include <cassert>

#include "settle/bet_statistics.h"

namespace rv {

ActualPayoff& ActualPayoffCache::LookFurther(Ways& ways, const GameState& state, uint64_t version,
                                             int32_t bet, int32_t decision, Money amount,
                                             const SettleRoll& roll) {
    for (size_t way = 1; way < WayCount; ++way) {
        if (Unchanged(ways[way], state, version, bet, decision, amount, roll))
            return ways[way].Result;
    }
    // None is the one: the figures are replaced in turn, and the first place keeps whose turn it is.
    uint8_t& turn = ways[0].NextReplaced;
    Entry& replaced = ways[turn];
    ActualPayoff& figured = Refigure(replaced, state, version, bet, decision, amount, roll);
    turn = static_cast<uint8_t>((turn + 1) % WayCount);
    return figured;
}

ActualPayoff& ActualPayoffCache::Refigure(Entry& entry, const GameState& state, uint64_t version, int32_t bet,
                                          int32_t decision, Money amount, const SettleRoll& roll) {
    assert(IsBet(bet));
    // Figured before anything is kept, so that a figure that traps an error leaves the entry as it was.
    // The decided wager is figured, as the statistics figure it, only for a result they record.
    ActualPayoff result{ComputeBetPayoff(state, WagerKind::Actual, bet, decision, amount, roll)};
    if (!result.Figure.Net.IsZero())
        result.DecidedWager = DecidedWager(state, WagerKind::Actual, bet, amount);
    entry.Result = result;
    entry.Version = version;
    entry.Amount = amount;
    entry.Row = RowKeyOf(bet, decision, roll);
    entry.HeldVig = IsLayBet(bet)   ? state.Bets.LayVigHeld[bet - bet::FirstLay]
                    : IsBuyBet(bet) ? state.Bets.BuyVigHeld[bet - bet::FirstBuy]
                                    : Money();
    entry.LineOddsRow = state.Payoffs.BetPayoff[bet];
    return entry.Result;
}

}  // namespace rv
