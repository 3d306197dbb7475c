#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "vocab/roll_counters.h"

namespace rv {

// The line the point logic writes to the Events Log, if any.
enum class PointLine { None, PassNatural, MissSevenOut, MissCrapsNatural, PointEstablished, PassPointRolled };
std::string_view PointLineText(PointLine line);

// Moves the point for a roll of `total`: a 7 ends it, a point number on the come-out sets it
// (counting a point established), the point number made ends it. Returns the line to write.
PointLine ApplyPointLogic(int32_t& point, int32_t previousPoint, int32_t total,
                          std::array<int32_t, ShooterCounterSlots>& shooter);

// The shooter's events. A miss with a point on is a seven-out: the hand ends, its figures go to
// the last-shooter slots and the hand's own slots start again.
void CountShooterPass(std::array<int32_t, ShooterCounterSlots>& shooter, int32_t previousPoint);
void CountShooterMiss(std::array<int32_t, ShooterCounterSlots>& shooter, int32_t previousPoint);
void CountShooterBarredMiss(std::array<int32_t, ShooterCounterSlots>& shooter);

}  // namespace rv
