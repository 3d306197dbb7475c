#include "autobet/editor/find.h"

#include <gtest/gtest.h>

#include "autobet/editor/editor_test_support.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::FocusedView;
using testing::NumberedScript;
using testing::SelectedLines;
using testing::TestGame;

struct FindFixture {
    TestGame T;
    ScriptViewState View = FocusedView();
    FindState Find;

    FindFixture() {
        Store() = NumberedScript(12);
        Store().Line(2).DisplayText = "          Bet $ 10 on Place 6";
        Store().Line(9).DisplayText = "          Press PLACE 8";
    }
    ScriptStore& Store() { return T.Game.State.Script.Store; }
    std::optional<int32_t> Next() { return FindNextInView(T.Game, View, Find); }
    std::optional<int32_t> Previous() { return FindPreviousInView(T.Game, View, Find); }
    size_t Messages() const { return T.Recorder.MessageBoxes.size(); }
};

TEST(ScriptViewFind, NextAndPreviousWrapAroundTheHits) {
    FindFixture f;
    f.Store().Line(4).Selected = true;
    // An answer in capitals finds lines in any case, and is kept in lower case.
    ASSERT_TRUE(AcceptFindAnswer(f.Find, "PlAcE"));
    EXPECT_EQ(f.Find.FindText, "place");
    for (int32_t expected : {2, 9, 2, 9}) {
        EXPECT_EQ(f.Next(), expected);
        EXPECT_EQ(f.View.TopLine, expected);
        EXPECT_EQ(f.Store().InsertionLine, expected);
    }
    // From the hit on line 9 back to 2, and from 2 round to 9.
    EXPECT_EQ(f.Previous(), 2);
    EXPECT_EQ(f.Previous(), 9);
    EXPECT_EQ(f.Messages(), 0u);
    EXPECT_EQ(SelectedLines(f.Store()), std::vector<int32_t>{4});
}

TEST(ScriptViewFind, ASingleMatchIsFoundAgain) {
    FindFixture f;
    f.Store().Line(5).DisplayText = "Only here";
    AcceptFindAnswer(f.Find, "only");
    f.Find.FindLine = 8;
    EXPECT_EQ(f.Next(), 5);
    EXPECT_EQ(f.Next(), 5);
    EXPECT_EQ(f.Previous(), 5);
    EXPECT_EQ(f.View.TopLine, 5);
}

TEST(ScriptViewFind, CancellingThePromptChangesNothing) {
    FindFixture f;
    AcceptFindAnswer(f.Find, "place");
    f.Next();
    const FindState before = f.Find;
    EXPECT_FALSE(AcceptFindAnswer(f.Find, ""));
    EXPECT_EQ(f.Find, before);
}

TEST(ScriptViewFind, NoHitTellsTextNotFoundAndKeepsWhereTheSearchEnded) {
    FindFixture f;
    f.View.TopLine = 3;
    AcceptFindAnswer(f.Find, "hardways");
    EXPECT_EQ(f.Next(), std::nullopt);
    ASSERT_EQ(f.Messages(), 1u);
    const MessageBoxRequest& box = f.T.Recorder.MessageBoxes[0];
    EXPECT_EQ(box.Text, "Text not found.");
    EXPECT_EQ(box.Title, "Search Results");
    EXPECT_EQ(box.HelpId, 620);
    EXPECT_EQ(box.Flags, 1);
    EXPECT_EQ(f.View.TopLine, 3);
    EXPECT_EQ(f.Find.FindLine, 12);

    // An empty script says so at once.
    f.Store() = ScriptStore{};
    EXPECT_EQ(f.Previous(), std::nullopt);
    EXPECT_EQ(f.Messages(), 2u);
}

TEST(ScriptViewFind, PreviousBeforeAnyFindStopsOnTheLastLine) {
    FindFixture f;
    EXPECT_EQ(f.Previous(), 12);
    EXPECT_EQ(f.View.TopLine, 12);
    // A hit found while another control has the focus scrolls but leaves the mark alone.
    f.View.ViewFocused = false;
    AcceptFindAnswer(f.Find, "place 6");
    EXPECT_EQ(f.Previous(), 2);
    EXPECT_EQ(f.View.TopLine, 2);
    EXPECT_EQ(f.Store().InsertionLine, 12);
    // After lines were removed, Find Previous starts again from the new end.
    f.Find.FindLine = 40;
    f.Store().Line(12).DisplayText = "place 6 again";
    EXPECT_EQ(f.Previous(), 12);
}

TEST(TextBoxFind, FindsTheFirstOccurrenceIgnoringCase) {
    EXPECT_EQ(FindInText("Bankroll and BANK", "bank"), 0u);
    EXPECT_EQ(FindInText("Pass Line", "line"), 5u);
    EXPECT_EQ(FindInText("Pass Line", "come"), std::nullopt);
}

TEST(ScriptViewSelectAll, SelectsEveryLineAndShowsTheCount) {
    FindFixture f;
    f.Store().Line(3).Selected = true;
    f.View.SelectedCountTag = "1";
    SelectAllLines(f.Store(), f.View);
    EXPECT_EQ(SelectedLines(f.Store()).size(), 12u);
    EXPECT_EQ(f.View.SelectedCountCaption, "12");
    EXPECT_EQ(f.View.SelectedCountTag, "1");
    // Only shown lines whose mark changed are repainted (lines 1..11 are shown, 3 was selected).
    EXPECT_EQ(f.View.LinesToRedraw, (std::vector<int32_t>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
}

}  // namespace
}  // namespace rv
