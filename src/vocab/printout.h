#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "vocab/ports.h"

namespace rv {

// "14-Dec-25": the one form of the "Medium Date" that printouts show.
std::string MediumDateText(const std::tm& time);
// "14-Dec-25, 09:05:30": the date and the time of day (24-hour clock) under a printout's title.
std::string PrintoutDateTimeText(const std::tm& time);

// Prints text down the pages the way a printer's own text cursor moves: a text is printed at the
// cursor, which then stands after it; ending a line moves the cursor to the left margin of the next
// line; a line that would cross the bottom of the page starts a new page. Positions are twips.
class PrintCursor {
public:
    explicit PrintCursor(Printer& printer) : m_printer(printer) {}

    // Arial in the given size; the line height follows the font.
    void SetFontSize(double points);
    // Prints at the cursor and leaves the cursor after the text, on the same line.
    void Print(std::string_view text);
    // Prints at the cursor and ends the line.
    void PrintLine(std::string_view text = {});
    // Prints at the cursor over as many lines as the text needs to stay within the page's width, and
    // ends the last line. A line breaks after the last blank, "/" or "\" that fits, or, where a run
    // without one is too long, after the last character that fits; each further line starts at
    // `indent`, without the blanks at the break.
    void PrintWrappedLine(std::string_view text, double indent);
    // Prints a line centred across the page: left at (page width - text width) \ 2, in whole twips.
    void PrintCentredLine(std::string_view text);
    void EndLine();

    double X() const { return m_x; }
    double Y() const { return m_y; }
    void MoveToX(double x) { m_x = x; }
    // Moves the cursor up or down the page, as a printout that prints columns side by side does.
    void MoveToY(double y) { m_y = y; }
    // The width of the text in the current font, rounded to whole twips.
    double WholeTextWidth(std::string_view text) const;
    Printer& Device() { return m_printer; }
    // The page the cursor stands on, counting the pages it has started from 1.
    int64_t Page() const { return m_page; }

private:
    void BreakPageIfFull();

    Printer& m_printer;
    PrintFont m_font;
    double m_x = 0;
    double m_y = 0;
    int64_t m_page = 1;
};

// The heading that most printouts open with: "Rolvenna" and the window's name in 15 points,
// centred, then the date and time in 10 points, centred. The font stays at 10 points.
void PrintTitleBlock(PrintCursor& cursor, std::string_view title, const std::tm& now);

}  // namespace rv
