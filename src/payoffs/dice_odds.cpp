/*
 * Builds the dice probabilities, fair or read from the matrix, filling combinations and totals
 * independently and normalising neither.
 */
#include "payoffs/dice_odds.h"

#include <cassert>
#include <cstdlib>

#include "vocab/probability_matrix.h"

namespace rv {
namespace {

constexpr double MatrixCertainty = 100000.0;

}  // namespace

int32_t MatrixCellFirstDie(int32_t column, int32_t row) {
    assert(row >= 1 && row <= 11 && column >= 2 && column <= CombinationsOfRow(row) + 1);
    // In row 8 (total 9) columns 2..5 give first dice 3..6, since a smaller one would need a
    // second die above 6.
    return row <= 6 ? column - 1 : column + row - 7;
}

DiceOdds FairDiceOdds() {
    DiceOdds odds;
    odds.Combination.fill(1.0 / 36.0);
    for (int32_t total = 2; total <= 12; ++total)
        odds.Total[total] = CombinationsOfRow(total - 1) / 36.0;
    return odds;
}

DiceOdds DiceOddsFromMatrix(const ProbabilityMatrixPlane& plane) {
    DiceOdds odds;
    for (int32_t row = 1; row <= 11; ++row) {
        const int32_t total = row + 1;
        odds.Total[total] = plane[1][row] / MatrixCertainty;
        for (int32_t column = 2; column <= CombinationsOfRow(row) + 1; ++column) {
            const int32_t die1 = MatrixCellFirstDie(column, row);
            // Row 8, column 2 is the roll 3 and 6, stored at index 2 * 6 + 5 = 17.
            odds.Combination[(die1 - 1) * 6 + (total - die1 - 1)] = plane[column][row] / MatrixCertainty;
        }
    }
    return odds;
}

}  // namespace rv
