#include "stats/statistics_up_to_date.h"

#include "dice/phantom_tally.h"
#include "game/game.h"

namespace rv {

void BringStatisticsUpToDate(Game& game) {
    WritePhantomTallies(game, true);
}

}  // namespace rv
