/*
 * Prints bankroll graphs to a recorder and checks the texts, lines, documents and notices it kept.
 * Play builds a history of known points, a print call adds one graph to the open page, and the
 * session counts the graphs on that page. A full or finished page is sent and the count goes back
 * to 0. Records build up within a test, so counts cover all its prints unless the test clears
 * them.
 */
#include "printouts/bankroll_graph_print.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/recording_ports.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

struct GraphPrinting : ::testing::Test {
    testing::TestGame T;
    testing::RecordingPorts& R = T.Recorder;
    GameState& State = T.Game.State;
    BankrollGraphSession& Session = T.Game.Session.BankrollGraph;

    // Restarts the history, so repeated calls don't add up, and keeps the roll count, the bankroll
    // and the history in step. The bankroll cycles between 980 and 1019: roll 1 gives 1000 + 1 -
    // 20 = 981, roll 39 gives 1019 and roll 40 drops to 980.
    void Play(int32_t rolls) {
        ResetBankrollHistory(State.Bankroll, 1000_m);
        for (int32_t roll = 1; roll <= rolls; ++roll) {
            const Money bankroll = Money::Whole(1000 + (roll % 40) - 20);
            State.Counters.RollCount[0] = roll;
            State.Bets.BetAmount.Set(bet::Bankroll, bankroll);
            AppendBankrollPoint(State.Bankroll, T.Game.Bookkeeping.BankrollAverage, bankroll, roll, false);
        }
    }
    size_t CountTexts(const std::string& text) const {
        return static_cast<size_t>(std::count_if(R.Printed.begin(), R.Printed.end(),
                                                 [&](const auto& printed) { return printed.Text == text; }));
    }
    // Passes over `skip` matches and gives the next, or null when there are too few. The text is
    // compared first, so other texts don't use up the skip.
    const testing::RecordingPorts::PrintedText* Find(const std::string& text, size_t skip = 0) const {
        for (const auto& printed : R.Printed) {
            if (printed.Text == text && skip-- == 0)
                return &printed;
        }
        return nullptr;
    }
};

TEST_F(GraphPrinting, AnEmptyGraphPrintsItsHeadingFrameAndScaleOnly) {
    ResetBankrollHistory(State.Bankroll, 1000_m);
    // The graph spans 300 dollars from its top, so the scale runs from 1,150 down to 850: seven
    // lines, 50 apart.
    State.Bankroll.GraphTop = 1150_m;
    PrintBankrollGraph(T.Game);
    ASSERT_EQ(R.Documents.size(), 1u);
    EXPECT_EQ(R.Documents[0], "Bankroll Graph");
    EXPECT_TRUE(R.DocumentOpen);  // the page stays open for the next graph
    for (const char* text : {"Rolvenna", "Game file:  untitled", "High:  ", "1,000", "ROLLS", "1", "525",
                             "1,150", "850", "B", "A", "N", "K", "R", "O", "L"})
        EXPECT_NE(Find(text), nullptr) << text;
    // Four box edges and seven scale lines with the grid on; no band and no bankroll line.
    EXPECT_EQ(R.Lines.size(), 11u);
    EXPECT_EQ(R.WaitNotices, (std::vector<std::string>{"Preparing output for printer."}));
    EXPECT_EQ(R.WaitNoticesClosed, 1);
    EXPECT_EQ(Session.GraphsOnPage, 1);
}

// The simulated hours keep at least one decimal: two hours print as "2.0".
TEST_F(GraphPrinting, TheRollsLineGivesTheSimulatedHoursWithOneToFourDecimals) {
    State.Settings.RollsPerHour = 120_m;
    // 240 / 120 is a whole 2 and still shows a decimal; 1 / 120 = 0.00833 is cut to four decimals,
    // with no leading zero.
    const std::pair<int32_t, const char*> cases[] = {{240, "240 rolls @ 120 rolls/hr = 2.0 sim hrs"},
                                                     {1, "1 rolls @ 120 rolls/hr = .0083 sim hrs"},
                                                     {180, "180 rolls @ 120 rolls/hr = 1.5 sim hrs"}};
    for (const auto& [rolls, line] : cases) {
        Play(rolls);
        R.Printed.clear();
        PrintBankrollGraph(T.Game);
        EXPECT_NE(Find(line), nullptr) << line;
    }
}

TEST_F(GraphPrinting, GraphsShareAPageUntilItIsFull) {
    Play(525);
    for (int graph = 0; graph < 4; ++graph)
        PrintBankrollGraph(T.Game);
    // (15120 - 660) \ 4700 = 3 graphs a page: the fourth starts a second document.
    EXPECT_EQ(Session.GraphsPerPage, 3);
    ASSERT_EQ(R.Documents.size(), 2u);
    EXPECT_EQ(R.DocumentsEnded, 1);
    EXPECT_EQ(Session.GraphsOnPage, 1);
    // The first three graphs each gave a "Preparing" notice, so the fourth notice is the full page
    // being sent.
    EXPECT_EQ(R.WaitNotices[3], "Sending output to printer.\r\rStandby . . .");
    // The title only heads a page; each graph's heading starts below the one before.
    EXPECT_EQ(CountTexts("Rolvenna"), 2u);
    const auto* second = Find("Game file:  untitled", 1);
    const auto* third = Find("Game file:  untitled", 2);
    ASSERT_TRUE(second && third);
    EXPECT_EQ(second->Document, 1u);
    EXPECT_GT(third->Y - second->Y, 3100);
    EXPECT_LT(third->Y, R.PageHeightTwips);
    EXPECT_EQ(Session.GraphLastPrintedRoll, 525);
}

