#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace rv {

// The Roll Totals window's four row sets: which roll-event code each row shows, its label, and the
// chart geometry of the set. Coordinates are pixels of the window's chart before scrolling.

inline constexpr int32_t RollTotalsDisplayCount = 4;
inline constexpr int32_t RollTotalsMostRows = 36;
inline constexpr int32_t RollTotalsBackColors[] = {11, 0, 15, 8};  // by Background Color entry
inline constexpr int32_t RollTotalsGraphColorCount = 10;

struct RollTotalsRow {
    int32_t Code = 0;
    std::string_view Label;
};

// Where a row set draws: its heading letters, its row labels, its two panels and the labels below.
struct RollTotalsGeometry {
    std::string_view Heading;  // drawn one letter a line, letter k (1, 2, ...) at HeadingTop + 18k
    int32_t HeadingTop = 0;
    std::string_view SecondHeading;  // the dice faces' "DIE2" beside the second die's rows
    int32_t SecondHeadingTop = 0;
    int32_t LabelPoints = 9;   // the row labels' size, in which the figures are drawn too
    int32_t LabelTop = 0;      // row k's label stands at LabelTop + Pitch × k
    int32_t PanelTop = 0;      // T, the first grid line
    int32_t PanelBottom = 0;   // B, the last grid line
    int32_t Pitch = 21;        // rows apart: twice the bar thickness and 5
    int32_t BarThickness = 8;  // each of the two bars of a row
    int32_t RowTop = 0;        // A: row k's bars start at A + Pitch × k
    int32_t CaptionTop = 0;    // where "# of rolls" and the labels beside it stand
};

struct RollTotalsRowSet {
    std::string_view MenuText;
    std::span<const RollTotalsRow> Rows;
    RollTotalsGeometry Geometry;
};

// A stored display choice outside 0..3 (only a damaged game file holds one) shows the totals.
int32_t EffectiveRollTotalsDisplay(int32_t display);
// The chart is drawn on the stored background colour, also on one of the 16 the menu does not
// offer (only a damaged or edited game file holds one); a number outside the 16 names no colour at
// all, and the chart then keeps the light cyan default rather than go black under its black text.
int32_t EffectiveRollTotalsBackColor(int32_t backColor);
// A stored graph colour outside 0..9 is the default, black.
int32_t EffectiveRollTotalsGraphColor(int32_t graphColor);

// The row set of a display choice (taken through EffectiveRollTotalsDisplay).
const RollTotalsRowSet& RollTotalsRowsOf(int32_t display);

// The colour class of a code, 1..6: how far its total lies from 7, or its die face.
int32_t RowColorClass(int32_t code);

// The six palette colours of a graph colour scheme on the given chart background, entries 1..6 at
// 0..5.
std::array<int32_t, 6> BarPalette(int32_t graphColor, int32_t backColor);

// The palette colour of a row's actual bar and figures.
int32_t RollTotalsRowColor(int32_t code, int32_t graphColor, int32_t backColor);

// The menu captions of the graph colour schemes and of the chart backgrounds.
std::string_view GraphColorMenuText(int32_t graphColor);
std::string_view BackColorMenuText(int32_t entry);

}  // namespace rv
