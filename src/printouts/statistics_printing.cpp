/*
 * Small helpers that place a text on the cursor's line or draw an outline. Text widths are
 * measured in the printer's font at the moment of the call, so a caller must set the font size
 * first.
 */
#include "printouts/statistics_printing.h"

namespace rv {

void PrintEndingAt(PrintCursor& cursor, double x, std::string_view text) {
    cursor.MoveToX(x - cursor.Device().TextWidth(text));
    cursor.Print(text);
}

void PrintFrom(PrintCursor& cursor, double x, std::string_view text) {
    cursor.MoveToX(x);
    cursor.Print(text);
}

void PrintCentredOn(PrintCursor& cursor, double x, std::string_view text) {
    cursor.MoveToX(x - cursor.Device().TextWidth(text) / 2);
    cursor.Print(text);
}

// Four separate lines, clockwise from the top left corner; the cursor is not involved.
void DrawBox(Printer& printer, double left, double top, double right, double bottom) {
    printer.DrawLine(left, top, right, top);
    printer.DrawLine(right, top, right, bottom);
    printer.DrawLine(right, bottom, left, bottom);
    printer.DrawLine(left, bottom, left, top);
}

std::string NameOrUntitled(const std::string& path) {
    return path.empty() ? std::string("untitled") : path;
}

}  // namespace rv