TEST_F(GraphPrinting, APageTooShortForOneGraphStillTakesOne) {
    R.PageHeightTwips = 3000;
    Play(10);
    PrintBankrollGraph(T.Game);
    EXPECT_EQ(Session.GraphsPerPage, 1);
    EXPECT_EQ(R.DocumentsEnded, 1);
    EXPECT_EQ(Session.GraphsOnPage, 0);
}

TEST_F(GraphPrinting, StripedBandsAtEvenPointsAndTheBankrollLineInEveryStyle) {
    Play(10);
    State.Bankroll.GraphAverageOn = false;
    State.Bets.InvestedBankroll = 1000_m;
    for (int32_t style : {0, 1, 2}) {
        R.Lines.clear();
        State.Bankroll.GraphStyle = style;
        PrintBankrollGraph(T.Game);
        const auto band =
            std::count_if(R.Lines.begin(), R.Lines.end(), [](const auto& l) { return l.Width == 7; });
        const auto line =
            std::count_if(R.Lines.begin(), R.Lines.end(), [](const auto& l) { return l.Width == 12; });
        // The line widths tell the bands from the bankroll line. Of ten points, style 1 draws
        // bands at 2, 4, 6, 8 and 10 only; the bankroll line has one piece for each point.
        EXPECT_EQ(band, style == 1 ? 5 : 10) << style;
        EXPECT_EQ(line, 10) << style;
    }
}

TEST_F(GraphPrinting, ReferenceLinesPastTheLastPointHaveNoMarkerNorBankrollDifference) {
    // Columns count from 0, so column 174 is roll 175 and column 349 is roll 350, past the 200
    // points. The roll difference, 350 - 175 = 175, needs no points, but a bankroll difference
    // needs one under both lines.
    Play(200);
    State.Bankroll.GraphRefLinesOn = true;
    PrintBankrollGraph(T.Game);  // line 1 at column 174 stands on a point, line 2 at 349 does not
    EXPECT_NE(Find("175"), nullptr);
    EXPECT_NE(Find("350"), nullptr);
    EXPECT_NE(Find("Rolls:  175    "), nullptr);
    EXPECT_EQ(CountTexts("Reference line differences:  "), 1u);
    for (const auto& printed : R.Printed)
        EXPECT_EQ(printed.Text.rfind("Bankroll:  ", 0), std::string::npos);
    const auto dotted = std::count_if(R.Lines.begin(), R.Lines.end(), [](const auto& l) { return l.Dotted; });
    EXPECT_EQ(dotted, 3);  // line 1's marker and both vertical lines
}

TEST_F(GraphPrinting, FinishingAskForTheLastGraphAndThePage) {
    Play(30);
    FinishGraphPrinting(T.Game);  // auto-print off: nothing is asked
    EXPECT_TRUE(R.MessageBoxes.empty());

    State.Bankroll.GraphAutoPrintOn = true;
    PrintBankrollGraph(T.Game);
    State.Counters.RollCount[0] = 31;  // a roll since
    // Answers are used in the order the questions come, so both are queued before the call.
    R.Answer(2);                       // No to the last graph
    R.Answer(2);                       // No to finishing the page
    FinishGraphPrinting(T.Game);
    ASSERT_EQ(R.MessageBoxes.size(), 2u);
    EXPECT_EQ(R.MessageBoxes[0].Text, "Would you like to print the last graph now?");
    EXPECT_EQ(R.MessageBoxes[0].Title, "Bankroll Graph Auto-Print Active");
    EXPECT_EQ(R.MessageBoxes[0].Flags, 5126);
    EXPECT_EQ(
        R.MessageBoxes[1].Text,
        "3 graphs will fit on a page.\rSo far you've sent 1 to the current page.\r\rWould you like to finish "
        "printing now?");
    EXPECT_EQ(R.MessageBoxes[1].Flags, 9222);
    EXPECT_TRUE(R.DocumentOpen);

    // Two refusals left the new roll unprinted and the page open, so this call asks both questions
    // again and the last graph joins the first.
    R.Answer(1);  // Yes: the last graph
    R.Answer(1);  // Yes: send the page
    FinishGraphPrinting(T.Game);
    EXPECT_EQ(CountTexts("Game file:  untitled"), 2u);
    EXPECT_FALSE(R.DocumentOpen);
    EXPECT_EQ(Session.GraphsOnPage, 0);
    EXPECT_EQ(R.WaitNotices.back(), "Sending output to printer.");
}

TEST_F(GraphPrinting, APageEndedByAnotherPrintoutStartsAfresh) {
    Play(30);
    PrintBankrollGraph(T.Game);
    // Another document takes the printer while the graph's page is still open. The next graph must
    // not count on that page: it opens a third document, with a new title and a count of 1.
    R.Ports().Printer.BeginDocument("Summary");
    R.Ports().Printer.EndDocument();
    PrintBankrollGraph(T.Game);
    EXPECT_EQ(R.Documents.size(), 3u);
    EXPECT_EQ(CountTexts("Rolvenna"), 2u);
    EXPECT_EQ(Session.GraphsOnPage, 1);
}

TEST_F(GraphPrinting, ClosingPrintsOnAPendingPageOnlyWithAutoPrint) {
    Play(30);
    PrintBankrollGraph(T.Game);
    EndGraphPrintingAtClose(T.Game);
    EXPECT_EQ(CountTexts("Game file:  untitled"), 1u);
    EXPECT_FALSE(R.DocumentOpen);

    State.Bankroll.GraphAutoPrintOn = true;
    PrintBankrollGraph(T.Game);
    EndGraphPrintingAtClose(T.Game);
    // One graph from before, one just printed and one added by closing, though no roll was played
    // since.
    EXPECT_EQ(CountTexts("Game file:  untitled"), 3u);
    EXPECT_FALSE(R.DocumentOpen);
}

}  // namespace
}  // namespace rv
