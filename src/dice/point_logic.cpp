/*
 * Moves the craps point from roll to roll and keeps the shooter's counters. ApplyPointLogic
 * changes the point and names what happened, while the counting functions book passes and misses
 * into the slots of one shared array. The point as it stood before the roll is passed separately,
 * because the current point may already have been cleared.
 */
#include "dice/point_logic.h"

#include <algorithm>
#include <utility>

#include "vocab/saturating_count.h"

namespace rv {

std::string_view PointLineText(PointLine line) {
    switch (line) {
        case PointLine::PassNatural:
            return "      Pass (natural)";
        case PointLine::MissSevenOut:
            return "      Miss (seven-out)";
        case PointLine::MissCrapsNatural:
            return "      Miss (craps natural)";
        case PointLine::PointEstablished:
            return "      Point established";
        case PointLine::PassPointRolled:
            return "      Pass (point rolled)";
        case PointLine::None:
            break;
    }
    return {};
}

PointLine ApplyPointLogic(int32_t& point, int32_t previousPoint, int32_t total,
                          std::array<int32_t, ShooterCounterSlots>& shooter) {
    // The point is cleared first, so previousPoint tells the two sevens apart: 0 makes a natural,
    // 6 a seven-out.
    if (total == 7) {
        point = 0;
        return previousPoint == 0 ? PointLine::PassNatural : PointLine::MissSevenOut;
    }
    // A 2, 3 or 12 without a point leaves the point at 0, so the next roll is a come-out again.
    if ((total < 4 || total == 12) && point == 0)
        return PointLine::MissCrapsNatural;
    if (total >= 4 && total <= 10 && point == 0) {
        point = total;
        CountUp(shooter[PointsEstablished]);
        return PointLine::PointEstablished;
    }
    // With a point of 6, a 6 clears it, while a 5 or 8 changes nothing and writes no line.
    if (total == point) {
        point = 0;
        return PointLine::PassPointRolled;
    }
    return PointLine::None;
}

void CountShooterPass(std::array<int32_t, ShooterCounterSlots>& shooter, int32_t previousPoint) {
    CountUp(shooter[ShooterPasses]);
    CountUp(shooter[Passes]);
    CountUp(shooter[previousPoint > 0 ? PointPasses : ComeOutPasses]);
}

void CountShooterMiss(std::array<int32_t, ShooterCounterSlots>& shooter, int32_t previousPoint) {
    CountUp(shooter[ShooterMisses]);
    CountUp(shooter[Misses]);
    // A come-out miss does not end the hand, so the hand's own slots keep counting.
    if (previousPoint == 0) {
        CountUp(shooter[ComeOutMisses]);
        return;
    }
    // A seven-out: the hand is complete.
    CountUp(shooter[SevenOuts]);
    CountUp(shooter[HandsCompleted]);
    // The maxima and sums must take the hand's figures before the exchanges below set them to 0. A
    // hand of 12 rolls lifts a maximum of 9 to 12, then leaves 12 in LastShooterRolls.
    // ShooterRolls is not raised here, so the seven-out roll belongs to the hand only if it was
    // counted before this call.
    shooter[MostRollsInHand] = std::max(shooter[MostRollsInHand], shooter[ShooterRolls]);
    shooter[MostPassesInHand] = std::max(shooter[MostPassesInHand], shooter[ShooterPasses]);
    shooter[RollsOfCompletedHands] = SaturatingSum(shooter[RollsOfCompletedHands], shooter[ShooterRolls]);
    shooter[PassesOfCompletedHands] = SaturatingSum(shooter[PassesOfCompletedHands], shooter[ShooterPasses]);
    shooter[MostMissesInHand] = std::max(shooter[MostMissesInHand], shooter[ShooterMisses]);
    shooter[LastShooterRolls] = std::exchange(shooter[ShooterRolls], 0);
    shooter[LastShooterPasses] = std::exchange(shooter[ShooterPasses], 0);
    shooter[LastShooterMisses] = std::exchange(shooter[ShooterMisses], 0);
}

// Books the same counters as a come-out miss in CountShooterMiss; the hand goes on.
void CountShooterBarredMiss(std::array<int32_t, ShooterCounterSlots>& shooter) {
    CountUp(shooter[ShooterMisses]);
    CountUp(shooter[Misses]);
    CountUp(shooter[ComeOutMisses]);
}

}  // namespace rv
