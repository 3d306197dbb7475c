/*
 * Checks the printed listing of an Auto-Bet script and the text-file copy of its selected lines.
 * The print tests fill the script store inside a TestGame, call PrintAutoBetScript and then read
 * what the recorder kept: message boxes, document names, page numbers and each text with its
 * position. Positions are in twips, so the expected numbers can be worked out from character
 * widths and line heights. The export test needs no game: it writes the lines of a bare store into
 * a temporary folder and compares raw bytes.
 */
#include "printouts/script_printout.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "autobet/autobet_test_support.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::MakeLine;
using testing::ReadBytes;
using testing::RecordingPorts;
using testing::TemporaryFolder;
using testing::TestGame;

const std::string Rule(43, '_');

// The group test depends on the band: neighbours with equal bands, such as 3 and 3, stay together,
// while a change, such as 3 to 0, brings a rule.
ScriptLine Banded(LineKind kind, std::string text, int32_t band) {
    ScriptLine line = MakeLine(kind, std::move(text));
    line.Band = band;
    return line;
}

// std::tm counts years from 1900 and months from 0, so 125 and 11 mean December 2025. The
// one-digit hour and minute show that the heading pads both to two digits.
void SetClock(TestGame& t) {
    t.Recorder.Now.tm_year = 125;
    t.Recorder.Now.tm_mon = 11;
    t.Recorder.Now.tm_mday = 14;
    t.Recorder.Now.tm_hour = 9;
    t.Recorder.Now.tm_min = 5;
    t.Recorder.Now.tm_sec = 30;
}

// The texts after the heading, each with its left edge.
std::vector<std::pair<double, std::string>> Body(const RecordingPorts& recorder) {
    std::vector<std::pair<double, std::string>> body;
    // Indexes 0 to 4 hold the title, the time, the file caption, the file name and the first text
    // of the listing. A caller that needs that fifth text must put it back itself.
    for (size_t i = 5; i < recorder.Printed.size(); ++i)
        body.emplace_back(recorder.Printed[i].X, recorder.Printed[i].Text);
    return body;
}

TEST(ScriptPrintout, TheHeadingNamesTheScriptAndTheTime) {
    TestGame t;
    SetClock(t);
    t.Game.State.Script.Store.Lines = {Banded(LineKind::DoThis, "Do this . . .", 0)};
    PrintAutoBetScript(t.Game);

    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "Confirm ready to print?");
    EXPECT_EQ(t.Recorder.Documents, std::vector<std::string>{"Rolvenna Auto-Bets"});
    EXPECT_FALSE(t.Recorder.DocumentOpen);
    const auto& printed = t.Recorder.Printed;
    ASSERT_GE(printed.size(), 5u);
    // The recording printer's characters are half the font size wide: the 18-character title in
    // 15 points is 2,700 twips wide on an 11,520-twip page.
    EXPECT_EQ(printed[0].Text, "Rolvenna Auto-Bets");
    EXPECT_EQ(printed[0].Font.Name, "Arial");
    EXPECT_EQ(printed[0].Font.Size, 15);
    EXPECT_EQ(printed[0].X, 4410);
    EXPECT_EQ(printed[0].Y, 0);
    EXPECT_EQ(printed[1].Text, "14-Dec-25, 09:05:30");
    EXPECT_EQ(printed[1].Font.Size, 10);
    // 19 characters of 100 twips make 1,900, and (11,520 - 1,900) / 2 = 4,810.
    EXPECT_EQ(printed[1].X, 4810);
    // A line is 23 twips high per point: 345 for the title and 230 for the 10-point text below it.
    EXPECT_EQ(printed[1].Y, 345);
    // An empty line, the file line, another empty line.
    EXPECT_EQ(printed[2].Text, "Auto-Bet File:  ");
    EXPECT_EQ(printed[2].X, 0);
    // 345 + 230 for the time + 230 for the empty line.
    EXPECT_EQ(printed[2].Y, 805);
    EXPECT_EQ(printed[3].Text, "untitled");
    // The name follows its caption directly: 16 characters, both trailing blanks included, take
    // 1,600 twips.
    EXPECT_EQ(printed[3].X, 1600);
    EXPECT_EQ(printed[3].Y, 805);
    EXPECT_EQ(printed[4].Text, "Do this . . .");
    EXPECT_EQ(printed[4].Y, 1265);
}

