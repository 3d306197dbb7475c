/*
 * Checks the figuring behind the events log window through plain function calls, with no window,
 * file or game set up. The scroll bar tests go both ways: a top line becomes the bar's value, and
 * a click or a dragged thumb becomes a top line again, with 30,000 lines as the border between one
 * step per line and a proportional bar. The other tests check page steps, line colours, captions
 * and font sizes. They share no state, so their order does not matter.
 */
#include "logs/events_log_view.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

TEST(EventsLogScrollBar, DirectUpTo30000LinesProportionalBeyond) {
    struct Case {
        int64_t Lines;
        int64_t Top;
        // Expected as the line count, cut off at 30,000, and then the bar's value.
        EventsLogScrollBar Bar;
    };
    const Case cases[] = {
        {1, 1, {1, 1}},
        {30000, 1, {30000, 1}},
        {30000, 29999, {30000, 29999}},
        {30000, 30000, {30000, 30000}},
        {30001, 1, {30000, 1}},
        {30001, 30001, {30000, 30000}},
        // The rounded share is 30000 but the top line is not the last.
        {30001, 30000, {30000, 29999}},
        {100000, 1, {30000, 1}},
        // 0.6 rounds to 1, which only the first line may show.
        {100000, 2, {30000, 2}},
        {100000, 50000, {30000, 15000}},
        {100000, 99999, {30000, 29999}},
        {100000, 100000, {30000, 30000}},
        {600000, 300005, {30000, 15000}},
        // Halves go to the even step: 937.5 and 2812.5.
        {32768, 1024, {30000, 938}},
        {32768, 3072, {30000, 2812}},
        // A top line beyond the log shows the last line.
        {100, 250, {100, 100}},
        {100000, 0, {30000, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventsLogScrollBarFor(c.Lines, c.Top), c.Bar) << c.Lines << " lines, top " << c.Top;
}

TEST(EventsLogScrollBar, ArrowAndPageStepsMoveWholeLinesOnLongLogs) {
    // Up to 30,000 lines the bar's value is the top line.
    EXPECT_EQ(EventsLogTopLineAfterChange(30000, 500, 501, 500), 501);
    EXPECT_EQ(EventsLogTopLineAfterChange(30000, 500, 17, 500), 17);
    // Beyond, an arrow click moves one line and a page click the page step, although the thumb
    // moves by one step of 30,000 for several lines.
    const int64_t lines = 100000;
    int64_t top = 50000;
    EventsLogScrollBar bar = EventsLogScrollBarFor(lines, top);
    // Beyond 30,000 lines only the difference of the two values counts: 50000 + (15001 - 15000) is
    // 50001. Turning value 15001 back into a line would give 50003 and skip two lines.
    top = EventsLogTopLineAfterChange(lines, top, bar.Value + 1, bar.Value);
    EXPECT_EQ(top, 50001);
    bar = EventsLogScrollBarFor(lines, top);
    EXPECT_EQ(bar.Value, 15000);
    top = EventsLogTopLineAfterChange(lines, top, bar.Value + 24, bar.Value);
    EXPECT_EQ(top, 50025);
    top = EventsLogTopLineAfterChange(lines, top, bar.Value - 1, bar.Value);
    EXPECT_EQ(top, 50024);
    // Kept within the log at both ends.
    EXPECT_EQ(EventsLogTopLineAfterChange(lines, 99999, 30000, 29999), 100000);
    EXPECT_EQ(EventsLogTopLineAfterChange(lines, 100000, 30000, 29999), 100000);
    EXPECT_EQ(EventsLogTopLineAfterChange(lines, 1, 1, 2), 1);
}

TEST(EventsLogScrollBar, DraggingTheThumbGoesToItsShareOfTheLog) {
    EXPECT_EQ(EventsLogTopLineWhileDragging(30000, 1234), 1234);
    EXPECT_EQ(EventsLogTopLineWhileDragging(100000, 1), 1);
    EXPECT_EQ(EventsLogTopLineWhileDragging(100000, 2), 7);  // 6.67
    EXPECT_EQ(EventsLogTopLineWhileDragging(100000, 15000), 50000);
    EXPECT_EQ(EventsLogTopLineWhileDragging(100000, 30000), 100000);
    EXPECT_EQ(EventsLogTopLineWhileDragging(10000000, 30000), 10000000);
}

TEST(EventsLogScrollBar, ThePlayerScrollsUntilTheLastLineIsAtTheTop) {
    // 100 - 20 + 1 is 81. A log shorter than the screen, or an empty one, gives 1.
    EXPECT_EQ(EventsLogLastScreenTop(100, 20), 81);
    EXPECT_EQ(EventsLogLastScreenTop(10, 20), 1);
    EXPECT_EQ(EventsLogLastScreenTop(0, 20), 1);
    struct Case {
        int64_t Top;
        int64_t Lines;
        int64_t After;
    };
    // The limit is the last line, not the 81 of the last full screen, so 81 goes on to 82. A top
    // line beyond the log is brought back to its end before the step: 400 by -1 gives 99, not 100.
    const Case cases[] = {{50, 1, 51},  {50, -1, 49},  {80, 19, 99},  {81, 1, 82},  {3, -19, 1},
                          {99, 1, 100}, {100, 1, 100}, {95, 30, 100}, {400, -1, 99}};
    for (const Case& c : cases)
        EXPECT_EQ(EventsLogTopLineScrolledBy(100, c.Top, c.Lines), c.After) << c.Top << " by " << c.Lines;
    EXPECT_EQ(EventsLogTopLineScrolledBy(10, 1, 5), 6);
}

TEST(EventsLogScrollBar, APageStepKeepsOneLineOfThePreviousScreen) {
    // The whole lines that fit, less one, but at least 1. A line height of 0 gives 1 too, without
    // a division by it.
    EXPECT_EQ(EventsLogPageStep(376, 15), 24);  // 25.07 lines
    EXPECT_EQ(EventsLogPageStep(45, 15), 2);    // exactly 3 lines
    EXPECT_EQ(EventsLogPageStep(30, 15), 1);
    EXPECT_EQ(EventsLogPageStep(100, 0), 1);
}

TEST(EventsLogLineLook, RollAndNewGameLinesAreBlueAndTheTotalHighlighted) {
    struct Case {
        std::string_view Line;
        int Color;
        bool Highlight;
        size_t Start;
        size_t End;
    };
    // Start and End count from the beginning of the line, blanks included, and End is one past the
    // total: the 7 of roll 12 stands at 12. With nothing after the colon the range is empty, 10 to
    // 10.
    const Case cases[] = {
        {" New game started", 9, false, 0, 0},
        {"New game started again", 9, false, 0, 0},
        {"      $10 bet on Pass Line", 0, false, 0, 0},
        {" Roll #12:  7 (3.4) from RNG #1", 9, true, 12, 13},
        {"Roll #3: 11 (5.6)", 9, true, 9, 11},
        // A roll line without a colon has no highlight; a total that ends the line reaches its end.
        {" Roll #12 without colon", 9, false, 0, 0},
        {" Roll #12:  10", 9, true, 12, 14},
        {" Roll #12:", 9, true, 10, 10},
        // Only "Roll #" after the blanks makes a roll line.
        {" Rolling on", 0, false, 0, 0},
        {" roll #1:  7", 0, false, 0, 0},
        {"", 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const EventsLogLineLook look = LookOfEventsLogLine(c.Line);
        EXPECT_EQ(look.Color, c.Color) << c.Line;
        EXPECT_EQ(look.Highlight, c.Highlight) << c.Line;
        // The offsets are compared for highlighted lines only; the zeros in the other rows check
        // nothing.
        if (c.Highlight) {
            EXPECT_EQ(look.TotalStart, c.Start) << c.Line;
            EXPECT_EQ(look.TotalEnd, c.End) << c.Line;
        }
    }
}

TEST(EventsLogCaption, TheDefaultLogIsKnownByItsNameAlone) {
    EXPECT_EQ(EventsLogCaption("/home/p/Rolvenna/Events Log.txt"), "Events Log");
    EXPECT_EQ(EventsLogCaption("/elsewhere/EVENTS LOG.TXT  "), "Events Log");
    // Either kind of slash ends the folder part, and a name that is shown is in lower case.
    EXPECT_EQ(EventsLogCaption("C:\\logs\\Strategy Run.txt"), "Events Log (strategy run.txt)");
    EXPECT_EQ(EventsLogCaption("/logs/My&Log.TXT"), "Events Log (my&log.txt)");
    EXPECT_TRUE(IsDefaultEventsLog("/x/events log.txt"));
    EXPECT_FALSE(IsDefaultEventsLog("/x/events log.txt.bak"));
}

TEST(EventsLogFont, SizeCommandsAndTheirCheckMarks) {
    using enum EventsLogFontCommand;
    // A step is 2. Smaller leaves the size alone where the step would reach 0 or less, so 2 stays
    // 2.
    EXPECT_EQ(EventsLogFontSizeAfter(Smaller, 9, 9), 7);
    EXPECT_EQ(EventsLogFontSizeAfter(Smaller, 2, 9), 2);
    EXPECT_EQ(EventsLogFontSizeAfter(Smaller, 1, 9), 1);
    EXPECT_EQ(EventsLogFontSizeAfter(Larger, 9, 9), 11);
    EXPECT_EQ(EventsLogFontSizeAfter(Larger, 71, 9), 73);
    EXPECT_EQ(EventsLogFontSizeAfter(Normal, 15, 9), 9);
    EXPECT_EQ(EventsLogFontSizeAfter(Saved, 15, 12), 12);
    // A saved size of 0 or less is no size, and the normal 9 takes its place.
    EXPECT_EQ(EventsLogFontSizeAfter(Saved, 15, 0), 9);
    EXPECT_EQ(EventsLogFontSizeAfter(Saved, 15, -4), 9);
    EXPECT_EQ(CheckedEventsLogFontSize(9), Normal);
    EXPECT_EQ(CheckedEventsLogFontSize(11), Larger);
    EXPECT_EQ(CheckedEventsLogFontSize(7), Smaller);
}

}  // namespace
}  // namespace rv
