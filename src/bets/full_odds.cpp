#include "bets/full_odds.h"

#include "bets/notices_off.h"
#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "bets/take_down.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "vocab/working_state.h"

namespace rv {
namespace {

// Asks for more than any table allows, so that the rules cut it to the full odds.
constexpr Money FullOddsRequest = 9'999'999_m;

// The odds are taken down and put back up silently.
template <typename Steps>
void WithNoticesOff(Game& game, Steps steps) {
    const NoticesOff silent(game.State.Settings);
    steps();
}

// PlaceBet(game, oddsBet, FullOddsRequest) with every notice off, for odds that are off the table and
// whose maximum is known, made directly when PlaceBet's steps can only raise them to the maximum, or to
// the amount the whole-payoff adjustment chooses below it: the request is a whole number of units, the
// flat bet stands (on a point, for the line odds), the table minimum is below the request, the maximum
// is above 0 and the bankroll covers the table. PlaceBet would ask for the maximum again, in a state
// that differs only in the odds bet's own amount, the total bet and the odds' working state, which the
// maximum does not read. False, with nothing changed, leaves the placement to PlaceBet.
bool PutFullOddsDirectly(Game& game, int32_t oddsBet, Money maximum) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money unit = BettingUnit(bets);
    const bool lineOdds = oddsBet == bet::PassLineOdds || oddsBet == bet::DontPassOdds;
    if (!bets.BetAmount[oddsBet].IsZero() || maximum <= Money() || unit <= Money() ||
        unit.Units() > Money::Max().Units() / 2 || FullOddsRequest.Units() % unit.Units() != 0 ||
        bets.BetAmount[FlatBetOf(oddsBet)].IsZero() || (lineOdds && state.Roll.Point == 0) ||
        state.Settings.MinimumBet > FullOddsRequest)
        return false;
    // The odds bets are no contract bets: their minimum is the table minimum, and the maximum cuts the
    // request whatever stands on their flat bet.
    Money change = FullOddsRequest > maximum ? maximum : FullOddsRequest;
    if (state.AutoPlay.AutoAdjustBetAmounts != AutoAdjustMode::Manual &&
        !Caches(game).ProperPayoffs.KeepsAmountLeft(state, game.SettlementVersion(), oddsBet, change))
        change = Caches(game).ProperPayoffs.Adjust(state, game.SettlementVersion(), oddsBet, change, maximum,
                                                   state.Settings.MinimumBet);
    // The odds hold no vig.
    if (!state.Settings.NegativeBankrollOn && bets.TotalBet + change > bets.BetAmount[bet::Bankroll])
        return false;
    // As PlaceBet changes a bet, and in its order.
    bets.BetAmount.Add(oddsBet, change);
    bets.TotalBet += change;
    if (bets.BetAmount[oddsBet].IsZero())
        RestoreDefaultWorkingState(bets, state.Roll.Point, oddsBet);
    return true;
}

// The odds taken down and put back up to the full odds, given their maximum in the state before.
void FillOdds(Game& game, int32_t oddsBet, Money maximum) {
    TakeDownWholeBet(game, oddsBet, maximum);
    if (!PutFullOddsDirectly(game, oddsBet, maximum))
        PlaceBet(game, oddsBet, FullOddsRequest);
    DrawBetChips(game, oddsBet);
}

}  // namespace

void TakeFullOdds(Game& game, int32_t oddsBet) {
    // The notices go off before the maximum is asked for, as before the takedown's own asking.
    WithNoticesOff(game, [&] {
        // The maximum the takedown asks for serves the placement too.
        if (TakeDownAsksForMaximum(game.State, oddsBet)) {
            FillOdds(game, oddsBet,
                     Caches(game).MaxBets.MaxBet(game.State, game.SettlementVersion(), oddsBet));
            return;
        }
        // Otherwise the maximum may not be asked for at all (the takedown and the placement may both be
        // refused), and choosing the odds multiple with it would change the game.
        TakeDownWholeBet(game, oddsBet);
        PlaceBet(game, oddsBet, FullOddsRequest);
        DrawBetChips(game, oddsBet);
    });
}

void TakeFullOdds(Game& game, int32_t oddsBet, Money maximum) {
    WithNoticesOff(game, [&] { FillOdds(game, oddsBet, maximum); });
}

void AutoLayFullOdds(Game& game) {
    BetsState& bets = game.State.Bets;
    if (!bets.BetAmount[bet::DontPass].IsZero() && game.State.Roll.Point != 0) {
        DrawBetChips(game, bet::DontPass);
        TakeFullOdds(game, bet::DontPassOdds);
    }
    for (bets.CurrentSpot = bet::FirstDontComeOdds; bets.CurrentSpot < bet::FirstDontComeOdds + 6;
         ++bets.CurrentSpot) {
        if (!bets.BetAmount[FlatBetOf(bets.CurrentSpot)].IsZero())
            TakeFullOdds(game, bets.CurrentSpot);
    }
}

void AutoTakeFullOdds(Game& game) {
    BetsState& bets = game.State.Bets;
    if (!bets.BetAmount[bet::PassLine].IsZero() && game.State.Roll.Point != 0)
        TakeFullOdds(game, bet::PassLineOdds);
    for (bets.CurrentSpot = bet::FirstComeOdds; bets.CurrentSpot < bet::FirstComeOdds + 6;
         ++bets.CurrentSpot) {
        if (!bets.BetAmount[FlatBetOf(bets.CurrentSpot)].IsZero())
            TakeFullOdds(game, bets.CurrentSpot);
    }
}

}  // namespace rv
