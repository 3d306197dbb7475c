#include "bets/take_down.h"

#include "bets/place_bet.h"
#include "bets/working_state.h"
#include "game/game.h"

namespace rv {
namespace {

// PlaceBet's own shortcut takes a takedown as it is only for a bet up to a quarter of the range of
// Money and a betting unit up to half of it; beyond, the full steps round and cut it.
constexpr int64_t LargestDirectAmount = Money::Max().Units() / 4;
constexpr int64_t LargestDirectUnit = Money::Max().Units() / 2;

// Whether PlaceBet's steps, before the maximum is asked for, can only take the whole bet down, without
// a notice and without touching the held vig.
bool TakesDownPlainly(const GameState& state, int32_t bet, Money current) {
    const BetsState& bets = state.Bets;
    const Money unit = BettingUnit(bets);
    if (!IsBet(bet) || unit <= Money() || unit.Units() > LargestDirectUnit || current < Money() ||
        current.Units() > LargestDirectAmount)
        return false;
    // A Pass Line bet under a point and a Come point come down only to their established amount.
    if (((bet == bet::PassLine && state.Roll.Point != 0) || IsComePoint(bet)) &&
        bets.EstablishedAmount[bet] > Money())
        return false;
    // A Buy or Lay bet that still holds vig would have it returned, perhaps with a notice.
    if (IsBuyBet(bet))
        return bets.BuyVigHeld[bet - bet::FirstBuy].IsZero();
    if (IsLayBet(bet))
        return bets.LayVigHeld[bet - bet::FirstLay].IsZero();
    return true;
}

}  // namespace

void TakeDownWholeBet(Game& game, int32_t bet) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money current = bets.BetAmount[bet];
    if (!TakesDownPlainly(state, bet, current)) {
        PlaceBet(game, bet, -current);
        return;
    }
    // The maximum is asked for as PlaceBet asks for it, which chooses the odds multiple of an odds bet
    // and traps what its figuring traps. The whole bet comes down past a maximum of 0 or more; below 0
    // the maximum would cut the takedown.
    const Money maximum = game.MaxBets.MaxBet(state, bet);
    const Money change = -current;
    if (maximum < Money() ||
        (!state.Settings.NegativeBankrollOn && bets.TotalBet + change > bets.BetAmount[bet::Bankroll])) {
        PlaceBet(game, bet, change);
        return;
    }
    // As PlaceBet changes a bet, and in its order, so that a total that overflows traps at the same
    // point.
    bets.BetAmount[bet] += change;
    bets.TotalBet += change;
    RestoreDefaultWorkingState(bets, state.Roll.Point, bet);
}

}  // namespace rv
