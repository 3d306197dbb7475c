/*
 * Turns line counts, scroll bar values and line text into what the window draws, keeping no state
 * between calls. Line numbers count from 1 and the functions that return a top line hold it to at
 * least 1, even for an empty log. Up to EventsLogScrollSteps lines the bar's value is the line
 * number itself; beyond that the two differ, so a drag maps the value by proportion while a click
 * moves the top line by the change in value.
 */
#include "logs/events_log_view.h"

#include <algorithm>
#include <cmath>

#include "common/ascii_case.h"
#include "common/file_names.h"

namespace rv {
namespace {

std::string_view WithoutLeadingBlanks(std::string_view line) {
    const size_t start = line.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

std::string LowerLogFileName(std::string_view logPath) {
    std::string path(logPath);
    return LowerAscii(FileNameFromPath(path));
}

}  // namespace

int64_t ClampEventsLogTopLine(int64_t topLine, int64_t lineCount) {
    // The lower bound is applied last, so a line count of 0 still gives 1; std::clamp would be
    // undefined with its upper bound below its lower.
    return std::max<int64_t>(1, std::min(topLine, lineCount));
}

EventsLogScrollBar EventsLogScrollBarFor(int64_t lineCount, int64_t topLine) {
    lineCount = std::max<int64_t>(lineCount, 1);
    topLine = ClampEventsLogTopLine(topLine, lineCount);
    if (lineCount <= EventsLogScrollSteps)
        return {static_cast<int32_t>(lineCount), static_cast<int32_t>(topLine)};
    // Rounded to the nearest step, halves to the even one.
    auto value = static_cast<int32_t>(
        std::nearbyint(static_cast<double>(topLine) / static_cast<double>(lineCount) * EventsLogScrollSteps));
    if (value == 0)
        value = 1;
    if (value == 1 && topLine > 1)
        value = 2;
    if (value == EventsLogScrollSteps && topLine < lineCount)
        value = EventsLogScrollSteps - 1;
    return {EventsLogScrollSteps, value};
}

int64_t EventsLogTopLineAfterChange(int64_t lineCount, int64_t topLine, int32_t value, int32_t lastValue) {
    if (lineCount <= EventsLogScrollSteps)
        return ClampEventsLogTopLine(value, std::max<int64_t>(lineCount, 1));
    return ClampEventsLogTopLine(topLine + value - lastValue, lineCount);
}

int64_t EventsLogTopLineWhileDragging(int64_t lineCount, int32_t value) {
    if (lineCount <= EventsLogScrollSteps)
        return ClampEventsLogTopLine(value, std::max<int64_t>(lineCount, 1));
    if (value <= 1)
        return 1;
    const auto line = static_cast<int64_t>(
        std::nearbyint(static_cast<double>(lineCount) * (static_cast<double>(value) / EventsLogScrollSteps)));
    return ClampEventsLogTopLine(line, lineCount);
}

int64_t EventsLogLastScreenTop(int64_t lineCount, int32_t rows) {
    // 100 lines in 20 rows give 81; a log shorter than the view gives 1.
    return std::max<int64_t>(1, lineCount - std::max(rows, 1) + 1);
}

int64_t EventsLogTopLineScrolledBy(int64_t lineCount, int64_t topLine, int64_t lines) {
    return ClampEventsLogTopLine(ClampEventsLogTopLine(topLine, lineCount) + lines, lineCount);
}

int32_t EventsLogPageStep(int32_t barHeight, int32_t lineHeight) {
    if (lineHeight <= 0)
        return 1;
    const double lines = static_cast<double>(barHeight) / lineHeight;
    // A bar 205 high with lines of 20 holds 10 whole lines and steps by 9.
    return lines > 2 ? static_cast<int32_t>(std::floor(lines)) - 1 : 1;
}

EventsLogLineLook LookOfEventsLogLine(std::string_view line) {
    const std::string_view text = WithoutLeadingBlanks(line);
    if (text.starts_with("New game started"))
        return {.Color = 9};
    if (!text.starts_with("Roll #"))
        return {.Color = 0};
    EventsLogLineLook look{.Color = 9};
    // Searched in the whole line, not the trimmed text, so the offsets count the leading blanks
    // too. "Roll #12: 7" gives the span 10 to 11; with nothing after the colon the span is empty
    // at the line's end.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return look;
    look.Highlight = true;
    size_t start = colon + 1;
    while (start < line.size() && line[start] == ' ')
        ++start;
    size_t end = start;
    while (end < line.size() && line[end] != ' ')
        ++end;
    look.TotalStart = start;
    look.TotalEnd = end;
    return look;
}

std::string EventsLogCaption(std::string_view logPath) {
    const std::string name = LowerLogFileName(logPath);
    return name == "events log.txt" ? std::string("Events Log") : "Events Log (" + name + ")";
}

bool IsDefaultEventsLog(std::string_view logPath) {
    return LowerLogFileName(logPath) == "events log.txt";
}

int32_t EventsLogFontSizeAfter(EventsLogFontCommand command, int32_t size, int32_t savedSize) {
    switch (command) {
        case EventsLogFontCommand::Smaller:
            // Sizes of 2 or less stay as they are, so the result never drops to 0.
            return size > 2 ? size - 2 : size;
        case EventsLogFontCommand::Normal:
            return EventsLogNormalFontSize;
        case EventsLogFontCommand::Larger:
            return size + 2;
        case EventsLogFontCommand::Saved:
            break;
    }
    return savedSize > 0 ? savedSize : EventsLogNormalFontSize;
}

EventsLogFontCommand CheckedEventsLogFontSize(int32_t size) {
    if (size == EventsLogNormalFontSize)
        return EventsLogFontCommand::Normal;
    return size > EventsLogNormalFontSize ? EventsLogFontCommand::Larger : EventsLogFontCommand::Smaller;
}

}  // namespace rv
