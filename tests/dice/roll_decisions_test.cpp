/*
 * Checks the list of steps that a roll produces from its two dice, the point and the bar number,
 * where a point of 0 means the come-out. A step settles a bet, moves a bet to another number or
 * reports an event. The order matters as much as the content, so most tests look for chosen steps
 * in sequence and let others stand between them. Bets appear by number, and a positive decision is
 * a win, a negative one a loss.
 */
#include "settle/roll_decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace rv {
namespace {

RollStep S(int decision, int bet) {
    return {RollStepKind::Settle, static_cast<int8_t>(decision), static_cast<uint8_t>(bet), 0};
}
RollStep M(int from, int to) {
    return {RollStepKind::Move, 0, static_cast<uint8_t>(from), static_cast<uint8_t>(to)};
}
RollStep E(RollStepKind kind) {
    return {kind, 0, 0, 0};
}

std::vector<RollStep> Steps(int d1, int d2, int point, int bar = 12) {
    const RollSteps& steps = RollDecisions(d1, d2, point, bar);
    // Steps has room for more entries than a roll fills, so the copy stops at Count.
    return {steps.Steps.begin(), steps.Steps.begin() + steps.Count};
}

int IndexOf(const std::vector<RollStep>& steps, const RollStep& step) {
    const auto found = std::find(steps.begin(), steps.end(), step);
    return found == steps.end() ? -1 : static_cast<int>(found - steps.begin());
}

// True when each step is there, in this order.
bool InOrder(const std::vector<RollStep>& steps, std::initializer_list<RollStep> wanted) {
    int last = -1;
    for (const RollStep& step : wanted) {
        const int at = IndexOf(steps, step);
        // A missing step has index -1, which is not above the initial last, so it fails even in
        // first place. IndexOf finds the first match, so naming the same step twice fails too.
        if (at <= last)
            return false;
        last = at;
    }
    return true;
}

TEST(RollDecisions, ComeOutCrapsAndTheBarNumber) {
    // With bar 12 a roll of 1-1 is an ordinary miss and bets 46 and 48 win. With bar 2 the same
    // dice give the barred event and neither wins.
    const auto two12 = Steps(1, 1, 0, 12);
    EXPECT_TRUE(InOrder(
        two12, {S(-1, 45), S(-1, 43), E(RollStepKind::MissEvent), S(1, 46), S(1, 56), S(1, 48), S(1, 49)}));
    const auto two2 = Steps(1, 1, 0, 2);
    EXPECT_TRUE(InOrder(two2, {S(-1, 43), E(RollStepKind::BarredMissEvent)}));
    EXPECT_EQ(IndexOf(two2, S(1, 46)), -1);  // Don't Pass and Don't Come stand
    EXPECT_EQ(IndexOf(two2, S(1, 48)), -1);

    const auto twelve12 = Steps(6, 6, 0, 12);
    EXPECT_NE(IndexOf(twelve12, E(RollStepKind::BarredMissEvent)), -1);
    EXPECT_EQ(IndexOf(twelve12, S(1, 46)), -1);
    EXPECT_EQ(IndexOf(twelve12, S(1, 48)), -1);
    const auto twelve2 = Steps(6, 6, 0, 2);
    EXPECT_TRUE(InOrder(twelve2, {E(RollStepKind::MissEvent), S(1, 46), S(1, 60), S(1, 48)}));
}

TEST(RollDecisions, ComeOutNaturals) {
    // The order differs between the naturals: on 11 bet 48 loses before the pass event, on 7 after
    // it.
    EXPECT_TRUE(InOrder(Steps(5, 6, 0), {S(-1, 48), E(RollStepKind::PassEvent), E(RollStepKind::NaturalLine),
                                         S(1, 43), S(-1, 46), S(1, 59), S(1, 62), S(1, 45)}));
    const auto seven = Steps(3, 4, 0);
    EXPECT_TRUE(
        InOrder(seven, {E(RollStepKind::PassEvent), S(-1, 48), S(-1, 46), S(1, 43), S(1, 1), S(1, 45)}));
    EXPECT_EQ(IndexOf(seven, E(RollStepKind::NaturalLine)), -1);  // the point logic writes the 7's line
}

TEST(RollDecisions, PointSixMadeTheHardWay) {
    // Bet 21 is settled before bet 45 moves onto it. The other way round, the win on 21 would also
    // pay the bet that has just arrived.
    EXPECT_TRUE(InOrder(Steps(3, 3, 6), {E(RollStepKind::PassEvent), S(1, 43), S(2, 44), S(-1, 46), S(-2, 47),
                                         S(-1, 3), S(1, 21), S(2, 27), S(1, 33), S(1, 50), S(1, 53), S(1, 76),
                                         M(48, 9), M(45, 21), S(1, 49)}));
    EXPECT_EQ(IndexOf(Steps(3, 3, 0), E(RollStepKind::PassEvent)), -1);  // a 6 on the come-out makes nothing
}

TEST(RollDecisions, SevenOut) {
    const auto steps = Steps(6, 1, 8);
    EXPECT_TRUE(InOrder(steps, {E(RollStepKind::MissEvent), S(-1, 48), S(-1, 31), S(-1, 42), S(-1, 19),
                                S(-2, 25), S(-1, 43), S(-2, 44), S(1, 46), S(2, 47), S(1, 1), S(1, 7),
                                S(2, 13), S(1, 45), S(1, 58), S(1, 64), S(1, 70), S(-1, 65), S(-1, 66)}));
    EXPECT_EQ(IndexOf(steps, S(1, 74)), -1);
}

TEST(RollDecisions, WorldHopsAndOneRollBets) {
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            const int total = d1 + d2;
            // True for 12 of the 36 rolls: 1 + 2 + 6 + 2 + 1.
            const bool worldWins = total == 2 || total == 3 || total == 7 || total == 11 || total == 12;
            const auto steps = Steps(d1, d2, 5);
            EXPECT_NE(IndexOf(steps, S(worldWins ? 1 : -1, 64)), -1) << d1 << d2;
            EXPECT_NE(IndexOf(steps, S(1, 49)), -1);
            // Exactly one settle of each one-roll bet, Over 7 and Under 7.
            for (int bet : {56, 57, 58, 59, 60, 65, 66})
                EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                                        [bet](const RollStep& s) {
                                            return s.Kind == RollStepKind::Settle && s.Bet == bet;
                                        }),
                          1)
                    << d1 << d2 << " bet " << bet;
        }
    }
    // A total of 4 without a pair: the hop on these exact dice wins while the hard way loses. The
    // pair 2-2 has a hop bet of its own, 71.
    const auto four = Steps(1, 3, 0);
    EXPECT_NE(IndexOf(four, S(1, 67)), -1);   // Hop 1-3 wins
    EXPECT_NE(IndexOf(four, S(-1, 52)), -1);  // Hard 4 loses
    EXPECT_NE(IndexOf(Steps(2, 2, 0), S(1, 71)), -1);
}

}  // namespace
}  // namespace rv
