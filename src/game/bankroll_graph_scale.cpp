#include "game/bankroll_graph_scale.h"

#include <cmath>
#include <limits>

#include "common/int128.h"

namespace rv {
namespace {

// The scales in ten-thousandths of a dollar, smallest first.
constexpr std::array<int64_t, 21> ScaleUnits = {
    200,        400,        1'000,      2'000,       4'000,       10'000,      20'000,
    40'000,     100'000,    200'000,    400'000,     1'000'000,   2'000'000,   4'000'000,
    10'000'000, 20'000'000, 40'000'000, 100'000'000, 200'000'000, 400'000'000, 1'000'000'000};

int ScaleIndex(Money scale) {
    for (size_t k = 0; k < ScaleUnits.size(); ++k) {
        if (ScaleUnits[k] == scale.Units())
            return static_cast<int>(k);
    }
    return -1;
}

double Whole(Money amount) {
    return std::nearbyint(amount.ToDouble());
}

// 50 rows of the scale, the distance between two grid lines.
Money GridStep(Money scale) {
    return scale * int64_t{GraphGridStep};
}

// Whole grid steps, rounded up, that cover a distance (in ten-thousandths). Figured, not walked:
// a top far from the bankroll would take millions of single steps.
Int128 StepsToCover(Int128 distance, Int128 step) {
    return distance <= 0 ? 0 : (distance + step - 1) / step;
}

// The top moved up until the high lies on or below row 0, then down until the low lies on or above
// row 300. Worked in wider figures: a top from a damaged game file may lie nearly the whole range of
// amounts away from the graph, while the top it ends at lies within a few steps of the graph.
Money TopCovering(Money top, Money scale, Money high, Money low) {
    const Int128 step = GridStep(scale).Units();
    Int128 units = top.Units();
    units += step * StepsToCover(Int128{high.Units()} - units, step);
    const Int128 bottom = units - Int128{scale.Units()} * GraphLastRow;
    units -= step * StepsToCover(bottom - low.Units(), step);
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        ThrowMoneyOverflow();
    return Money::FromUnits(static_cast<int64_t>(units));
}

bool StandsOnPoint(const BankrollHistory& history, const BankrollGraphSession& session, int line) {
    return session.RefLineX[static_cast<size_t>(line)] + 1 <= history.BankrollPointCount;
}

}  // namespace

bool IsGraphScale(Money scale) {
    return ScaleIndex(scale) >= 0;
}

Money LargerGraphScale(Money scale) {
    const int k = ScaleIndex(scale);
    if (k < 0 || k + 1 >= static_cast<int>(ScaleUnits.size()))
        return scale;
    return Money::FromUnits(ScaleUnits[static_cast<size_t>(k + 1)]);
}

Money SmallerGraphScale(Money scale) {
    const int k = ScaleIndex(scale);
    if (k <= 0)
        return scale;
    return Money::FromUnits(ScaleUnits[static_cast<size_t>(k - 1)]);
}

double UnclampedGraphRow(Money top, Money scale, Money amount) {
    if (scale <= Money())
        return 0;
    return std::nearbyint((top.ToDouble() - amount.ToDouble()) / scale.ToDouble());
}

int32_t GraphRow(Money top, Money scale, Money amount) {
    const double row = UnclampedGraphRow(top, scale, amount);
    if (row < 0)
        return -1;
    if (row > GraphLastRow)
        return GraphLastRow + 1;
    return static_cast<int32_t>(row);
}

Money RecentredGraphTop(double anchor, Money scale) {
    const double q = std::floor(anchor / GridStep(scale).ToDouble()) + 3;
    return GridStep(scale) * static_cast<int64_t>(q);
}

Money GraphLevel(const BankrollHistory& history, int32_t point, Money investedBankroll) {
    return history.GraphAverageOn ? history.MovingAveragePoint[static_cast<size_t>(point)] : investedBankroll;
}

bool RefLineValue(const BankrollHistory& history, const BankrollGraphSession& session, int line,
                  Money investedBankroll, Money& value) {
    if (!StandsOnPoint(history, session, line))
        return false;
    const int32_t point = session.RefLineX[static_cast<size_t>(line)] + 1;
    const Money marked = session.RefLineOnLevel[static_cast<size_t>(line)]
                             ? GraphLevel(history, point, investedBankroll)
                             : history.BankrollPoint[static_cast<size_t>(point)];
    value = Money::FromDouble(Whole(marked));
    return true;
}

void FitBankrollGraph(BankrollHistory& history, const BankrollGraphSession& session, Money bankroll,
                      bool recentre, bool newGraph) {
    // A scale of 0 or off the scales (a damaged game file) would put every point off the area or
    // divide by zero: it starts again at 1.
    if (!IsGraphScale(history.GraphScale))
        history.GraphScale = 1_m;
    if (!IsGraphScale(history.GraphSnapBackScale))
        history.GraphSnapBackScale = 1_m;
    if (history.GraphAdjustType == 2 && (newGraph || history.BankrollPointCount == 0))
        history.GraphScale = history.GraphSnapBackScale;

    if (recentre) {
        double anchor = Whole(bankroll);
        if (history.GraphRefLinesOn) {
            const bool first = StandsOnPoint(history, session, 0);
            if (first)
                anchor = Whole(history.BankrollPoint[static_cast<size_t>(session.RefLineX[0] + 1)]);
            if (StandsOnPoint(history, session, 1)) {
                // The mean is of the second bankroll as it is: rounding it first would round twice.
                const Money second = history.BankrollPoint[static_cast<size_t>(session.RefLineX[1] + 1)];
                anchor = first ? std::nearbyint((anchor + second.ToDouble()) / 2) : Whole(second);
            }
        }
        history.GraphTop = RecentredGraphTop(anchor, history.GraphScale);
    }

    if (history.GraphAdjustType > 0) {
        while (history.GraphHighBankroll - history.GraphLowBankroll > history.GraphScale * int64_t{250}) {
            const Money larger = LargerGraphScale(history.GraphScale);
            // At the largest scale the range cannot fit: the top is then placed so that the low
            // is on the area, as the steps below leave it.
            if (larger == history.GraphScale)
                break;
            history.GraphScale = larger;
            history.GraphTop = RecentredGraphTop(history.GraphHighBankroll.ToDouble(), history.GraphScale);
        }
        history.GraphTop = TopCovering(history.GraphTop, history.GraphScale, history.GraphHighBankroll,
                                       history.GraphLowBankroll);
    }
}

void LargerScale(BankrollHistory& history, const BankrollGraphSession& session, Money bankroll) {
    history.GraphScale = LargerGraphScale(history.GraphScale);
    history.GraphSnapBackScale = history.GraphScale;
    FitBankrollGraph(history, session, bankroll, true, false);
    history.GraphSnapBackScale = history.GraphScale;
}

void SmallerScale(BankrollHistory& history, const BankrollGraphSession& session, Money bankroll) {
    history.GraphScale = SmallerGraphScale(history.GraphScale);
    history.GraphSnapBackScale = history.GraphScale;
    FitBankrollGraph(history, session, bankroll, true, false);
    history.GraphSnapBackScale = history.GraphScale;
}

}  // namespace rv
