#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rv {

// What the Events Log window shows, figured without the window: the scroll bar's arithmetic, how a
// line looks, the caption and the font sizes.

// A scroll bar counts at most this many steps; a longer log maps its thumb proportionally.
inline constexpr int32_t EventsLogScrollSteps = 30000;

// The vertical scroll bar as the view sets it: its maximum and value (its minimum is 1).
struct EventsLogScrollBar {
    int32_t Maximum = 1;
    int32_t Value = 1;
    bool operator==(const EventsLogScrollBar&) const = default;
};

// The top line kept within the log: below 1 becomes 1, above the line count the last line.
int64_t ClampEventsLogTopLine(int64_t topLine, int64_t lineCount);

// The bar for a log of `lineCount` lines (at least 1) shown from `topLine`. Up to 30,000 lines the
// value is the top line; beyond, the thumb sits at the top line's share of 30,000, and reaches either
// end only when the top line is the first or the last line.
EventsLogScrollBar EventsLogScrollBarFor(int64_t lineCount, int64_t topLine);

// The top line after the player clicked an arrow or the page area, or let go of the thumb: `value`
// is the bar's new value, `lastValue` the value the view last set or saw. Beyond 30,000 lines the
// difference moves the top line by exactly that many lines, whatever the length of the log.
int64_t EventsLogTopLineAfterChange(int64_t lineCount, int64_t topLine, int32_t value, int32_t lastValue);

// The top line while the thumb is dragged to `value`.
int64_t EventsLogTopLineWhileDragging(int64_t lineCount, int32_t value);

// The top line that shows the log's last screenful in a view of `rows` whole lines.
int64_t EventsLogLastScreenTop(int64_t lineCount, int32_t rows);

// The top line after the player scrolled `lines` lines (negative towards the start) with the keys or
// the wheel: as far as the vertical bar goes, from the first line to the last line at the top.
int64_t EventsLogTopLineScrolledBy(int64_t lineCount, int64_t topLine, int64_t lines);

// A page step keeps one line of the previous screen.
int32_t EventsLogPageStep(int32_t barHeight, int32_t lineHeight);

// How a line is drawn: new-game and roll lines in palette colour 9, the others in 0; a roll line
// with a colon has its total (the word after the first colon and the blanks after it) on a
// highlight, which spans bytes [TotalStart, TotalEnd) of the line and reaches 2 pixels beyond them.
struct EventsLogLineLook {
    int Color = 0;
    bool Highlight = false;
    size_t TotalStart = 0;
    size_t TotalEnd = 0;
};
EventsLogLineLook LookOfEventsLogLine(std::string_view line);

// "Events Log", or "Events Log (" and the log's file name in lower case and ")" for any log but the
// default "Events Log.txt".
std::string EventsLogCaption(std::string_view logPath);

// Whether the log is the default one, recognised by its file name alone.
bool IsDefaultEventsLog(std::string_view logPath);

// The font size commands: Smaller, Normal, Larger, and the saved size the window opens with.
enum class EventsLogFontCommand { Smaller = 0, Normal = 1, Larger = 2, Saved = 3 };
inline constexpr int32_t EventsLogNormalFontSize = 9;

// The view's font size after the command; a saved size of 0 or less is the normal size.
int32_t EventsLogFontSizeAfter(EventsLogFontCommand command, int32_t size, int32_t savedSize);

// The size entry that carries the check mark for a size: Normal at 9 points, Larger above, Smaller below.
EventsLogFontCommand CheckedEventsLogFontSize(int32_t size);

}  // namespace rv
