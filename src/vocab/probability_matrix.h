#pragma once

#include <array>
#include <cstdint>

#include "vocab/dice_roll.h"
#include "vocab/generators.h"

namespace rv {

// The skewed dice table, DiceProbability: signed 32-bit values by (plane, column 0..7, row 0..13).
// Plane 1 holds probabilities in thousandths of a percent; plane 0 the cell flags (128 = locked),
// the kind at (0, 0) and the editor's selected cell at (0, 1) and (0, 2). Rows 1..11 are the
// totals 2..12 (column 1 the total, columns 2.. its ordered combinations), rows 12 and 13 the faces
// of the first and second die in columns 2..7. The values keep the order the probability file
// stores them in: value k = 112 * plane + 14 * column + row.
struct ProbabilityMatrix {
    static constexpr int32_t ValueCount = 224;
    static constexpr int32_t Locked = 128;
    static constexpr int32_t FreeFormKind = -1;
    static constexpr int32_t PercentageKind = 0;

    std::array<int32_t, ValueCount> Values{};

    static constexpr int Index(int plane, int column, int row) { return 112 * plane + 14 * column + row; }
    int32_t& Value(int column, int row) { return Values[Index(1, column, row)]; }
    int32_t Value(int column, int row) const { return Values[Index(1, column, row)]; }
    int32_t& Flag(int column, int row) { return Values[Index(0, column, row)]; }
    int32_t Flag(int column, int row) const { return Values[Index(0, column, row)]; }
    int32_t& Kind() { return Values[0]; }
    int32_t Kind() const { return Values[0]; }
    bool IsFreeForm() const { return Values[0] != PercentageKind; }

    bool operator==(const ProbabilityMatrix&) const = default;
};

// A combination cell: its place in the grid and the dice it stands for.
struct CombinationCell {
    int Column = 0;
    int Row = 0;
    DiceRoll Dice;
};

// The 36 combination cells in the order the probability walk visits them: column by column from
// column 2, each column from its first row down (1-1, 1-2, .. 1-6, 2-6, .. 6-6, 2-1, ..).
const std::array<CombinationCell, 36>& CombinationCellsInWalkOrder();
// The cell of an ordered combination, and the combination cell at a column 2.. of rows 1..11.
CombinationCell CellOfDice(DiceRoll dice);
CombinationCell CombinationCellAt(int column, int row);
// The number of combinations of the total in row 1..11 (the last column of the row is 1 + this).
constexpr int CombinationsOfRow(int row) {
    return 6 - (row > 6 ? row - 6 : 6 - row);
}

// Fills plane 1 with fair values; plane 0 stays as it is.
void SetTrueProbabilities(ProbabilityMatrix& matrix);
ProbabilityMatrix FairProbabilityMatrix();
// The matrix a game starts from before any probability file is read: fair dice, with the grid's
// selected cell on the total 7 (column 1, row 6).
ProbabilityMatrix DefaultProbabilityMatrix();

// The sum of the 36 combination cells.
int64_t CombinationTotal(const ProbabilityMatrix& matrix);

// Turns n (1..100001) into dice by walking the combination cells as adjoining ranges. A number
// above the table's total is replaced by a fresh one from the incidental source, written back into
// n, and walked again. A table no number can hit (combinations totalling 0 or less, only possible
// from a damaged file) is walked as the fair table instead, so the roll never hangs.
DiceRoll PickDiceFromProbability(const ProbabilityMatrix& matrix, int32_t& n, IncidentalRandom& incidental);

// The probability in percent of a RollEvent class: from the matrix when depicted, else the fair one.
float GetRollEventProbability(const ProbabilityMatrix& matrix, int32_t code, bool depicted);

}  // namespace rv
