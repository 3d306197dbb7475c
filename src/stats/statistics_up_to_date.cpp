#include "stats/statistics_up_to_date.h"

#include "game/game.h"
#include "game/game_caches.h"
#include "vocab/roll_counters.h"

namespace rv {

void BringStatisticsUpToDate(Game& game) {
    WritePhantomTallies(TallyPartsOf(game), true);
    // The roll counters read the same either way; folded, their reads add up no pending rolls.
    FoldPendingRolls(game.State.Counters);
}

}  // namespace rv
