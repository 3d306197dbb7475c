/*
 * Names the outcomes that can be looked up and works out how often one of them came and how far
 * apart. A choice is an index into the table, whose entry supplies the code under which the roll
 * counters keep that outcome. The figures are computed from the counters alone, and the text
 * methods then format the stored results.
 */
#include "stats/roll_frequencies.h"

#include "stats/roll_figure_text.h"

namespace rv {
namespace {

// Codes 2 to 89 appear once each, in display order and not in code order. Each code must match
// what the roll counting adds for those dice, or a name would show another outcome's figures.
// Totals 3 and 11 can be made by only one pair of faces, so their either-order entries use the
// total's own code.
constexpr std::array<RollFreqsEntry, RollFreqsEntryCount> Entries{{
    {"Number 2 (1-1)", 2},
    {"Number 3 (1-2)", 22},
    {"Number 3 (2-1)", 23},
    {"Number 3 (1-2) or (2-1)", 3},
    {"Number 4 (1-3)", 24},
    {"Number 4 (3-1)", 25},
    {"Hard 4 (2-2)", 13},
    {"Number 4 (1-3) or (3-1)", 26},
    {"Any 4", 4},
    {"Number 5 (1-4)", 27},
    {"Number 5 (4-1)", 28},
    {"Number 5 (2-3)", 29},
    {"Number 5 (3-2)", 30},
    {"Number 5 (1-4) or (4-1)", 31},
    {"Number 5 (2-3) or (3-2)", 32},
    {"Any 5", 5},
    {"Number 6 (1-5)", 33},
    {"Number 6 (5-1)", 34},
    {"Number 6 (2-4)", 35},
    {"Number 6 (4-2)", 36},
    {"Hard 6 (3-3)", 14},
    {"Number 6 (1-5) or (5-1)", 37},
    {"Number 6 (2-4) or (4-2)", 38},
    {"Any 6", 6},
    {"Number 7 (1-6)", 39},
    {"Number 7 (6-1)", 40},
    {"Number 7 (2-5)", 41},
    {"Number 7 (5-2)", 42},
    {"Number 7 (3-4)", 43},
    {"Number 7 (4-3)", 44},
    {"Number 7 (1-6) or (6-1)", 45},
    {"Number 7 (2-5) or (5-2)", 46},
    {"Number 7 (3-4) or (4-3)", 47},
    {"Any 7", 7},
    {"Number 8 (2-6)", 48},
    {"Number 8 (6-2)", 49},
    {"Number 8 (3-5)", 50},
    {"Number 8 (5-3)", 51},
    {"Hard 8 (4-4)", 15},
    {"Number 8 (2-6) or (6-2)", 52},
    {"Number 8 (3-5) or (5-3)", 53},
    {"Any 8", 8},
    {"Number 9 (3-6)", 54},
    {"Number 9 (6-3)", 55},
    {"Number 9 (4-5)", 56},
    {"Number 9 (5-4)", 57},
    {"Number 9 (3-6) or (6-3)", 58},
    {"Number 9 (4-5) or (5-4)", 59},
    {"Any 9", 9},
    {"Number 10 (4-6)", 60},
    {"Number 10 (6-4)", 61},
    {"Hard 10 (5-5)", 16},
    {"Number 10 (4-6) or (6-4)", 62},
    {"Any 10", 10},
    {"Number 11 (5-6)", 63},
    {"Number 11 (6-5)", 64},
    {"Number 11 (5-6) or (6-5)", 11},
    {"Number 12 (6-6)", 12},
    {"Numbers 2,3,4,9,10,11,12", 21},
    {"Numbers 4,5,6,8,9,10", 17},
    {"Numbers 2,3,7,11,12", 65},
    {"Numbers 2,3,11,12", 66},
    {"Numbers 5,6,8,9", 18},
    {"Numbers 4,5,9,10", 19},
    {"Numbers 2,3,12", 20},
    {"Numbers 4,5,6", 67},
    {"Numbers 8,9,10", 68},
    {"Numbers 2,12", 69},
    {"Numbers 3,11", 70},
    {"Numbers 4,10", 71},
    {"Numbers 5,9", 72},
    {"Numbers 6,8", 73},
    {"Numbers 2,3", 74},
    {"Numbers 3,12", 75},
    {"Numbers 7,11", 76},
    {"Numbers 11,12", 77},
    {"Die 1, face 1", 78},
    {"Die 1, face 2", 79},
    {"Die 1, face 3", 80},
    {"Die 1, face 4", 81},
    {"Die 1, face 5", 82},
    {"Die 1, face 6", 83},
    {"Die 2, face 1", 84},
    {"Die 2, face 2", 85},
    {"Die 2, face 3", 86},
    {"Die 2, face 4", 87},
    {"Die 2, face 5", 88},
    {"Die 2, face 6", 89},
}};

}  // namespace

std::span<const RollFreqsEntry, RollFreqsEntryCount> RollFreqsEntries() {
    return Entries;
}

// A choice outside the table falls back to the first entry, so the result can be used as an index.
int32_t EffectiveRollFreqsChoice(int32_t choice) {
    return choice >= 0 && choice < RollFreqsEntryCount ? choice : 0;
}

// The test is on all rolls, so an outcome that has not come yet shows "0.00" once there are rolls,
// and "0" before that.
std::string RollFrequencyFigures::ActualPercentText() const {
    return TotalRolls > 0 ? StandardText(ActualPercent) : std::string("0");
}

std::string RollFrequencyFigures::AverageText() const {
    return AverageGap > 0 ? StandardText(AverageGap) : std::string("0");
}

RollFrequencyFigures FigureRollFrequencies(const RollCounters& counters, int32_t code) {
    RollFrequencyFigures figures;
    figures.Code = code;
    figures.TotalRolls = counters.RollCount[0];
    figures.SelectionRolls = RollCountOf(counters, code);
    figures.RollsSince = RollsSince(counters, code);
    // 5 occurrences in 36 rolls give 13.89 after rounding. The cast keeps the division from
    // dropping the fraction.
    if (figures.TotalRolls > 0)
        figures.ActualPercent = static_cast<double>(figures.SelectionRolls) / figures.TotalRolls * 100.0;

    // The long gaps count once each below and add their lengths, kept at gap 0, to the sum.
    double rolls = counters.GapCount(code, 0);
    double gaps = counters.GapCount(code, LongestGap);
    // Gaps of 3, 5 and 250 start the sums at 250 rolls and 1 gap, and end at 258 rolls and 3 gaps,
    // an average of 86. The run since the last occurrence is not included, as a gap is recorded
    // only when the outcome comes again.
    for (int32_t gap = 1; gap <= LongestGap; ++gap) {
        const int32_t count = counters.GapCount(code, gap);
        figures.GapCounts[static_cast<size_t>(gap)] = count;
        // The last slot is copied for display but not added, because it was already the starting
        // value of the gap count.
        if (gap < LongestGap) {
            rolls += static_cast<double>(gap) * count;
            gaps += count;
        }
    }
    // A damaged game file may hold long gaps' lengths without their count: no average then.
    if (rolls > 0 && gaps > 0)
        figures.AverageGap = rolls / gaps;
    return figures;
}

}  // namespace rv
