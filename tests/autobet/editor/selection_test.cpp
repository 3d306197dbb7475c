#include "autobet/editor/selection.h"

#include <gtest/gtest.h>

#include "autobet/editor/editor_test_support.h"

namespace rv {
namespace {

using testing::FocusedView;
using testing::NumberedScript;
using testing::SelectedLines;
using Lines = std::vector<int32_t>;

struct ViewFixture {
    ScriptStore Store = NumberedScript(20);
    ScriptViewState View = FocusedView();
    std::optional<ScriptLine> Pending;

    ViewClickOutcome Click(int32_t line, int32_t shift = 0, int32_t button = LeftButton) {
        return HandleScriptViewClick(Store, View, Pending, button, shift,
                                     (line - View.TopLine) * ScriptRowHeight + 5);
    }
    ViewClickOutcome Key(ViewKey key, int32_t shift = 0) {
        return HandleScriptViewKey(Store, View, Pending, key, shift);
    }
};

TEST(ScriptViewSelection, ClicksSelectByTheirShiftKeys) {
    ViewFixture f;
    // The very first Shift+click has no earlier anchor: it selects nothing, but moves the mark and
    // anchors there.
    f.Click(6, ShiftKey);
    EXPECT_EQ(SelectedLines(f.Store), Lines{});
    EXPECT_EQ(f.Store.InsertionLine, 6);
    EXPECT_EQ(f.View.AnchorLine, 6);

    // Shift+click above the anchor selects up to the line before it; the anchor keeps its mark.
    f.Click(3, ShiftKey);
    EXPECT_EQ(SelectedLines(f.Store), (Lines{3, 4, 5}));
    // The anchor moved to 3, so the next Shift+click extends from there.
    f.Click(8, ShiftKey);
    EXPECT_EQ(SelectedLines(f.Store), (Lines{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(f.View.SelectedCountCaption, "6");
    EXPECT_EQ(f.View.SelectedCountTag, "6");

    // Ctrl toggles one line and keeps the others.
    f.Click(4, CtrlKey);
    f.Click(12, CtrlKey);
    EXPECT_EQ(SelectedLines(f.Store), (Lines{3, 5, 6, 7, 8, 12}));

    // Shift+Ctrl and Alt act as plain clicks.
    for (int32_t shift : {int32_t{ShiftKey | CtrlKey}, int32_t{AltKey}, 0}) {
        f.Click(10, shift);
        EXPECT_EQ(SelectedLines(f.Store), Lines{10}) << shift;
        EXPECT_EQ(f.View.SelectedCountCaption, "1");
    }
}

TEST(ScriptViewSelection, ClicksBelowTheLastLine) {
    ViewFixture f;
    f.Store = NumberedScript(5);
    f.Click(2);
    f.Click(3, CtrlKey);
    // Ctrl keeps the selection; the mark goes to the row after the last line.
    f.Click(9, CtrlKey);
    EXPECT_EQ(SelectedLines(f.Store), (Lines{2, 3}));
    EXPECT_EQ(f.Store.InsertionLine, 6);
    // A plain click there deselects everything.
    f.Click(9);
    EXPECT_EQ(SelectedLines(f.Store), Lines{});
    EXPECT_EQ(f.Store.InsertionLine, 6);
    EXPECT_EQ(f.View.SelectedCountCaption, "0");
    EXPECT_EQ(f.View.AnchorLine, 9);
}

TEST(ScriptViewSelection, TheRightButtonAsksForTheEditMenuAndOnlyRemembersThePress) {
    ViewFixture f;
    f.Click(4);
    EXPECT_EQ(f.Click(7, 0, RightButton), ViewClickOutcome::ShowEditMenu);
    EXPECT_EQ(SelectedLines(f.Store), Lines{4});
    EXPECT_EQ(f.Store.InsertionLine, 4);
    EXPECT_EQ(f.View.AnchorLine, 4);
    EXPECT_EQ(f.View.PressedLine, 7);
}

TEST(ScriptViewSelection, OnlyShownLinesWhoseMarkChangedAreRepainted) {
    ViewFixture f;
    f.Click(3);
    f.View.LinesToRedraw.clear();
    f.View.TopLine = 5;     // lines 5..15 shown
    f.Click(14, ShiftKey);  // from the anchor 3: lines 4..14, of which 5..14 are shown
    EXPECT_EQ(f.View.LinesToRedraw, (Lines{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(SelectedLines(f.Store), (Lines{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(ScriptViewSelection, TheMarkMovesOnlyWhileTheViewHasTheFocus) {
    ViewFixture f;
    f.View.ViewFocused = false;
    f.Click(4);
    EXPECT_EQ(f.Store.InsertionLine, 1);
    ScriptViewGotFocus(f.Store, f.View);
    f.Click(4);
    EXPECT_EQ(f.Store.InsertionLine, 4);
}

TEST(ScriptViewKeys, ArrowsAndPagesMoveTheMarkAndScrollItIntoSight) {
    ViewFixture f;  // 20 lines, a page of 9
    f.Click(2);
    struct Step {
        ViewKey Key;
        int32_t Mark;
        int32_t Top;
    };
    const Step steps[] = {
        {ViewKey::Up, 1, 1},
        {ViewKey::Up, 1, 1},
        {ViewKey::PageDown, 10, 1},
        {ViewKey::Down, 11, 2},
        {ViewKey::PageDown, 20, 11},
        {ViewKey::Down, 21, 12},
        {ViewKey::Down, 21, 12},
        {ViewKey::PageUp, 12, 12},
        {ViewKey::PageUp, 3, 3},
        {ViewKey::PageUp, 1, 1},
        {ViewKey::PageDown, 10, 1},
        {ViewKey::PageDown, 19, 10},
        // Within a page of the end, Page Down goes to the row after the last line.
        {ViewKey::PageDown, 21, 12},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(f.Key(step.Key), ViewClickOutcome::None);
        EXPECT_EQ(f.Store.InsertionLine, step.Mark);
        EXPECT_EQ(f.View.TopLine, step.Top);
    }
    // The mark keys never touch the selection.
    EXPECT_EQ(SelectedLines(f.Store), Lines{2});
}

TEST(ScriptViewKeys, SpaceAndEnterClickTheInsertionLine) {
    ViewFixture f;
    f.Click(3);
    f.Key(ViewKey::Down);
    f.Key(ViewKey::Down);
    // Shift+Space extends the selection to the insertion line.
    f.Key(ViewKey::Space, ShiftKey);
    EXPECT_EQ(SelectedLines(f.Store), (Lines{3, 4, 5}));
    f.Key(ViewKey::Up);
    f.Key(ViewKey::Enter, CtrlKey);
    EXPECT_EQ(SelectedLines(f.Store), (Lines{3, 5}));
    f.Key(ViewKey::Enter);
    EXPECT_EQ(SelectedLines(f.Store), Lines{4});
}

TEST(ScriptViewKeys, AnEmptyScriptKeepsTheMarkOnLineOne) {
    ViewFixture f;
    f.Store = ScriptStore{};
    f.Click(5);
    EXPECT_EQ(f.Store.InsertionLine, 1);
    for (ViewKey key : {ViewKey::Up, ViewKey::Down, ViewKey::PageUp, ViewKey::PageDown}) {
        f.Key(key);
        EXPECT_EQ(f.Store.InsertionLine, 1);
        EXPECT_EQ(f.View.TopLine, 1);
    }
}

TEST(ScriptViewPendingLine, AClickOrSpaceInsertsThePendingLineAndSelectsIt) {
    ViewFixture f;
    f.Click(2);
    f.Click(3, CtrlKey);
    ScriptLine pending;
    pending.Kind = LineKind::Then;
    pending.DisplayText = " then . . .";
    f.Pending = pending;
    // Any button inserts while a line is pending, the right one too.
    EXPECT_EQ(f.Click(5, 0, RightButton), ViewClickOutcome::LineInserted);
    EXPECT_FALSE(f.Pending);
    EXPECT_EQ(f.Store.ScriptLineCount(), 21);
    EXPECT_EQ(f.Store.Line(5).DisplayText, " then . . .");
    EXPECT_EQ(SelectedLines(f.Store), Lines{5});
    EXPECT_EQ(f.Store.InsertionLine, 5);
    EXPECT_EQ(f.View.SelectedCountCaption, "1");
    EXPECT_EQ(f.View.AnchorLine, 5);

    // Space places it at the insertion mark; a click far below the end appends it.
    f.Key(ViewKey::Down);
    f.Pending = pending;
    f.Key(ViewKey::Space, ShiftKey);
    EXPECT_EQ(f.Store.Line(6).DisplayText, " then . . .");
    EXPECT_EQ(SelectedLines(f.Store), Lines{6});
    f.Pending = pending;
    f.View.TopLine = 15;
    f.Click(40);
    EXPECT_EQ(f.Store.ScriptLineCount(), 23);
    EXPECT_EQ(f.Store.Line(23).DisplayText, " then . . .");
    EXPECT_EQ(f.Store.InsertionLine, 23);
}

TEST(ScriptViewGeometry, PagesAndRows) {
    EXPECT_EQ(LargeChange(280), 16);
    EXPECT_EQ(LargeChange(32), 1);
    EXPECT_EQ(LargeChange(40), 1);
    EXPECT_EQ(LargeChange(48), 2);
    ScriptViewState view;
    view.TopLine = 4;
    view.ViewHeight = 170;
    EXPECT_EQ(LastShownLine(view), 14);
    EXPECT_EQ(LineAtY(view, 15.4), 4);
    EXPECT_EQ(LineAtY(view, 15.6), 5);
}

}  // namespace
}  // namespace rv
