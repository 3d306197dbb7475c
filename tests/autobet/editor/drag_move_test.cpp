/*
 * Checks dragging of script lines with the mouse: when a press turns into a drag, how the view
 * scrolls during it, where a drop puts the lines, and which points lie over the trash can. The
 * store holds the lines and their selection, and the view state holds the top line and the pressed
 * line, which link the press, the drag and the drop. A drag needs both a pressed line and that
 * line's selection, so the tests set these first. A drop that moves lines also fills the line
 * clipboard and the system clipboard.
 */
#include "autobet/editor/drag_move.h"

#include <gtest/gtest.h>

#include "autobet/editor/editor_test_support.h"

namespace rv {
namespace {

using testing::DisplayTexts;
using testing::FocusedView;
using testing::NumberedScript;
using testing::SelectedLines;
using Lines = std::vector<int32_t>;
using Texts = std::vector<std::string>;

constexpr int32_t ViewWidth = 400;
constexpr int32_t Strip = 17;

// The middle of a line's row, in view pixels.
double RowY(const ScriptViewState& view, int32_t line) {
    // The top line's middle is at 8, and each line further down adds one row height. Line numbers
    // past the end of the script work too and give a point in the empty space below.
    return (line - view.TopLine) * ScriptRowHeight + 8;
}

TEST(LineDrag, StartsOnceThePointerLeavesASelectedPressedLine) {
    ScriptStore store = NumberedScript(5);
    store.Line(3).Selected = true;
    ScriptViewState view = FocusedView();
    view.PressedLine = 3;
    const double onLine = RowY(view, 3);
    struct Case {
        const char* Name;
        int32_t Button;
        double X, Y;
        bool Starts;
    };
    // Leaving sideways counts as well, although the pointer is still level with the pressed row:
    // 0.5 is off the left edge, and 400 - 17 + 1 = 384 is already in the strip.
    const Case cases[] = {
        {"still on the pressed line", LeftButton, 100, onLine, false},
        {"onto the next line", LeftButton, 100, RowY(view, 4), true},
        {"the right button too", RightButton, 100, RowY(view, 2), true},
        {"no button", NoButton, 100, RowY(view, 4), false},
        {"the middle button", MiddleButton, 100, RowY(view, 4), false},
        {"off the left edge", LeftButton, 0.5, onLine, true},
        {"into the strip at the right edge", LeftButton, ViewWidth - Strip + 1, onLine, true},
        {"above the view", LeftButton, 100, -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartsLineDrag(store, view, c.Button, c.X, c.Y, ViewWidth, Strip), c.Starts) << c.Name;

    // Only a selected line of the script can be dragged, and only after a press.
    store.Line(3).Selected = false;  // as a Ctrl+click just left it
    EXPECT_FALSE(StartsLineDrag(store, view, LeftButton, 100, RowY(view, 4), ViewWidth, Strip));
    view.PressedLine = 6;  // the empty row after the last line
    EXPECT_FALSE(StartsLineDrag(store, view, LeftButton, 100, RowY(view, 4), ViewWidth, Strip));
    view.PressedLine = 0;
    EXPECT_FALSE(StartsLineDrag(store, view, LeftButton, 100, RowY(view, 4), ViewWidth, Strip));
}

TEST(LineDrag, ScrollsALineAStepWhileThePointerIsAboveOrBelowTheView) {
    const ScriptStore store = NumberedScript(30);
    ScriptViewState view = FocusedView();  // 160 pixels high
    struct Case {
        int32_t Top;
        double PointerY;
        int32_t NewTop;
    };
    // The step is one line however far out the pointer is: 161 and 200 both add 1. The top line
    // stays between 1 and the last line, 30, and a pointer inside the view, at 80, changes
    // nothing.
    const Case cases[] = {
        {5, -3, 4}, {1, -3, 1}, {5, 80, 5}, {5, 161, 6}, {29, 200, 30}, {30, 200, 30},
    };
    for (const Case& c : cases) {
        view.TopLine = c.Top;
        EXPECT_EQ(AutoScrollTopLine(store, view, c.PointerY), c.NewTop) << c.Top << " " << c.PointerY;
    }
}

struct DropFixture {
    ScriptStore Store = NumberedScript(6);
    ScriptViewState View = FocusedView();
    LineClipboard Clipboard;
    testing::StringClipboard System;

    // Presses on `pressed` with `selected` as the selection (the count as a click leaves it).
    DropFixture(Lines selected, int32_t pressed) {
        for (int32_t line : selected)
            Store.Line(line).Selected = true;
        // The loop sets the marks directly on the lines, so the count has to be taken after it.
        RecountSelectedLines(Store, View);
        View.PressedLine = pressed;
    }
    bool DropOn(int32_t line) { return DropLinesOnView(Store, View, Clipboard, System, RowY(View, line)); }
};

TEST(LineDrag, ADropOnTheViewMovesTheSelectedLinesThere) {
    {
        DropFixture f({2}, 2);  // a single line dropped on its own row stays
        EXPECT_FALSE(f.DropOn(2));
        EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 1", "line 2", "line 3", "line 4", "line 5", "line 6"}));
        // A drop that moves nothing must not touch what is on the system clipboard.
        EXPECT_EQ(f.System.Writes, 0);
    }
    {
        DropFixture f({2}, 2);  // one line moved down lands before the line dropped on
        EXPECT_TRUE(f.DropOn(5));
        EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 1", "line 3", "line 4", "line 2", "line 5", "line 6"}));
        EXPECT_EQ(SelectedLines(f.Store), Lines{4});
        EXPECT_EQ(f.Store.InsertionLine, 4);
        EXPECT_EQ(f.View.AnchorLine, 4);
        // The pressed line becomes the row that was dropped on, by its number before the move, and
        // not the new place of the moved line.
        EXPECT_EQ(f.View.PressedLine, 5);
        EXPECT_EQ(f.System.Contents, "line 2\r\n");
        EXPECT_EQ(f.Clipboard.ClipboardLineCount(), 1);
    }
    {
        DropFixture f({2, 5}, 5);  // two lines dropped on the pressed row gather there
        EXPECT_TRUE(f.DropOn(5));
        EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 1", "line 3", "line 4", "line 2", "line 5", "line 6"}));
        EXPECT_EQ(SelectedLines(f.Store), (Lines{4, 5}));
    }
    {
        DropFixture f({1, 3}, 3);  // dropped below the last line: to the end
        EXPECT_TRUE(f.DropOn(9));
        EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 2", "line 4", "line 5", "line 6", "line 1", "line 3"}));
        EXPECT_EQ(SelectedLines(f.Store), (Lines{5, 6}));
        EXPECT_TRUE(f.Store.AutoBetsUnsaved);
    }
    {
        // No line above the target is taken out here, so the target's number does not shift and
        // the lines land exactly at 1 and 2.
        DropFixture f({4, 5}, 4);  // moved up
        EXPECT_TRUE(f.DropOn(1));
        EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 4", "line 5", "line 1", "line 2", "line 3", "line 6"}));
        EXPECT_EQ(SelectedLines(f.Store), (Lines{1, 2}));
    }
}

TEST(LineDrag, TheTrashCanTakesItsOwnRectangle) {
    struct Case {
        int32_t X, Y;
        bool Over;
    };
    // The rectangle covers x from 16 to 42 and y from 168 to 199, edges included. The first two
    // points are opposite corners, and the other four lie one pixel outside each side.
    const Case cases[] = {{16, 168, true},  {42, 199, true},  {15, 180, false},
                          {43, 180, false}, {30, 167, false}, {30, 200, false}};
    for (const Case& c : cases)
        EXPECT_EQ(OverTrashCan(c.X, c.Y), c.Over) << c.X << "," << c.Y;
}

}  // namespace
}  // namespace rv
