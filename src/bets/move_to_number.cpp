#include "bets/move_to_number.h"

#include <cassert>

#include "game/game.h"
#include "game/game_caches.h"
#include "vocab/bet_numbers.h"

namespace rv {

bool PutMovedBetDirectly(Game& game, int32_t number, Money amount) {
    assert(IsComePoint(number) || IsDontComePoint(number));
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const GameSettings& settings = state.Settings;
    const Money unit = BettingUnit(bets);
    // PlaceBet takes its shortcut only for a unit up to half the range of Money and a request up to a
    // quarter of it; an amount of whole units is not rounded.
    if (!state.Roll.HyperDriveOn || !bets.BetAmount[number].IsZero() || amount <= Money() ||
        unit <= Money() || unit.Units() > Money::Max().Units() / 2 ||
        amount.Units() > Money::Max().Units() / 4 || amount.Units() % unit.Units() != 0)
        return false;
    // The minimum is the table minimum, raised for a Come point to its established amount: the amount
    // must not be raised to it.
    if (amount < settings.MinimumBet || (IsComePoint(number) && amount < bets.EstablishedAmount[number]))
        return false;
    // Asking for a plain bet's maximum changes nothing in the game, so PlaceBet may ask again.
    if (amount > Caches(game).MaxBets.MaxBet(state, game.SettlementVersion(), number))
        return false;
    if (state.AutoPlay.AutoAdjustBetAmounts != AutoAdjustMode::Manual &&
        !Caches(game).ProperPayoffs.KeepsAmountLeft(state, game.SettlementVersion(), number, amount))
        return false;
    // The points hold no vig.
    if (!settings.NegativeBankrollOn && bets.TotalBet + amount > bets.BetAmount[bet::Bankroll])
        return false;
    // As PlaceBet changes a bet, and in its order; the bet is not left at 0, so its working state stays.
    bets.BetAmount.Add(number, amount);
    bets.TotalBet += amount;
    return true;
}

}  // namespace rv
