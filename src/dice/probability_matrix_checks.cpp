#include "dice/probability_matrix_checks.h"

#include <cmath>

#include "dice/probability_grid_model.h"

namespace rv {
namespace {

constexpr int FirstDieRow = 12;
constexpr int SecondDieRow = 13;
constexpr int Columns = 8;
constexpr int Rows = 14;
// The header values of plane 0: the kind, then the editor's selected column and row.
constexpr int KindIndex = 0;
constexpr int SelectedColumnIndex = 1;
constexpr int SelectedRowIndex = 2;

bool IsHeaderValue(int column, int row) {
    return column == 0 && row <= SelectedRowIndex;
}

// A percentage table's combination is the product of its two faces, rounded as the editor rounds
// it (the same double product, halves to the even number).
int32_t FaceProduct(const ProbabilityMatrix& m, const CombinationCell& cell) {
    const double product = static_cast<double>(m.Value(cell.Dice.Die1 + 1, FirstDieRow)) *
                           static_cast<double>(m.Value(cell.Dice.Die2 + 1, SecondDieRow)) * 0.00001;
    return static_cast<int32_t>(std::nearbyint(product));
}

// The combinations are what the dice come from, so one that is not the product of its faces marks
// a damaged file. The totals are only shown and compared; a file whose totals do not add up opens
// with them as stored, as a free-form table does.
std::string FindPercentageDamage(const ProbabilityMatrix& m) {
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        if (m.Value(cell.Column, cell.Row) != FaceProduct(m, cell))
            return "a combination is not the product of its faces";
    }
    return {};
}

}  // namespace

std::string FindProbabilityMatrixDamage(const ProbabilityMatrix& m) {
    // The kind is a flag: any table but a percentage one is free-form. Files made elsewhere may write
    // the flag as 1 rather than -1; other values mark a damaged file.
    const int32_t kind = m.Values[ProbabilityMatrix::Index(0, 0, KindIndex)];
    if (kind != ProbabilityMatrix::PercentageKind && kind != ProbabilityMatrix::FreeFormKind && kind != 1)
        return "unknown kind of table";
    const int32_t selectedColumn = m.Values[ProbabilityMatrix::Index(0, 0, SelectedColumnIndex)];
    const int32_t selectedRow = m.Values[ProbabilityMatrix::Index(0, 0, SelectedRowIndex)];
    if (selectedColumn < 0 || selectedColumn >= Columns || selectedRow < 0 || selectedRow >= Rows)
        return "the selected cell lies outside the grid";
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            if (IsHeaderValue(column, row))
                continue;
            const int32_t flag = m.Flag(column, row);
            if (!IsProbabilityCell(column, row)) {
                if (flag != 0 || m.Value(column, row) != 0)
                    return "a value outside the cells";
                continue;
            }
            if (flag != 0 && flag != ProbabilityMatrix::Locked)
                return "an unknown flag";
            const int32_t value = m.Value(column, row);
            if (value < -LargestProbabilityCell || value > LargestProbabilityCell)
                return "a cell outside its range";
        }
    }
    if (!m.IsFreeForm())
        return FindPercentageDamage(m);
    return {};
}

}  // namespace rv
