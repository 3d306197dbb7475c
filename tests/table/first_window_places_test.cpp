#include "table/first_window_places.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/recording_ports.h"

namespace rv {
namespace {

// The table at its first place on a large screen, 648 × 497 with its frame; its title bar and menu
// bar take the top 50 pixels of the frame, its status strip the foot's 44.
const TableInView TableAtItsFirstPlace{{4, 50, 648, 497}, 50, 44};
const PixelRect ScreenOf1400By1000{0, 0, 1400, 1000};
const PixelRect ScreenOf1024By768{0, 0, 1024, 768};

bool Meets(const PixelRect& a, const PixelRect& b) {
    return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

PixelRect TitleAndMenus(const TableInView& table) {
    return {table.Frame.Left, table.Frame.Top, table.Frame.Width, table.TitleAndMenusHeight};
}

TEST(FirstPlaceBesideTable, StandsBesideTheTableInStepsKeptOnTheScreen) {
    const struct {
        const char* Name;
        TableInView Table;
        int Width, Height;
        PixelRect Screen;
        int Step;
        PixelRect Expected;
    } cases[] = {
        // Right of the table, level with its top, each step 30 pixels further down.
        {"Games Log", TableAtItsFirstPlace, 646, 490, ScreenOf1400By1000, 1, {662, 80, 646, 490}},
        {"Flag Values", TableAtItsFirstPlace, 300, 200, ScreenOf1400By1000, 0, {662, 50, 300, 200}},
        // A step that would take it below the screen's foot ends it there.
        {"tall, far down", TableAtItsFirstPlace, 400, 700, ScreenOf1400By1000, 10, {662, 300, 400, 700}},
        // No room on the right: below the table, each step 30 pixels further right.
        {"below", {{700, 50, 648, 497}, 50, 44}, 300, 200, ScreenOf1400By1000, 2, {760, 557, 300, 200}},
        // No room right or below: left of it.
        {"left", {{700, 500, 648, 497}, 50, 44}, 300, 200, ScreenOf1400By1000, 0, {390, 500, 300, 200}},
        // No room on any side: at the screen's right edge, under the table's menu bar and clear of
        // its status strip.
        {"no room", TableAtItsFirstPlace, 400, 300, ScreenOf1024By768, 0, {624, 110, 400, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const PixelRect frame = FirstPlaceBesideTable(c.Table, c.Width, c.Height, c.Screen, c.Step);
        EXPECT_EQ(frame, c.Expected) << frame.Left << "," << frame.Top << " " << frame.Width << "x"
                                     << frame.Height;
    }
}

// On a small screen every window of the list, however large, leaves the table's title bar and menu
// bar in view and lies on the screen; where the screen leaves room, each step stands lower than the one
// before.
TEST(FirstPlaceBesideTable, OnASmallScreenLeavesTheTitleBarAndMenusInView) {
    for (const auto& [width, height] : {std::pair{646, 490}, std::pair{400, 300}, std::pair{200, 150}}) {
        int lastTop = -1;
        for (int step = 0; step <= 10; ++step) {
            SCOPED_TRACE(std::to_string(step) + ": " + std::to_string(width) + "x" + std::to_string(height));
            const PixelRect frame =
                FirstPlaceBesideTable(TableAtItsFirstPlace, width, height, ScreenOf1024By768, step);
            EXPECT_FALSE(Meets(frame, TitleAndMenus(TableAtItsFirstPlace)));
            EXPECT_GE(frame.Left, 0);
            EXPECT_LE(frame.Right(), ScreenOf1024By768.Right());
            EXPECT_LE(frame.Bottom(), ScreenOf1024By768.Bottom());
            if (height <= 300) {
                EXPECT_GT(frame.Top, lastTop);
            }
            lastTop = frame.Top;
        }
    }
}

// A new game leaves the windows of the Statistics menu and the Dice Roll Files window never placed,
// each with a step of its own in the menu's order; the pad has its first place beside the table, and
// Auto-Play, centred on the table, none.
TEST(FirstPlaceBesideTable, AGamesWindowsAreNeverPlacedUntilShown) {
    testing::TestGame t;
    const WindowPlaces& w = t.Game.State.Windows;
    const struct {
        const WindowPlace* Place;
        int Step;
    } cases[] = {{&w.FlagValuesWindow, 0}, {&w.GamesLogWindow, 1},      {&w.EventsLogWindow, 2},
                 {&w.SummaryWindow, 3},    {&w.BankrollWindow, 4},      {&w.RollTotalsWindow, 5},
                 {&w.RollFreqsWindow, 6},  {&w.BetResultsWindow, 7},    {&w.BetTrendsWindow, 8},
                 {&w.ChipStacksWindow, 9}, {&w.DiceRollFilesWindow, 10}};
    for (const auto& c : cases) {
        EXPECT_TRUE(NeverPlaced(*c.Place)) << c.Step;
        EXPECT_EQ(FirstPlaceStep(w, *c.Place), c.Step);
    }
    EXPECT_FALSE(NeverPlaced(w.RollPadWindow));
    EXPECT_EQ(FirstPlaceStep(w, w.RollPadWindow), -1);
    // Once shown, a window keeps its size, and so is placed.
    WindowPlace shown;
    shown.Height = 7000;
    shown.Width = 9000;
    EXPECT_FALSE(NeverPlaced(shown));
}

}  // namespace
}  // namespace rv
