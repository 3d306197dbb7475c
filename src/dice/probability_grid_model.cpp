/*
 * Models the grid of the probability editor: which cells exist, where they lie in pixels, how the
 * arrow keys move between them and what each one shows. Rows 1 to 11 are the totals, with the
 * total in column 1 and its combinations to the right; rows 12 and 13 are the single dice and use
 * columns 2 to 7. Hit testing, drawing positions and the editor's position repeat the same
 * measures, so a change to one must be carried to the others.
 */
#include "dice/probability_grid_model.h"

#include <cstdlib>

#include "common/money_text.h"
#include "common/picture_format.h"
#include "vocab/dice_state.h"

namespace rv {
namespace {

constexpr int FirstDieRow = 12, SecondDieRow = 13;

int LastColumnOfRow(int row) {
    return row >= FirstDieRow ? 7 : 1 + CombinationsOfRow(row);
}

// Rows of the totals end one pixel short of the next band, the last total 264 (not 265).
std::optional<int> RowAt(double y) {
    for (int row = 1; row <= 13; ++row) {
        const double top = row >= FirstDieRow ? (row == FirstDieRow ? 310 : 331) : 21 * row + 15;
        const double bottom = row >= FirstDieRow ? top + 19 : (row == 11 ? 264 : top + 19);
        // Both edges are excluded, so a point on an edge or between two rows hits nothing: row 1
        // lies between 36 and 55, row 2 begins at 57.
        if (y > top && y < bottom)
            return row;
    }
    return std::nullopt;
}

// Values are stored in thousandths of a percent. For a total of 7 holding 16667 and 360 rolls, the
// default mode gives 16.667, mode 2 gives 60.0012, and mode 3 subtracts the fair 60 and leaves
// 0.0012.
double Figure(const DiceState& dice, int c, int r) {
    const double v = dice.DiceProbability.Value(c, r);
    const double n = dice.RollsOutOf;
    const double k = r <= 11 ? CombinationsOfRow(r) : 0;
    // The fair share of a total is its combinations out of 36, of a face of one die 6 out of 36,
    // and of a single combination 1 out of 36.
    const double fairShare = c == 1 ? k / 36 : r >= FirstDieRow ? 6.0 / 36 : 1.0 / 36;
    switch (dice.ProbabilityDisplayMode) {
        case 1:
            return v / 1000 - 100 * fairShare;
        case 2:
            return v * n / 100000;
        case 3:
            return v * n / 100000 - fairShare * n;
        default:
            return v / 1000;
    }
}

}  // namespace

bool IsProbabilityCell(int column, int row) {
    if (row < 1 || row > 13)
        return false;
    const int first = row >= FirstDieRow ? 2 : 1;
    return column >= first && column <= LastColumnOfRow(row);
}

std::optional<ProbabilityGridCell> ProbabilityCellAt(double x, double y) {
    std::optional<int> column;
    // Column 1 lies between x 39 and 89, column 2 between 119 and 169; the gaps between them
    // belong to no column.
    for (int c = 1; c <= 7; ++c)
        if (x > 80 * c - 41 && x < 80 * c + 9)
            column = c;
    const std::optional<int> row = RowAt(y);
    // A point can hit a column and a row and still miss, because short rows end before column 7.
    if (!column || !row || !IsProbabilityCell(*column, *row))
        return std::nullopt;
    return ProbabilityGridCell{*column, *row};
}

int ProbabilityRowTop(int row) {
    return row >= FirstDieRow ? 21 * row + 43 : 21 * row;
}

double ProbabilityCellX(int column) {
    return 80.0 * column;
}

// One pixel below the upper edge that RowAt tests: 37 for row 1, 311 for row 12.
double ProbabilityCellY(int row) {
    return row >= FirstDieRow ? 21.0 * row + 59 : 21.0 * row + 16;
}

// Four pixels inside the left edge used by ProbabilityCellAt.
int ProbabilityEditorLeft(int column) {
    return 80 * column - 41 + 4;
}

int ProbabilityEditorTop(int row) {
    const int top = row == FirstDieRow ? 310 : row == SecondDieRow ? 331 : 21 * row + 15;
    return top + 3;
}

// Expects an existing cell and wraps at the ends, so the answer is an existing cell too. Left and
// Right stay in their row.
ProbabilityGridCell ProbabilityCellAfterKey(ProbabilityGridCell from, GridKey key) {
    int c = from.Column, r = from.Row;
    switch (key) {
        case GridKey::Left:
            --c;
            if (r >= FirstDieRow && c < 2)
                c = 7;
            else if (r <= 11 && c < 1)
                c = LastColumnOfRow(r);
            break;
        case GridKey::Right:
            ++c;
            if (r >= FirstDieRow && c > 7)
                c = 2;
            else if (r <= 11 && c > LastColumnOfRow(r))
                c = 1;
            break;
        case GridKey::Up:
            --r;
            // Column 1 has no single-die cells, so it wraps within rows 1 to 11. Any other column
            // c has total rows c - 1 to 13 - c, then rows 12 and 13. In column 4, Up from row 3
            // goes to 13, and Up from row 12 skips the missing rows and lands on 9.
            if (c == 1) {
                if (r < 1)
                    r = 11;
            } else if (r < c - 1) {
                r = SecondDieRow;
            } else if (r == 11) {
                r = 13 - c;
            }
            break;
        case GridKey::Down:
            ++r;
            // The mirror of Up: in column 4, row 9 leads to 12 and row 13 back to 3.
            if (c == 1) {
                if (r > 11)
                    r = 1;
            } else if (r > SecondDieRow) {
                r = c - 1;
            } else if (r == 14 - c) {
                r = FirstDieRow;
            }
            break;
    }
    return {c, r};
}

ProbabilityCellText FormatProbabilityCell(const DiceState& dice, int column, int row) {
    ProbabilityCellText cell;
    cell.BackColor = dice.DiceProbability.Flag(column, row) > 0 ? 14 : 15;
    const double x = Figure(dice, column, row);
    const bool difference = dice.ProbabilityDisplayMode == 1 || dice.ProbabilityDisplayMode == 3;
    cell.Text = FormatPicture(x, difference ? "+#,0.000;-#,0.000;#,0.000" : "#,0.000");
    // The colour follows the figure as shown: a value that shows as 0.000 is black.
    const double readBack = ProbabilityCellFigure(FormatPicture(x, "#,0.000;-#,0.000;#,0.000"));
    cell.ForeColor = readBack < 0 ? 12 : readBack > 0 ? 9 : 0;
    return cell;
}

double ProbabilityCellFigure(std::string text) {
    // The thousands separators go first, so that "1,234.500" is read as 1234.5 and not cut at the
    // comma.
    std::erase(text, ',');
    return LeadingNumber(text);
}

// The mode numbers must match those in Figure; there, too, any other mode means percentages.
std::string ProbabilityDisplayModeText(int mode, const std::string& rollsOutOfText) {
    switch (mode) {
        case 1:
            return "Shown as +/- from true percentages";
        case 2:
            return "Shown as number of rolls out of " + rollsOutOfText;
        case 3:
            return "Shown as +/- from true number of rolls out of " + rollsOutOfText;
        default:
            return "Shown as percentages";
    }
}

}  // namespace rv
