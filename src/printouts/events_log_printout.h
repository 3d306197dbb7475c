#pragma once

#include <cstdint>

namespace rv {

class Game;
class WorkProgress;

// Prints the whole current Events Log, page after page, under the title "Rolvenna Events Log", the date
// and time and the log's path: new-game and roll lines in palette colour 9, the others in 0. The log is
// read a block at a time, never whole. An empty or missing log is told instead; a failure while printing
// stops the printout and is told. A printout of more pages than are printed without asking advances
// `progress` line by line: when the player stops it there, the pages printed so far end the document
// and the player is told what became of them. An ending signal stops it too, untold.
void PrintEventsLog(Game& game, WorkProgress* progress = nullptr);

// A printout of more pages than this is printed only after the player has been told how many it takes
// and has agreed.
inline constexpr int64_t EventsLogPagesPrintedWithoutAsking = 10;

// The pages that a log of `lines` lines takes under its heading (a title line of `titleHeight`, four
// lines of `lineHeight`), on pages of `pageHeight` (twips).
int64_t EventsLogPageCount(int64_t lines, double pageHeight, double titleHeight, double lineHeight);

}  // namespace rv
