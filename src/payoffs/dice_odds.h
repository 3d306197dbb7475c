#pragma once

#include <array>
#include <cstdint>

namespace rv {

// The dice probabilities the house advantage is figured with: fair dice, or the probability matrix
// while the dice follow it. The matrix holds a total's probability apart from the probabilities of
// its combinations, and the two need not agree; the per-roll figures read the combinations and the
// line-bet figures the totals, each as they stand.
struct DiceOdds {
    // By (die1 - 1) * 6 + (die2 - 1).
    std::array<double, 36> Combination{};
    // By total 2..12; elements 0 and 1 are unused.
    std::array<double, 13> Total{};

    double Of(int32_t die1, int32_t die2) const { return Combination[(die1 - 1) * 6 + (die2 - 1)]; }

    bool operator==(const DiceOdds&) const = default;
};

// Every combination 1/36; a total of k combinations k/36.
DiceOdds FairDiceOdds();

// Plane 1 of the probability matrix, indexed [column][row]: rows 1..11 are the totals 2..12; in row r
// column 1 holds the total and columns 2..k + 1 (k = 6 - |6 - r|) its combinations in ascending order
// of the first die (first die c - 1 for rows 1..6, c + r - 7 for rows 7..11). Values are thousandths
// of a percent: 100,000 is certainty. Rows 12 and 13 (the single dice) are not read here.
using ProbabilityMatrixPlane = std::array<std::array<int32_t, 14>, 8>;

DiceOdds DiceOddsFromMatrix(const ProbabilityMatrixPlane& plane);

// The first die of the matrix cell in `column` (2..k + 1) of `row` (1..11).
int32_t MatrixCellFirstDie(int32_t column, int32_t row);

}  // namespace rv
