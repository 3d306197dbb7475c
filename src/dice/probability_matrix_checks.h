#pragma once

#include <string>

#include "vocab/probability_matrix.h"

namespace rv {

// Beyond this, either way, a cell holds no figure the editor gives it: a typed figure is cut to
// 0..100 %, a total or a face adds up at most six combinations, and the rebalance around locked
// cells leaves a cell a little below 0 or above 100 % at most; 36 times 100 % leaves room for all
// of it, while a damaged byte in a cell's upper half makes it thousands of percent.
inline constexpr int32_t LargestProbabilityCell = 36 * 100000;

// What in a matrix read from a probability file no editing can have put there, or empty when
// every value is one the editor and the program can write: the kind, the selected cell, the lock
// flags (only 0 and 128 on the cells), nothing outside the cells, every cell within
// 0..LargestProbabilityCell, and a percentage table's combinations, which are always the products
// of the faces. Totals that do not add up are no damage: they are shown as stored.
std::string FindProbabilityMatrixDamage(const ProbabilityMatrix& matrix);

}  // namespace rv
