#include "stats/statistics_up_to_date.h"

#include "game/game.h"
#include "game/game_caches.h"

namespace rv {

void BringStatisticsUpToDate(Game& game) {
    WritePhantomTallies(TallyPartsOf(game), true);
}

}  // namespace rv
