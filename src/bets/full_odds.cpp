#include "bets/full_odds.h"

#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "bets/take_down.h"
#include "game/game.h"

namespace rv {
namespace {

// Asks for more than any table allows, so that the rules cut it to the full odds.
constexpr Money FullOddsRequest = 9'999'999_m;

// The odds taken down by `takeDown`, then put back up to the full odds, with every notice off.
template <typename TakeDown>
void FillOdds(Game& game, int32_t oddsBet, TakeDown takeDown) {
    int32_t& notices = game.State.Settings.NoticeFlags;
    const int32_t remembered = notices;
    notices = 0;
    takeDown();
    PlaceBet(game, oddsBet, FullOddsRequest);
    DrawBetChips(game, oddsBet);
    notices = remembered;
}

}  // namespace

void TakeFullOdds(Game& game, int32_t oddsBet) {
    FillOdds(game, oddsBet, [&] { TakeDownWholeBet(game, oddsBet); });
}

void TakeFullOdds(Game& game, int32_t oddsBet, Money maximum) {
    FillOdds(game, oddsBet, [&] { TakeDownWholeBet(game, oddsBet, maximum); });
}

void AutoLayFullOdds(Game& game) {
    BetsState& bets = game.State.Bets;
    if (!bets.BetAmount[bet::DontPass].IsZero() && game.State.Roll.Point != 0) {
        DrawBetChips(game, bet::DontPass);
        TakeFullOdds(game, bet::DontPassOdds);
    }
    for (bets.CurrentSpot = bet::FirstDontComeOdds; bets.CurrentSpot < bet::FirstDontComeOdds + 6;
         ++bets.CurrentSpot) {
        if (!bets.BetAmount[bets.CurrentSpot - 6].IsZero())
            TakeFullOdds(game, bets.CurrentSpot);
    }
}

void AutoTakeFullOdds(Game& game) {
    BetsState& bets = game.State.Bets;
    if (!bets.BetAmount[bet::PassLine].IsZero() && game.State.Roll.Point != 0)
        TakeFullOdds(game, bet::PassLineOdds);
    for (bets.CurrentSpot = bet::FirstComeOdds; bets.CurrentSpot < bet::FirstComeOdds + 6;
         ++bets.CurrentSpot) {
        if (!bets.BetAmount[bets.CurrentSpot - 6].IsZero())
            TakeFullOdds(game, bets.CurrentSpot);
    }
}

}  // namespace rv
