#include "autobet/editor/line_clipboard.h"

#include <gtest/gtest.h>

#include "autobet/editor/editor_test_support.h"

namespace rv {
namespace {

using testing::DisplayTexts;
using testing::FocusedView;
using testing::NumberedScript;
using testing::StringClipboard;
using Texts = std::vector<std::string>;

struct ClipboardFixture {
    ScriptStore Store = NumberedScript(6);
    ScriptViewState View = FocusedView();
    LineClipboard Clipboard;
    StringClipboard System;

    void Select(std::initializer_list<int32_t> lines) {
        for (int32_t line : lines)
            Store.Line(line).Selected = true;
    }
};

TEST(LineClipboard, CopyHoldsTheSelectedLinesInScriptOrder) {
    ClipboardFixture f;
    f.Store.Line(4).Band = 1;
    f.Select({5, 2, 4});
    CopyLines(f.Store, f.Clipboard, f.System);
    ASSERT_EQ(f.Clipboard.ClipboardLineCount(), 3);
    EXPECT_EQ(f.Clipboard.Lines[0].DisplayText, "line 2");
    EXPECT_EQ(f.Clipboard.Lines[2].DisplayText, "line 5");
    // Paste sets the mark and the band afresh; the clipboard holds neither.
    EXPECT_FALSE(f.Clipboard.Lines[1].Selected);
    EXPECT_EQ(f.Clipboard.Lines[1].Band, 0);
    // Every line, the last too, ends with CR LF on the system clipboard.
    EXPECT_EQ(f.System.Contents, "line 2\r\nline 4\r\nline 5\r\n");
    // Nothing else changes.
    EXPECT_EQ(f.Store.ScriptLineCount(), 6);
    EXPECT_FALSE(f.Store.AutoBetsUnsaved);
}

TEST(LineClipboard, CopyWithNothingSelectedEmptiesTheLineClipboardOnly) {
    ClipboardFixture f;
    f.Select({1});
    CopyLines(f.Store, f.Clipboard, f.System);
    f.Store.Line(1).Selected = false;
    CopyLines(f.Store, f.Clipboard, f.System);
    EXPECT_EQ(f.Clipboard.ClipboardLineCount(), 0);
    EXPECT_EQ(f.System.Contents, "line 1\r\n");
    EXPECT_EQ(f.System.Writes, 1);
}

TEST(LineClipboard, CutRemovesTheLinesAndKeepsTheMarkNumber) {
    ClipboardFixture f;
    f.Store.InsertionLine = 5;
    f.View.PressedLine = 4;
    f.Select({1, 3, 6});
    CutLines(f.Store, f.View, f.Clipboard, f.System);
    EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 2", "line 4", "line 5"}));
    EXPECT_EQ(f.Clipboard.ClipboardLineCount(), 3);
    EXPECT_EQ(f.System.Contents, "line 1\r\nline 3\r\nline 6\r\n");
    // The mark lay past the new end, so it is pulled back to the row after the last line.
    EXPECT_EQ(f.Store.InsertionLine, 4);
    EXPECT_EQ(f.View.CutLinesAbovePressedLine, 2);
    EXPECT_EQ(f.View.SelectedCountCaption, "0");
    EXPECT_TRUE(f.Store.AutoBetsChanged);
    EXPECT_TRUE(f.Store.AutoBetsUnsaved);

    // Lines cut above the mark leave it at its number: it now stands further down the content.
    ClipboardFixture g;
    g.Store.InsertionLine = 4;
    g.Select({1, 2});
    CutLines(g.Store, g.View, g.Clipboard, g.System);
    EXPECT_EQ(g.Store.InsertionLine, 4);
    EXPECT_EQ(g.Store.Line(4).DisplayText, "line 6");
}

TEST(LineClipboard, CutWithNothingSelectedStillMarksTheScriptUnsaved) {
    ClipboardFixture f;
    f.Clipboard.Lines.push_back(f.Store.Line(1));
    CutLines(f.Store, f.View, f.Clipboard, f.System);
    EXPECT_EQ(f.Clipboard.ClipboardLineCount(), 0);
    EXPECT_EQ(f.Store.ScriptLineCount(), 6);
    EXPECT_TRUE(f.Store.AutoBetsUnsaved);
    EXPECT_EQ(f.System.Writes, 0);
}

TEST(LineClipboard, RemovingEveryLine) {
    // Cut: count 0, mark 1, first line 1, scroll maximum 0; the untitled script stays unsaved.
    ClipboardFixture cut;
    cut.View.TopLine = 4;
    cut.Store.InsertionLine = 7;
    cut.Select({1, 2, 3, 4, 5, 6});
    CutLines(cut.Store, cut.View, cut.Clipboard, cut.System);
    EXPECT_EQ(cut.Store.ScriptLineCount(), 0);
    EXPECT_EQ(cut.Store.InsertionLine, 1);
    EXPECT_EQ(cut.View.TopLine, 1);
    EXPECT_EQ(ScrollMaximumAfterCut(cut.Store), 0);
    EXPECT_TRUE(cut.Store.AutoBetsUnsaved);

    // Delete: the same, but the maximum is 1, and an untitled empty script is not unsaved.
    ClipboardFixture del;
    del.View.TopLine = 4;
    del.Select({1, 2, 3, 4, 5, 6});
    DeleteLines(del.Store, del.View);
    EXPECT_EQ(del.Store.ScriptLineCount(), 0);
    EXPECT_EQ(del.Store.InsertionLine, 1);
    EXPECT_EQ(del.View.TopLine, 1);
    EXPECT_EQ(ScrollMaximumAfterDelete(del.Store), 1);
    EXPECT_TRUE(del.Store.AutoBetsChanged);
    EXPECT_FALSE(del.Store.AutoBetsUnsaved);

    // A titled script stays unsaved.
    ClipboardFixture titled;
    titled.Store.AutoBetFileName = "/home/player/press.bet";
    titled.Select({1, 2, 3, 4, 5, 6});
    DeleteLines(titled.Store, titled.View);
    EXPECT_TRUE(titled.Store.AutoBetsUnsaved);
}

TEST(LineClipboard, DeleteTouchesNeitherClipboardNorTheRegisteredNames) {
    ClipboardFixture f;
    f.Store.Line(2).Kind = LineKind::Label;
    f.Store.Line(2).Name = "Again";
    f.Store.Labels = {"Again"};
    f.Store.FlagTable = {{.Name = "Won"}};
    f.Clipboard.Lines.push_back(f.Store.Line(5));
    f.System.Contents = "kept";
    f.Select({2, 3});
    DeleteLines(f.Store, f.View);
    EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 1", "line 4", "line 5", "line 6"}));
    EXPECT_EQ(f.Clipboard.ClipboardLineCount(), 1);
    EXPECT_EQ(f.System.Contents, "kept");
    EXPECT_EQ(f.Store.Labels, Texts{"Again"});
    EXPECT_EQ(f.Store.FlagTable.size(), 1u);
}

}  // namespace
}  // namespace rv
