#pragma once

#include <array>
#include <cstdint>

namespace rv {

// What the run remembers of the graph but the game file does not keep: the two reference lines and
// the page of graphs being printed.
struct BankrollGraphSession {
    // The column of each reference line (its point index minus 1, 0..524), and whether it marks the
    // level line instead of the bankroll line.
    std::array<int32_t, 2> RefLineX{174, 349};
    std::array<bool, 2> RefLineOnLevel{};
    // The line drawn last (0 or 1), which shows over the other where the two meet: the line just moved,
    // the line a new point was drawn under, or line 2 after the whole graph was drawn.
    int32_t RefLineLastDrawn = 1;
    // Graphs that fit on the page last printed on (at least 1), graphs already on the open page
    // (0: no page open), and the game's roll count when a graph was last printed.
    int32_t GraphsPerPage = 1;
    int32_t GraphsOnPage = 0;
    int32_t GraphLastPrintedRoll = 0;
    // Where the next graph's heading starts on the open page, in twips.
    double NextGraphTop = 0;
    // Full pages that auto-printing kept in the open document instead of ending it, since the document
    // goes to a file: the pages of one run make one file, ended when the run's printing is finished.
    int32_t PagesKept = 0;
};

}  // namespace rv
