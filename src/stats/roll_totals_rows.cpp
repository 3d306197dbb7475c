/*
 * Holds the four fixed row sets of the chart and picks the colour of each row. The Effective
 * functions replace a stored option outside its range, and the row set and menu text lookups apply
 * such a check before they index a table. RollTotalsRowColor gets six colours from BarPalette and
 * picks one by RowColorClass, or by die for the dice faces in most schemes. The tables are
 * constant, so references and texts taken from them stay valid for the whole run.
 */
#include "stats/roll_totals_rows.h"

#include "common/color.h"

namespace rv {
namespace {

constexpr RollTotalsRow StandardNumbers[] = {{2, "2"}, {3, "3"}, {4, "4"},   {5, "5"},   {6, "6"},  {7, "7"},
                                             {8, "8"}, {9, "9"}, {10, "10"}, {11, "11"}, {12, "12"}};

// By total; a double shows its hard way or the total it alone makes, and so do 1-2 and 5-6.
constexpr RollTotalsRow DistinguishableCombos[] = {
    {2, "1-1"},  {3, "1-2"},  {26, "1-3"}, {13, "2-2"}, {31, "1-4"}, {32, "2-3"}, {37, "1-5"},
    {38, "2-4"}, {14, "3-3"}, {45, "1-6"}, {46, "2-5"}, {47, "3-4"}, {52, "2-6"}, {53, "3-5"},
    {15, "4-4"}, {58, "3-6"}, {59, "4-5"}, {62, "4-6"}, {16, "5-5"}, {11, "5-6"}, {12, "6-6"}};

// By total; every combination that is not a double shows its exact dice.
constexpr RollTotalsRow UniqueCombos[] = {
    {2, "1-1"},  {22, "1-2"}, {23, "2-1"}, {24, "1-3"}, {25, "3-1"}, {13, "2-2"}, {27, "1-4"}, {28, "4-1"},
    {29, "2-3"}, {30, "3-2"}, {33, "1-5"}, {34, "5-1"}, {35, "2-4"}, {36, "4-2"}, {14, "3-3"}, {39, "1-6"},
    {40, "6-1"}, {41, "2-5"}, {42, "5-2"}, {43, "3-4"}, {44, "4-3"}, {48, "2-6"}, {49, "6-2"}, {50, "3-5"},
    {51, "5-3"}, {15, "4-4"}, {54, "3-6"}, {55, "6-3"}, {56, "4-5"}, {57, "5-4"}, {60, "4-6"}, {61, "6-4"},
    {16, "5-5"}, {63, "5-6"}, {64, "6-5"}, {12, "6-6"}};

// The labels repeat, so only the code tells the dice apart: 78..83 are the first die, 84..89 the
// second.
constexpr RollTotalsRow DiceFaces[] = {{78, "1"}, {79, "2"}, {80, "3"}, {81, "4"}, {82, "5"}, {83, "6"},
                                       {84, "1"}, {85, "2"}, {86, "3"}, {87, "4"}, {88, "5"}, {89, "6"}};

// Indexed by display number, so the order is fixed by the stored choice. A set's panel height must
// be its row count times Pitch: 11 rows of 21 make 231, from 80 to 311. Adding a row therefore
// means moving PanelBottom, and CaptionTop, which stands 7 below it.
const RollTotalsRowSet RowSets[RollTotalsDisplayCount] = {
    {"11 Standard Numbers",
     StandardNumbers,
     {.Heading = "NUMBER",
      .HeadingTop = 123,
      .LabelPoints = 9,
      .LabelTop = 63,
      .PanelTop = 80,
      .PanelBottom = 311,
      .Pitch = 21,
      .BarThickness = 8,
      .RowTop = 61,
      .CaptionTop = 318}},
    {"21 Distinguishable Combos",
     DistinguishableCombos,
     {.Heading = "COMBINATIONS",
      .HeadingTop = 50,
      .LabelPoints = 7,
      .LabelTop = 6,
      .PanelTop = 18,
      .PanelBottom = 333,
      .Pitch = 15,
      .BarThickness = 5,
      .RowTop = 5,
      .CaptionTop = 340}},
    {"36 Unique Combos",
     UniqueCombos,
     {.Heading = "COMBINATIONS",
      .HeadingTop = 160,
      .LabelPoints = 7,
      .LabelTop = 6,
      .PanelTop = 18,
      .PanelBottom = 558,
      .Pitch = 15,
      .BarThickness = 5,
      .RowTop = 5,
      .CaptionTop = 565}},
    {"Dice Faces",
     DiceFaces,
     {.Heading = "DIE1",
      .HeadingTop = 70,
      .SecondHeading = "DIE2",
      .SecondHeadingTop = 195,
      .LabelPoints = 9,
      .LabelTop = 42,
      .PanelTop = 59,
      .PanelBottom = 311,
      .Pitch = 21,
      .BarThickness = 8,
      .RowTop = 40,
      .CaptionTop = 318}},
};

// Indexed by graph colour number, in step with the cases of BarPalette. The ampersand marks the
// menu access key, a different letter in each caption.
constexpr std::string_view GraphColorTexts[RollTotalsGraphColorCount] = {
    "&Black",           "&White",          "&Red",           "Bl&ue",
    "&Yellow",          "B&lack and Blue", "Bl&ack and Red", "R&ed and Blue",
    "Yell&ow and Blue", "&Multi-Color"};
// In the order of RollTotalsBackColors, by menu entry and not by palette number.
constexpr std::string_view BackColorTexts[] = {"&Cyan", "&Black", "&White", "&Gray"};

constexpr int32_t LightCyan = 11;
// Must stay the number of its caption above and of its case in BarPalette.
constexpr int32_t YellowAndBlue = 8;

}  // namespace

int32_t EffectiveRollTotalsDisplay(int32_t display) {
    return display >= 0 && display < RollTotalsDisplayCount ? display : 0;
}

int32_t EffectiveRollTotalsBackColor(int32_t backColor) {
    return backColor >= 0 && backColor < PaletteColorCount ? backColor : LightCyan;
}

int32_t EffectiveRollTotalsGraphColor(int32_t graphColor) {
    return graphColor >= 0 && graphColor < RollTotalsGraphColorCount ? graphColor : 0;
}

const RollTotalsRowSet& RollTotalsRowsOf(int32_t display) {
    return RowSets[EffectiveRollTotalsDisplay(display)];
}

// Classes 1..6 stand for totals 7, 6 or 8, 5 or 9, 4 or 10, 3 or 11, and 2 or 12. Code 31, "1-4",
// totals 5 and so is class 3. A die face gets its own number as its class. The hard way codes 13
// and 16 are tested singly because they lie outside the code ranges of their totals.
int32_t RowColorClass(int32_t code) {
    const auto within = [code](int32_t low, int32_t high) { return code >= low && code <= high; };
    if (code == 7 || within(39, 47) || code == 78 || code == 84)
        return 1;
    if (code == 5 || code == 9 || within(27, 32) || within(54, 59) || code == 80 || code == 86)
        return 3;
    if (code == 4 || code == 10 || code == 13 || code == 16 || within(24, 26) || within(60, 62) ||
        code == 81 || code == 87)
        return 4;
    if (code == 3 || code == 11 || code == 22 || code == 23 || code == 63 || code == 64 || code == 82 ||
        code == 88)
        return 5;
    if (code == 2 || code == 12 || code == 83 || code == 89)
        return 6;
    // Totals 6 and 8, their combinations and the face 2 end here, as does a code that no test
    // above names.
    return 2;
}

// In the two-colour schemes odd and even classes alternate, which for totals means odd against
// even: scheme 5 gives 7, 5 and 9 black, 6 and 8 blue. A number outside 1..9 gives all black.
std::array<int32_t, 6> BarPalette(int32_t graphColor, int32_t backColor) {
    const bool onCyan = backColor == LightCyan;
    switch (graphColor) {
        case 1:
            return {15, 15, 15, 15, 15, 15};
        case 2:
            return {12, 12, 12, 12, 12, 12};
        case 3:
            return {9, 9, 9, 9, 9, 9};
        case 4:
            return {14, 14, 14, 14, 14, 14};
        case 5:
            return {0, 9, 0, 9, 0, 9};
        case 6:
            return {0, 12, 0, 12, 0, 12};
        case 7:
            return {12, 9, 12, 9, 12, 9};
        case 8:
            return {9, 14, 9, 14, 9, 14};
        case 9:
            // The light colours would vanish on the light cyan background: their darker kin stand in.
            return {12, onCyan ? 3 : 11, 9, 14, 13, onCyan ? 2 : 10};
        default:
            return {0, 0, 0, 0, 0, 0};
    }
}

int32_t RollTotalsRowColor(int32_t code, int32_t graphColor, int32_t backColor) {
    const std::array<int32_t, 6> palette = BarPalette(graphColor, backColor);
    // The faces of each die share one colour, but for the scheme that alternates them by face.
    if (graphColor != YellowAndBlue) {
        // These are the colours of classes 3 and 4, which differ in the two-colour schemes: scheme
        // 5 draws the first die in 0 and the second in 9.
        if (code >= 78 && code <= 83)
            return palette[2];
        if (code >= 84 && code <= 89)
            return palette[3];
    }
    // The class is 1..6 and the palette starts at 0.
    return palette[static_cast<size_t>(RowColorClass(code) - 1)];
}

std::string_view GraphColorMenuText(int32_t graphColor) {
    return GraphColorTexts[EffectiveRollTotalsGraphColor(graphColor)];
}

std::string_view BackColorMenuText(int32_t entry) {
    // Expects the menu position 0..3; a palette number such as 15 would give the first caption,
    // cyan.
    return BackColorTexts[entry >= 0 && entry < 4 ? entry : 0];
}

}  // namespace rv
