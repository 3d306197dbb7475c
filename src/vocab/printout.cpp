/*
 * Moves a cursor down printer pages, printing plain, wrapped and centred lines, and formats the
 * date and time shown under a title. Wrapped and centred text ends up in PrintLine, which calls
 * Print and then EndLine. The methods share the cursor position and the printer's current font, so
 * the font size must be set before text is measured, wrapped or centred.
 */
#include "vocab/printout.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace rv {

std::string MediumDateText(const std::tm& time) {
    static constexpr std::array<const char*, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 0..11 reads as January, so the index stays inside the table.
    const int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%s-%02d", time.tm_mday, Months[static_cast<size_t>(month)],
                  (time.tm_year + 1900) % 100);
    return text;
}

std::string PrintoutDateTimeText(const std::tm& time) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
    return MediumDateText(time) + ", " + clock;
}

void PrintCursor::SetFontSize(double points) {
    m_font.Name = "Arial";
    m_font.Size = points;
    m_printer.SetFont(m_font);
}

double PrintCursor::WholeTextWidth(std::string_view text) const {
    return std::nearbyint(m_printer.TextWidth(text));
}

void PrintCursor::BreakPageIfFull() {
    // At the top of a page the line prints even if it is taller than the page; otherwise each such
    // text would start yet another page first.
    if (m_y > 0 && m_y + m_printer.TextHeight() > m_printer.PageHeight()) {
        m_printer.NewPage();
        m_y = 0;
        ++m_page;
    }
}

void PrintCursor::Print(std::string_view text) {
    // Checked here and not in EndLine, so a printout whose last line fills the page does not end
    // with an empty one.
    BreakPageIfFull();
    if (!text.empty())
        m_printer.PrintText(m_x, m_y, text);
    m_x += m_printer.TextWidth(text);
}

void PrintCursor::EndLine() {
    m_x = 0;
    m_y += m_printer.TextHeight();
}

void PrintCursor::PrintLine(std::string_view text) {
    Print(text);
    EndLine();
}

namespace {

// The length of the character of UTF-8 text that starts at `at`.
size_t CharacterLength(std::string_view text, size_t at) {
    size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

}  // namespace

void PrintCursor::PrintWrappedLine(std::string_view text, double indent) {
    for (;;) {
        const double room = m_printer.PageWidth() - m_x;
        if (text.empty() || m_printer.TextWidth(text) <= room) {
            PrintLine(text);
            return;
        }
        // The character boundaries of the text, and the longest start of it that fits (at least one
        // character, so that every line takes some of the text).
        std::vector<size_t> ends;
        for (size_t at = 0; at < text.size(); at += CharacterLength(text, at))
            ends.push_back(at + CharacterLength(text, at));
        size_t low = 0;
        size_t high = ends.size() - 1;
        while (low < high) {
            // Rounding up keeps the search moving: with low 0 and high 1 it tries 1, where
            // rounding down would try 0 again without end.
            const size_t middle = (low + high + 1) / 2;
            if (m_printer.TextWidth(text.substr(0, ends[middle])) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        size_t cut = ends[low];
        // If "ab c" is what fits of "ab cd", the blank at 2 moves the cut from 4 to 3. A separator
        // at position 0 is passed over.
        const size_t breakAt = text.substr(0, cut).find_last_of(" /\\");
        if (breakAt != std::string_view::npos && breakAt > 0)
            cut = breakAt + 1;
        PrintLine(text.substr(0, cut));
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        m_x = indent;
    }
}

void PrintCursor::PrintCentredLine(std::string_view text) {
    // Text wider than the page makes this negative, and the line then starts left of the margin.
    const auto free = static_cast<int64_t>(std::nearbyint(m_printer.PageWidth() - m_printer.TextWidth(text)));
    m_x = static_cast<double>(free / 2);
    PrintLine(text);
}

void PrintTitleBlock(PrintCursor& cursor, std::string_view title, const std::tm& now) {
    cursor.SetFontSize(15);
    cursor.PrintCentredLine(title);
    cursor.SetFontSize(10);
    cursor.PrintCentredLine(PrintoutDateTimeText(now));
}

}  // namespace rv
