/*
 * Keeps a fixed set of ready-made Field tables and copies a chosen one into the live payoff
 * tables. A one-based preset number selects the entry for all three functions, so the caption, the
 * menu item name and the payoffs of one number belong together. The two lookups only read the
 * constant data, and applying a preset writes to the caller's tables and keeps no state here. From
 * there FigureOutcomeCells reads the rows when it figures the Field bet, dividing each Win by its
 * Wager.
 */
#include "payoffs/field_presets.h"

#include <cassert>

namespace rv {
namespace {

// One dice combination's payoff in plain whole numbers, turned into Money when the preset is
// applied. Win carries the sign: above 0 wins, 0 leaves the bet even, below 0 loses.
struct PresetCell {
    // Net of any parts of the bet lost on the same roll. In the Horn, a part paid 30 to 1 less the
    // three lost parts gives 30 - 3 = 27 for a wager of 4.
    int16_t Win;
    // Must be above 0, because the net result is Win divided by Wager. Win must not fall below
    // -Wager, or FieldPayoffRowIsUsable rejects the row; -5 with 5 is a whole loss, -5 with 7 a
    // partial one.
    int16_t Wager;
    // NetWinRatio does not read this flag, so it does not change the figured result: 27 and 4 give
    // 6.75 per unit whether it is true or false.
    bool IsTo;
};

// The position in Presets fixes the preset number, so moving an entry renumbers it for every
// caller.
struct PresetData {
    std::string_view Caption;
    std::string_view MenuItem;
    // Rows run by rising total, and within a total by rising lower die: 1-1, 1-2, 1-3, 2-2, 1-4
    // and so on up to 6-6. Hence the hop on 1-3 pays in the third cell and the hard 8 in the
    // fifteenth, after 2-6 and 3-5. A list that is too short still compiles, but its last cells
    // get a Wager of 0.
    std::array<PresetCell, FieldCombinations> Rows;
};

// Each column holds the Field table that makes the Field bet behave, roll by roll, like the bet it is
// named for (the line-bet presets give every point combination the line bet's expected result).
constexpr std::array<PresetData, FieldPresetCount> Presets = {{
    {"&Field w/ 2x on Two and Twelve",
     "mnuSFField",
     {{{2, 1, true},  {1, 1, true},  {1, 1, true},  {1, 1, true},  {-1, 1, true}, {-1, 1, true},
       {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
       {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {1, 1, true},  {1, 1, true},  {1, 1, true},
       {1, 1, true},  {1, 1, true},  {2, 1, true}}}},
    {"&Midway", "mnuSFMidway", {{{-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                                 {-1, 1, true}, {1, 1, true},  {1, 1, true},  {2, 1, true},  {1, 1, true},
                                 {1, 1, true},  {1, 1, true},  {1, 1, true},  {1, 1, true},  {2, 1, true},
                                 {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                                 {-1, 1, true}}}},
    {"&Pass Line",
     "mnuSFPass",
     {{{-1, 1, true},  {-1, 1, true},  {-1, 3, true},  {-1, 3, true}, {-1, 5, true}, {-1, 5, true},
       {-1, 11, true}, {-1, 11, true}, {-1, 11, true}, {1, 1, true},  {1, 1, true},  {1, 1, true},
       {-1, 11, true}, {-1, 11, true}, {-1, 11, true}, {-1, 5, true}, {-1, 5, true}, {-1, 3, true},
       {-1, 3, true},  {1, 1, true},   {-1, 1, true}}}},
    {"&Don't Pass (bar 12)",
     "mnuSFDontPass",
     {{{1, 1, true},  {1, 1, true},  {1, 3, true},  {1, 3, true},  {1, 5, true},  {1, 5, true},
       {1, 11, true}, {1, 11, true}, {1, 11, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
       {1, 11, true}, {1, 11, true}, {1, 11, true}, {1, 5, true},  {1, 5, true},  {1, 3, true},
       {1, 3, true},  {-1, 1, true}, {0, 1, true}}}},
    {"Place &6",
     "mnuSFPlace6",
     {{{0, 1, true}, {0, 1, true}, {0, 1, true},  {0, 1, true},  {0, 1, true},  {0, 1, true}, {7, 6, true},
       {7, 6, true}, {7, 6, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {0, 1, true}, {0, 1, true},
       {0, 1, true}, {0, 1, true}, {0, 1, true},  {0, 1, true},  {0, 1, true},  {0, 1, true}, {0, 1, true}}}},
    {"Place to &Lose 8",
     "mnuSFPlaceLose8",
     {{{0, 1, true},  {0, 1, true}, {0, 1, true}, {0, 1, true}, {0, 1, true}, {0, 1, true},  {0, 1, true},
       {0, 1, true},  {0, 1, true}, {4, 5, true}, {4, 5, true}, {4, 5, true}, {-5, 5, true}, {-5, 5, true},
       {-5, 5, true}, {0, 1, true}, {0, 1, true}, {0, 1, true}, {0, 1, true}, {0, 1, true},  {0, 1, true}}}},
    {"Buy &10 (5 % vig)",
     "mnuSFBuy10",
     {{{0, 1, true},   {0, 1, true}, {0, 1, true}, {0, 1, true},  {0, 1, true},  {0, 1, true},
       {0, 1, true},   {0, 1, true}, {0, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
       {0, 1, true},   {0, 1, true}, {0, 1, true}, {0, 1, true},  {0, 1, true},  {39, 21, true},
       {39, 21, true}, {0, 1, true}, {0, 1, true}}}},
    // As its caption says, the vig is taken from the win only: 1 to 2 less 5 % of the half won
    // leaves 19/40 per unit (19/41 would be the vig paid up front).
    {"Lay &4 (5% vig on win only)",
     "mnuSFLay4",
     {{{0, 1, true}, {0, 1, true}, {-1, 1, true}, {-1, 1, true},  {0, 1, true},   {0, 1, true},
       {0, 1, true}, {0, 1, true}, {0, 1, true},  {19, 40, true}, {19, 40, true}, {19, 40, true},
       {0, 1, true}, {0, 1, true}, {0, 1, true},  {0, 1, true},   {0, 1, true},   {0, 1, true},
       {0, 1, true}, {0, 1, true}, {0, 1, true}}}},
    {"H&ard 8", "mnuSFHard8", {{{0, 1, true},  {0, 1, true},  {0, 1, true},  {0, 1, true},  {0, 1, true},
                                {0, 1, true},  {0, 1, true},  {0, 1, true},  {0, 1, true},  {-1, 1, true},
                                {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {9, 1, true},
                                {0, 1, true},  {0, 1, true},  {0, 1, true},  {0, 1, true},  {0, 1, true},
                                {0, 1, true}}}},
    {"&Horn", "mnuSFHorn", {{{27, 4, false}, {12, 4, false}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                             {-1, 1, true},  {-1, 1, true},  {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                             {-1, 1, true},  {-1, 1, true},  {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                             {-1, 1, true},  {-1, 1, true},  {-1, 1, true}, {-1, 1, true}, {12, 4, false},
                             {27, 4, false}}}},
    {"&World", "mnuSFWorld", {{{26, 5, false}, {11, 5, false}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                               {-1, 1, true},  {-1, 1, true},  {-1, 1, true}, {-1, 1, true}, {0, 5, false},
                               {0, 5, false},  {0, 5, false},  {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                               {-1, 1, true},  {-1, 1, true},  {-1, 1, true}, {-1, 1, true}, {11, 5, false},
                               {26, 5, false}}}},
    {"H&op 13", "mnuSFHop13", {{{-1, 1, true}, {-1, 1, true}, {15, 1, true}, {-1, 1, true}, {-1, 1, true},
                                {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                                {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                                {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true}, {-1, 1, true},
                                {-1, 1, true}}}},
    {"&Crapless Craps Pass Line",
     "mnuSFCrapless",
     {{{-5, 7, true},  {-1, 2, true},  {-1, 3, true},  {-1, 3, true}, {-1, 5, true}, {-1, 5, true},
       {-1, 11, true}, {-1, 11, true}, {-1, 11, true}, {1, 1, true},  {1, 1, true},  {1, 1, true},
       {-1, 11, true}, {-1, 11, true}, {-1, 11, true}, {-1, 5, true}, {-1, 5, true}, {-1, 3, true},
       {-1, 3, true},  {-1, 2, true},  {-5, 7, true}}}},
}};

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// has nothing to free.
std::string_view FieldPresetCaption(int32_t preset) {
    assert(preset >= 1 && preset <= FieldPresetCount);
    return Presets[preset - 1].Caption;
}

std::string_view FieldPresetMenuItem(int32_t preset) {
    assert(preset >= 1 && preset <= FieldPresetCount);
    return Presets[preset - 1].MenuItem;
}

// Every preset has positive wagers and at least one winning row, so RepairPayoffTables leaves an
// applied preset as it is.
void ApplyFieldPreset(PayoffTables& tables, int32_t preset) {
    assert(preset >= 1 && preset <= FieldPresetCount);
    const PresetData& data = Presets[preset - 1];
    // Field rows count from 1 and the preset's cells from 0, so row 21 takes Rows[20]. Index 0 of
    // FieldPayoff is not written.
    for (int32_t row = 1; row <= FieldCombinations; ++row) {
        const PresetCell& cell = data.Rows[row - 1];
        // Payoff takes its values as Win, IsTo, Wager, while PresetCell holds Win, Wager, IsTo.
        // The Place 6 cell {7, 6, true} therefore goes in as 7, true, 6.
        tables.FieldPayoff[row] = {Money::Whole(cell.Win), cell.IsTo, Money::Whole(cell.Wager)};
    }
}

}  // namespace rv
