/*
 * Drives the printing of an events log against recording ports, which keep message boxes,
 * documents and each piece of text with its page, position, font and colour. The fixture points
 * the game at a log in a temporary folder; a test fills that log, queues the answers to the
 * questions it expects, calls PrintEventsLog and then inspects what was recorded. Answers must be
 * queued before the call, because the questions are asked during it.
 */
#include "printouts/events_log_printout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/events_log_file.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv::testing {
namespace {

class EventsLogPrintoutTest : public ::testing::Test {
protected:
    // Declared before the game, so the folder is destroyed after it.
    TempFolder folder{"events-log-printout"};
    TestGame t;
    Game& game = t.Game;
    RecordingPorts& recorder = t.Recorder;

    void SetUp() override {
        game.Paths.DataFolder = folder.Path();
        game.State.EventsLog.EventsLogFilePath = (folder / "Events Log.txt").string();
        // tm_mon counts from 0 and tm_year from 1900, so 11 and 125 give the "14-Dec-25" expected
        // in the heading.
        recorder.Now = {.tm_sec = 5, .tm_min = 4, .tm_hour = 13, .tm_mday = 14, .tm_mon = 11, .tm_year = 125};
    }
    std::vector<RecordingPorts::PrintedText> PrintedFrom(size_t first) const {
        return {recorder.Printed.begin() + static_cast<std::ptrdiff_t>(first), recorder.Printed.end()};
    }
};

TEST_F(EventsLogPrintoutTest, PrintsTheWholeLogWithRollAndNewGameLinesInBlue) {
    const std::vector<std::string> lines = {" New game started", "      Beginning bankroll: $1000",
                                            "      $10 bet on Pass Line", " Roll #1:  7 (3.4) from RNG #1",
                                            "      Pass (natural)"};
    for (const std::string& line : lines)
        AppendEventsLog(game, line);
    recorder.Answer(1);  // ready to print
    PrintEventsLog(game);

    ASSERT_EQ(recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(recorder.MessageBoxes[0].Text, "Confirm ready to print?");
    EXPECT_EQ(recorder.Documents, std::vector<std::string>{"Rolvenna Events Log"});
    EXPECT_FALSE(recorder.DocumentOpen);
    const auto& printed = recorder.Printed;
    // The heading accounts for four pieces: title, time, label and path. Log line i is therefore
    // printed[4 + i].
    ASSERT_EQ(printed.size(), 4 + lines.size());
    EXPECT_EQ(printed[0].Text, "Rolvenna Events Log");
    EXPECT_EQ(printed[0].Font.Size, 15);
    // The title's 19 characters at 150 each take 2850 of the 11520 width, so it starts at 4335.
    EXPECT_EQ(printed[0].X, (11520 - 19 * 150) / 2);  // centred on its own width
    EXPECT_EQ(printed[1].Text, "14-Dec-25, 13:04:05");
    EXPECT_EQ(printed[2].Text, "Events Log File:  ");
    EXPECT_EQ(printed[3].Text, game.State.EventsLog.EventsLogFilePath);
    EXPECT_EQ(printed[3].Y, printed[2].Y);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = printed[4 + i];
        EXPECT_EQ(line.Text, lines[i]);
        EXPECT_EQ(line.X, 0);
        EXPECT_EQ(line.Font.Size, 10);
        EXPECT_EQ(line.Color, i == 0 || i == 3 ? 9 : 0) << line.Text;
        // The first log line is left out because the piece before it is the path in the heading,
        // not a log line.
        if (i > 0) {
            EXPECT_EQ(line.Y, printed[3 + i].Y + 230);
        }
    }
}

TEST_F(EventsLogPrintoutTest, PagesFollowOneAnotherWithoutHeadings) {
    for (int i = 1; i <= 200; ++i)
        AppendEventsLog(game, " Roll #" + std::to_string(i) + ":  7 (3.4)");
    PrintEventsLog(game);
    // 230 twips a line on pages of 15,120: 65 lines a page.
    EXPECT_EQ(recorder.Pages, 4);
    EXPECT_EQ(recorder.Printed.back().Text, " Roll #200:  7 (3.4)");
    EXPECT_EQ(recorder.Printed.back().Page, 4);
    int headings = 0;
    for (const auto& text : recorder.Printed)
        headings += text.Text == "Rolvenna Events Log";
    EXPECT_EQ(headings, 1);
}

TEST_F(EventsLogPrintoutTest, AnEmptyOrMissingLogHasNothingToPrint) {
    // The missing log must come first, since the second pass creates the empty file.
    for (bool exists : {false, true}) {
        if (exists)
            std::ofstream(game.State.EventsLog.EventsLogFilePath, std::ios::binary).flush();
        recorder.MessageBoxes.clear();
        PrintEventsLog(game);
        ASSERT_EQ(recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(recorder.MessageBoxes[0].Text, "There are no logged events to print.");
        EXPECT_EQ(recorder.MessageBoxes[0].Title, "Print Events Log");
        EXPECT_EQ(recorder.MessageBoxes[0].HelpId, 210);
        EXPECT_EQ(recorder.MessageBoxes[0].Flags, 513);
        EXPECT_TRUE(recorder.Documents.empty());
    }
}

TEST_F(EventsLogPrintoutTest, NoAnswerToTheConfirmationPrintsNothing) {
    AppendEventsLog(game, "line");
    recorder.Answer(2);  // No
    PrintEventsLog(game);
    EXPECT_TRUE(recorder.Documents.empty());
}

TEST_F(EventsLogPrintoutTest, ALongPrintoutTellsItsPagesFirstAndMayBeDeclined) {
    // 65 lines a page, 60 under the heading of the first: 1,000 lines take 16 pages.
    for (int i = 1; i <= 1000; ++i)
        AppendEventsLog(game, " Roll #" + std::to_string(i) + ":  7 (3.4)");
    recorder.Answer(2);  // No
    PrintEventsLog(game);
    // Declining the page count ends the printout before the ready-to-print question, so there is
    // one box only.
    ASSERT_EQ(recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(recorder.MessageBoxes[0].Text,
              "The Events Log holds 1,000 lines, which take about 16 printed pages.\r\rDo you want to print "
              "them all?");
    EXPECT_EQ(recorder.MessageBoxes[0].Title, "Print Events Log");
    EXPECT_TRUE(recorder.Documents.empty());

    recorder.Answer(1);  // Yes
    recorder.Answer(1);  // ready to print
    PrintEventsLog(game);
    // The boxes add up over both calls: one from the declined printout and two from this one.
    EXPECT_EQ(recorder.MessageBoxes.size(), 3u);
    EXPECT_EQ(recorder.Pages, 16);
    EXPECT_EQ(recorder.Printed.back().Text, " Roll #1000:  7 (3.4)");

    // The count follows the pages as they fill, at every length.
    for (const int64_t lines : {1, 60, 61, 125, 126, 1000})
        EXPECT_EQ(EventsLogPageCount(lines, 15120, 345, 230), lines <= 60 ? 1 : 1 + (lines - 60 + 64) / 65);
}

}  // namespace
}  // namespace rv::testing
