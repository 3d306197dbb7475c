#pragma once

#include <array>
#include <cstdint>

namespace rv {

// The options of the statistics, Dice Roll Files, roll pad and Chip-Stacks windows that the game
// file keeps, with their built-in defaults. Each window reads and writes its own.
struct WindowOptions {
    // Roll Totals: what the chart shows, its palette colours and scroll place, and whether the
    // expected figures follow the probability matrix.
    int32_t RollTotalsDisplay = 0;
    int32_t RollTotalsBackColor = 11;
    int32_t RollTotalsGraphColor = 0;
    int32_t RollTotalsScrollX = 0;
    int32_t RollTotalsScrollY = 0;
    bool RollTotalsVsSkewedOn = false;
    // Roll Frequencies: the list chosen.
    int32_t RollFreqsChoice = 0;

    // Dice Roll Files: the dice pairs highlighted, by die 1..6 each (index 0 unused), how a typed
    // roll goes in (0 insert, 1 type over) and the printout's options.
    std::array<std::array<bool, 7>, 7> HighlightCombo{};
    int32_t RollEntryMode = 1;
    int32_t IncludeDieNumbers = 1;
    int32_t IncludeRollNumbers = 1;
    int32_t IncludeSelectedRollsOnly = 0;
    int32_t IncludeNumbersCalled = 1;
    int32_t RollPrintFontSize = 0;

    // The roll-your-own pad: its display bits and colours.
    int32_t RollPadOptions = 4;
    int32_t RollPadColors = 0;

    // Chip-Stacks: whether empty stacks are listed, and the list's top row.
    bool ShowZeroStacksOn = false;
    int32_t StackValuesTopRow = 0;

    bool operator==(const WindowOptions&) const = default;
};

}  // namespace rv
