#include "vocab/bankroll_history.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "vocab/bankroll_quotient.h"

namespace rv {
namespace {

// The point `steps` rolls before point k: back through the graph shown, then on from the end of the
// previous graph (1050), which holds the rolls just before point 1.
constexpr int32_t PointBefore(int32_t k, int32_t steps) {
    return k - steps >= 1 ? k - steps : k - steps + 2 * GraphPoints;
}

struct PointSum {
    Int128 Sum = 0;
    int32_t Count = 0;
};

// The sum of up to `rolls` points ending at point k, going on into the previous graph only when the
// game has one.
PointSum SumBackFrom(const BankrollHistory& history, int32_t k, int32_t rolls, bool previousGraph) {
    PointSum total;
    while (total.Count < rolls) {
        total.Sum += history.BankrollPoint[k].Units();
        ++total.Count;
        if (--k == 0) {
            if (!previousGraph)
                break;
            k = 2 * GraphPoints;
        }
    }
    return total;
}

// The moving average of the point just appended, as ComputeBankrollAverage gives it, from the window
// of the roll before when the new point follows on from it: the new point comes in and, once the
// window is full, the point `rolls` back goes out. The sums are exact, so the quotient is the same as
// the direct sum's.
Money MovingAverageOfNewPoint(const BankrollHistory& history, BankrollAverageWindow& window, int32_t point,
                              int32_t rollCount, Money bankroll) {
    const int32_t rolls = std::min(history.GraphAverageRolls, GraphPoints);
    if (rolls <= 0)
        return ComputeBankrollAverage(history, false, point, rolls, rollCount, bankroll);
    const bool previousGraph = rollCount >= GraphPoints + 1;
    const bool previousGraphBefore = rollCount - 1 >= GraphPoints + 1;
    const bool followsOn =
        window.RollCount == rollCount - 1 && window.Rolls == rolls && previousGraph == previousGraphBefore &&
        (point == window.LastPoint + 1 || (previousGraph && point == 1 && window.LastPoint == GraphPoints));
    if (followsOn) {
        window.Sum += history.BankrollPoint[point].Units();
        // Without a previous graph the window stops at point 1 and grows until it spans `rolls`.
        if (previousGraph || point > rolls)
            window.Sum -= history.BankrollPoint[PointBefore(point, rolls)].Units();
        else
            ++window.Count;
#ifndef NDEBUG
        // A window kept for another history (one put in place without StateReplaced) would follow on
        // with the sum of other points.
        const PointSum direct = SumBackFrom(history, point, rolls, previousGraph);
        assert(direct.Sum == window.Sum && direct.Count == window.Count);
#endif
    } else {
        const PointSum total = SumBackFrom(history, point, rolls, previousGraph);
        window.Sum = total.Sum;
        window.Count = total.Count;
    }
    window.LastPoint = point;
    window.Rolls = rolls;
    window.RollCount = rollCount;
    return BankrollQuotient(BankrollSumAsAmount(window.Sum), window.Count);
}

}  // namespace

Money BankrollSumAsMoney(const BankrollHistory& history) {
    if (history.BankrollSum > std::numeric_limits<int64_t>::max())
        return Money::Max();
    if (history.BankrollSum < std::numeric_limits<int64_t>::min())
        return Money::Min();
    return Money::FromUnits(static_cast<int64_t>(history.BankrollSum));
}

BankrollPointAdded AppendBankrollPoint(BankrollHistory& history, BankrollAverageWindow& window,
                                       Money bankroll, int32_t rollCount, bool averageShown) {
    BankrollPointAdded added;
    history.BankrollSum += bankroll.Units();
    if (bankroll > history.GraphHighBankroll)
        history.GraphHighBankroll = bankroll;
    if (bankroll < history.GraphLowBankroll)
        history.GraphLowBankroll = bankroll;
    if (history.BankrollPointCount == GraphPoints) {
        history.BankrollPointCount = 0;
        history.BankrollPoint[0] = Money::Whole(rollCount);
        history.GraphHighBankroll = bankroll;
        history.GraphLowBankroll = bankroll;
        std::copy(history.BankrollPoint.begin() + 1, history.BankrollPoint.begin() + 1 + GraphPoints,
                  history.BankrollPoint.begin() + 1 + GraphPoints);
        added.NewGraphStarted = true;
    }
    const int32_t point = ++history.BankrollPointCount;
    history.BankrollPoint[point] = bankroll;
    if (averageShown)
        history.MovingAveragePoint[point] =
            MovingAverageOfNewPoint(history, window, point, rollCount, bankroll);
    added.GraphFilled = point == GraphPoints;
    return added;
}

Money ComputeBankrollAverage(const BankrollHistory& history, bool asOfLastRoll, int32_t lastPoint,
                             int32_t rolls, int32_t rollCount, Money bankroll) {
    if (rolls > GraphPoints)
        rolls = GraphPoints;
    if (rolls <= 0) {
        if (!asOfLastRoll)
            return BankrollQuotient(BankrollSumAsAmount(history.BankrollSum), rollCount);
        // Before the game's second roll there is no roll before the last to average: the sum without
        // the bankroll over a count of 0 or below (before the first roll) would give the bankroll.
        if (rollCount <= 1)
            return Money();
        return BankrollQuotient(BankrollSumAsAmount(history.BankrollSum - bankroll.Units()), rollCount - 1);
    }
    const bool previousGraph = rollCount >= GraphPoints + 1;
    int32_t k = lastPoint;
    if (asOfLastRoll || lastPoint == 0) {
        k = lastPoint - 1;
        if (k < 1) {
            if (!previousGraph)
                return Money();
            k = 2 * GraphPoints;
        }
    }
    const PointSum total = SumBackFrom(history, k, rolls, previousGraph);
    return BankrollQuotient(BankrollSumAsAmount(total.Sum), total.Count);
}

void ComputeBankrollHighLow(BankrollHistory& history, Money bankroll) {
    history.GraphHighBankroll = bankroll;
    history.GraphLowBankroll = bankroll;
    for (int32_t i = 1; i <= history.BankrollPointCount; ++i) {
        if (history.BankrollPoint[i] > history.GraphHighBankroll)
            history.GraphHighBankroll = history.BankrollPoint[i];
        if (history.BankrollPoint[i] < history.GraphLowBankroll)
            history.GraphLowBankroll = history.BankrollPoint[i];
    }
}

std::string BuildMovingAverageSeries(BankrollHistory& history, int32_t rollCount, Money bankroll) {
    std::string caption;
    const int32_t n = history.GraphAverageRolls;
    if (n != 0) {
        caption = std::to_string(n) + " roll moving average";
        for (int32_t i = 1; i <= history.BankrollPointCount; ++i)
            history.MovingAveragePoint[i] = ComputeBankrollAverage(history, false, i, n, rollCount, bankroll);
    } else {
        caption = "All rolls average";
        // One backward pass: each point gets the all-rolls average as it stood after its own roll.
        Int128 sum = history.BankrollSum;
        int32_t rolls = rollCount;
        for (int32_t i = history.BankrollPointCount; i >= 1; --i) {
            history.MovingAveragePoint[i] =
                rolls > 0 ? BankrollQuotient(BankrollSumAsAmount(sum), rolls) : Money();
            sum -= history.BankrollPoint[i].Units();
            --rolls;
        }
    }
    ComputeBankrollHighLow(history, bankroll);
    return caption;
}

void ResetBankrollHistory(BankrollHistory& history, Money bankroll) {
    history.BankrollPoint.fill(Money());
    history.BankrollPoint[0] = Money::Whole(1);
    history.BankrollPointCount = 0;
    history.HighBankroll = history.LowBankroll = bankroll;
    history.GraphHighBankroll = history.GraphLowBankroll = bankroll;
    history.BankrollSum = 0;
}

}  // namespace rv
