#pragma once

#include <string>
#include <string_view>

#include "vocab/printout.h"

namespace rv {

class Game;

// What the statistics printouts share: placing texts on the cursor's line and drawing boxes.

// Prints the text so that it ends at x, on the cursor's line; the cursor stands after it.
void PrintEndingAt(PrintCursor& cursor, double x, std::string_view text);
// Prints the text from x on the cursor's line; the cursor stands after it.
void PrintFrom(PrintCursor& cursor, double x, std::string_view text);
// Prints the text centred on x, on the cursor's line.
void PrintCentredOn(PrintCursor& cursor, double x, std::string_view text);
// An unfilled rectangle in the current colour.
void DrawBox(Printer& printer, double left, double top, double right, double bottom);

// "untitled" for a game, script or file without a name.
std::string NameOrUntitled(const std::string& path);

}  // namespace rv
