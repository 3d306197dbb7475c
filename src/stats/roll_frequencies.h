#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "vocab/roll_counters.h"

namespace rv {

// The Roll Frequencies window's outcomes, in the order its list offers them, each with the
// roll-event code whose counters it shows.
struct RollFreqsEntry {
    std::string_view Text;
    int32_t Code = 0;
};
inline constexpr int32_t RollFreqsEntryCount = 88;
std::span<const RollFreqsEntry, RollFreqsEntryCount> RollFreqsEntries();

// A stored choice outside the list (only a damaged game file holds one) is its first entry.
int32_t EffectiveRollFreqsChoice(int32_t choice);

// The gap histogram: gaps 1..199 rolls, and 200 for 200 rolls or more, in 8 columns of 25 rows.
inline constexpr int32_t GapRowsPerColumn = 25;
inline constexpr int32_t GapColumns = 8;
constexpr int32_t GapColumn(int32_t gap) {
    return (gap - 1) / GapRowsPerColumn;
}
constexpr int32_t GapRow(int32_t gap) {
    return (gap - 1) % GapRowsPerColumn;
}

// What the window shows of one outcome, figured from the counters as they stand.
struct RollFrequencyFigures {
    int32_t Code = 0;
    int32_t TotalRolls = 0;      // rolls of the game
    int32_t SelectionRolls = 0;  // times the outcome came
    int32_t RollsSince = 0;      // rolls since it last came
    double ActualPercent = 0;    // its share of the rolls; 0 before the first roll
    double AverageGap = 0;       // rolls between its occurrences; 0 while none was counted
    std::array<int32_t, LongestGap + 1> GapCounts{};  // by gap 1..200; element 0 unused

    std::string ActualPercentText() const;  // "Standard", or "0" before the first roll
    std::string AverageText() const;        // "Standard", or "0" while nothing was counted
};

RollFrequencyFigures FigureRollFrequencies(const RollCounters& counters, int32_t code);

}  // namespace rv
