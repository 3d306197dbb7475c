#include "stats/statistics_up_to_date.h"

#include "game/game.h"

namespace rv {

void BringStatisticsUpToDate(Game&) {}

}  // namespace rv
