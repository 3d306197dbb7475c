#include "stats/statistics_up_to_date.h"

#include "game/game.h"
#include "settle/phantom_tally.h"

namespace rv {

void BringStatisticsUpToDate(Game& game) {
    WritePhantomTallies(game, true);
}

}  // namespace rv
