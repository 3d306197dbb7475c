#include "logs/bankroll_level_line.h"

#include <algorithm>

#include "vocab/bankroll_quotient.h"

namespace rv {

void FigureLevelLine(BankrollHistory& history, int32_t rollCount) {
    if (!history.GraphAverageOn)
        return;
    const int32_t count = history.BankrollPointCount;
    const int32_t rolls = std::min(history.GraphAverageRolls, GraphPoints);
    // Every roll added one point: the roll of point k is `count - k` rolls before the last.
    if (rolls <= 0) {
        // The average of all rolls as it stood after each point's roll: back from the sum after the last.
        Int128 sum = history.BankrollSum;
        for (int32_t point = count; point >= 1; --point) {
            history.MovingAveragePoint[static_cast<size_t>(point)] =
                BankrollQuotient(BankrollSumAsAmount(sum), rollCount - (count - point));
            sum -= history.BankrollPoint[static_cast<size_t>(point)].Units();
        }
        return;
    }
    for (int32_t point = 1; point <= count; ++point)
        history.MovingAveragePoint[static_cast<size_t>(point)] =
            ComputeBankrollAverage(history, false, point, rolls, rollCount - (count - point),
                                   history.BankrollPoint[static_cast<size_t>(point)]);
}

}  // namespace rv
