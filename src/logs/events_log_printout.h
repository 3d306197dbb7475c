#pragma once

namespace rv {

class Game;

// Prints the whole current Events Log, page after page, under the title "Rolvenna Events Log", the date
// and time and the log's path: new-game and roll lines in palette colour 9, the others in 0. The log is
// read a block at a time, never whole. An empty or missing log is told instead; a failure while printing
// stops the printout and is told.
void PrintEventsLog(Game& game);

}  // namespace rv
