/*
 * Checks how a roll moves the point and how the shooter's statistics follow a hand. The first test
 * puts single rolls through the point rules and compares the new point and the line; the second
 * calls the counting functions directly, in the order of one hand, on one shared array of
 * counters.
 */
#include "dice/point_logic.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

TEST(PointLogic, MovesThePointAndNamesTheLine) {
    struct Case {
        int Point, Total, NewPoint;
        PointLine Line;
    };
    const Case cases[] = {
        {0, 7, 0, PointLine::PassNatural},
        {6, 7, 0, PointLine::MissSevenOut},
        {0, 2, 0, PointLine::MissCrapsNatural},
        {0, 12, 0, PointLine::MissCrapsNatural},
        {0, 6, 6, PointLine::PointEstablished},
        {6, 6, 0, PointLine::PassPointRolled},
        {0, 11, 0, PointLine::None},
        {6, 8, 6, PointLine::None},
        {6, 12, 6, PointLine::None},
    };
    for (const Case& c : cases) {
        std::array<int32_t, ShooterCounterSlots> shooter{};
        int32_t point = c.Point;
        // The point goes in twice: the first argument is changed in place and the second gives the
        // value before the roll, so {6, 7, 0} starts with 6 in both and leaves 0 in the first.
        EXPECT_EQ(ApplyPointLogic(point, c.Point, c.Total, shooter), c.Line) << c.Point << " " << c.Total;
        EXPECT_EQ(point, c.NewPoint);
        EXPECT_EQ(shooter[PointsEstablished], c.Line == PointLine::PointEstablished ? 1 : 0);
    }
    EXPECT_EQ(PointLineText(PointLine::MissSevenOut), "      Miss (seven-out)");
}

TEST(PointLogic, ASevenOutEndsTheHand) {
    // The shooter's 9th roll is the seven-out, after 2 passes and a craps on the come-out.
    std::array<int32_t, ShooterCounterSlots> shooter{};
    shooter[ShooterRolls] = 9;
    CountShooterPass(shooter, 6);
    CountShooterPass(shooter, 0);
    CountShooterMiss(shooter, 0);
    // A best of 5 lies below this hand's 9, so the seven-out has to raise it.
    shooter[MostRollsInHand] = 5;
    CountShooterMiss(shooter, 8);
    EXPECT_EQ(shooter[LastShooterRolls], 9);
    EXPECT_EQ(shooter[LastShooterPasses], 2);
    // The craps and the seven-out are both counted here, so the craps did not end the hand.
    EXPECT_EQ(shooter[LastShooterMisses], 2);
    EXPECT_EQ(shooter[ShooterRolls], 0);
    EXPECT_EQ(shooter[ShooterPasses], 0);
    EXPECT_EQ(shooter[ShooterMisses], 0);
    EXPECT_EQ(shooter[MostRollsInHand], 9);
    EXPECT_EQ(shooter[HandsCompleted], 1);
    EXPECT_EQ(shooter[SevenOuts], 1);
    EXPECT_EQ(shooter[ComeOutMisses], 1);
    EXPECT_EQ(shooter[PointPasses], 1);
    EXPECT_EQ(shooter[ComeOutPasses], 1);
    EXPECT_EQ(shooter[RollsOfCompletedHands], 9);
    CountShooterBarredMiss(shooter);
    EXPECT_EQ(shooter[ComeOutMisses], 2);
    EXPECT_EQ(shooter[Misses], 3);
}

}  // namespace
}  // namespace rv