TEST(ScriptPrintout, RulesOpenEachNewGroupAndNumbersStandInTheirColumn) {
    struct Case {
        const char* What;
        bool Numbers;
        std::vector<ScriptLine> Lines;
        // Leaves out the opening text when the script starts in band 0 without line numbers; the
        // loop below adds it to the expected list.
        std::vector<std::pair<double, std::string>> Body;
    };
    // In the second case the bands run 3, 3, 0, 4, 1, so a rule stands above each line but
    // "Again". A first line in band 0 gets no rule, a first line in band 3 does.
    const Case cases[] = {
        {"one statement prints no rule",
         false,
         {Banded(LineKind::When, "When . . .", 0), Banded(LineKind::Condition, "  a", 0)},
         {{0, "  a"}}},
        {"a first label has a rule above it; two labels share one",
         false,
         {Banded(LineKind::Label, "Top", 3), Banded(LineKind::Label, "Again", 3),
          Banded(LineKind::DoThis, "Do this . . .", 0), Banded(LineKind::Comment, "'c", 4),
          Banded(LineKind::When, "When . . .", 1)},
         {{0, Rule},
          {0, "Top"},
          {0, "Again"},
          {0, Rule},
          {0, "Do this . . ."},
          {0, Rule},
          {0, "'c"},
          {0, Rule},
          {0, "When . . ."}}},
        {"with line numbers, rules and texts start at the number column",
         true,
         {Banded(LineKind::DoThis, "Do this . . .", 0), Banded(LineKind::Label, "Top", 3)},
         {{0, " 1"}, {400, "Do this . . ."}, {400, Rule}, {0, " 2"}, {400, "Top"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TestGame t;
        t.Game.State.Script.ShowLineNumbersOn = c.Numbers;
        t.Game.State.Script.Store.Lines = c.Lines;
        t.Game.State.Script.Store.AutoBetFileName = "/bets/plan.bet";
        PrintAutoBetScript(t.Game);
        EXPECT_EQ(t.Recorder.Printed.at(3).Text, "/bets/plan.bet");
        // The first line of band 0 was printed as the fifth text, so the body starts there.
        std::vector<std::pair<double, std::string>> body = Body(t.Recorder);
        body.insert(body.begin(), {t.Recorder.Printed.at(4).X, t.Recorder.Printed.at(4).Text});
        std::vector<std::pair<double, std::string>> expected = c.Body;
        if (c.Lines.front().Band == 0 && !c.Numbers)
            expected.insert(expected.begin(), {0, c.Lines.front().DisplayText});
        EXPECT_EQ(body, expected);
    }
}

TEST(ScriptPrintout, LongScriptsRunOntoMorePages) {
    TestGame t;
    // Below the heading (15,120 - 1,265) / 230 leaves room for 60 rows, so 100 lines need a second
    // page but not a third.
    for (int i = 0; i < 100; ++i)
        t.Game.State.Script.Store.Lines.push_back(Banded(LineKind::Comment, "'line", 4));
    PrintAutoBetScript(t.Game);
    EXPECT_EQ(t.Recorder.Pages, 2);
    const auto firstOnPage2 = std::find_if(t.Recorder.Printed.begin(), t.Recorder.Printed.end(),
                                           [](const auto& text) { return text.Page == 2; });
    ASSERT_NE(firstOnPage2, t.Recorder.Printed.end());
    // The heading is not repeated: page 2 starts with script text at the top edge.
    EXPECT_EQ(firstOnPage2->Y, 0);
    EXPECT_EQ(t.Recorder.Printed.back().Page, 2);
    for (const auto& text : t.Recorder.Printed)
        EXPECT_LE(text.Y + 230, 15120);
}

TEST(ScriptPrintout, NothingIsPrintedWhenThePlayerIsNotReady) {
    TestGame t;
    t.Game.State.Script.Store.Lines = {Banded(LineKind::Comment, "'c", 4)};
    // The answer must be queued before the call, because the confirmation box comes up during
    // printing and decides whether a document is started at all.
    t.Recorder.Answer(2);
    PrintAutoBetScript(t.Game);
    EXPECT_TRUE(t.Recorder.Documents.empty());
    EXPECT_TRUE(t.Recorder.Printed.empty());
}

TEST(ScriptTextExport, WritesEachSelectedLineWithOneLineEnd) {
    TemporaryFolder folder;
    ScriptStore store;
    store.Lines = {MakeLine(LineKind::Comment, "'not this"), MakeLine(LineKind::Comment, "'€5 chips"),
                   MakeLine(LineKind::DoThis, "Do this . . .")};
    store.Lines[1].Selected = true;
    store.Lines[2].Selected = true;
    const std::string file = folder.File("lines.txt");
    CopyLinesToTextFile(FileWriteGuard(), store, file);
    // The euro sign must come out as the single byte 0x80, not as its UTF-8 sequence. The literal
    // is split after it because a hex escape would otherwise take in the digit 5 that follows.
    const std::string expected =
        "'\x80"
        "5 chips\r\nDo this . . .\r\n";
    EXPECT_EQ(ReadBytes(file), std::vector<uint8_t>(expected.begin(), expected.end()));

    // With nothing selected the same file is written again, which shows that the old content is
    // replaced by an empty file rather than kept or deleted.
    for (ScriptLine& line : store.Lines)
        line.Selected = false;
    CopyLinesToTextFile(FileWriteGuard(), store, file);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(ReadBytes(file).empty());

    EXPECT_THROW(CopyLinesToTextFile(FileWriteGuard(), store, folder.File("no folder/lines.txt")),
                 TrappedError);
}

}  // namespace
}  // namespace rv
