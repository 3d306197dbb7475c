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
// The room left between a table's rule and the first row printed under it: a line of text printed
// from the rule's height would stand with its capitals on the rule.
constexpr double RuleClearance = 30;  // twips
// An unfilled rectangle in the current colour.
void DrawBox(Printer& printer, double left, double top, double right, double bottom);

// "untitled" for a game, script or file without a name.
std::string NameOrUntitled(const std::string& path);

}  // namespace rv
