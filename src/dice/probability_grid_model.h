#pragma once

#include <optional>
#include <string>

namespace rv {

struct DiceState;

// The probability editor's grid, without its drawing: which cells exist, where they are on the
// page (pixels), what each shows in the current display mode, and how the arrow keys move the
// selection. Rows 1..11 are the totals 2..12 (column 1 the total, columns 2.. its combinations),
// rows 12 and 13 the faces of the first and second die in columns 2..7.
struct ProbabilityGridCell {
    int Column = 0;
    int Row = 0;
    bool operator==(const ProbabilityGridCell&) const = default;
};

bool IsProbabilityCell(int column, int row);

// The cell whose value box holds the point, if any: a point between cells, on a label or on
// column 1 of a dice row selects nothing.
std::optional<ProbabilityGridCell> ProbabilityCellAt(double x, double y);

// The top of a row's band (Y); the value box runs from Y + 16 to Y + 33, and from 80c - 40 to
// 80c + 6 across.
int ProbabilityRowTop(int row);
// The point a click on the cell is made at by the keys and when a stored selection is restored.
double ProbabilityCellX(int column);
double ProbabilityCellY(int row);
// Where the cell editor stands on the cell: 4 pixels right of and 3 below its hit area's corner.
int ProbabilityEditorLeft(int column);
int ProbabilityEditorTop(int row);

enum class GridKey { Left, Right, Up, Down };
// The cell an arrow key moves to. The combination columns wrap through their totals and then the
// two dice rows; column 1 wraps through the totals only.
ProbabilityGridCell ProbabilityCellAfterKey(ProbabilityGridCell from, GridKey key);

// What a cell shows: its text in the display mode, and its palette colours (text: 12 below 0,
// 9 above, 0 at 0 as shown; back: 14 when locked, else 15).
struct ProbabilityCellText {
    std::string Text;
    int ForeColor = 0;
    int BackColor = 15;
};
ProbabilityCellText FormatProbabilityCell(const DiceState& dice, int column, int row);

// The figure of a cell's text, as shown or as typed: the leading number, read across the thousands
// separators that a figure of 1,000 or more is shown with.
double ProbabilityCellFigure(std::string text);

// The heading of the printout's display line: "Shown as percentages" ... with N as typed.
std::string ProbabilityDisplayModeText(int mode, const std::string& rollsOutOfText);

}  // namespace rv
