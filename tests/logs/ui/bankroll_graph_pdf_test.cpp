/*
 * Prints bankroll graphs through the Qt printer port and checks the text and page count of the
 * resulting PDF. Both tests fill the bankroll history point by point with the roll counter in
 * step, then call PrintBankrollGraph once for each graph, so that several graphs can share a page.
 * The document has to be ended, by EndGraphPrintingAtClose or FinishGraphPrinting, before the PDF
 * is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/game.h"
#include "platform/qt/qt_printer.h"
#include "printouts/bankroll_graph_print.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_printing_game.h"
#include "support/ui/pdf_text.h"
#include "support/ui/wait_until.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// Two graphs on one page of the real printer port: without a printer the page becomes a PDF whose
// text reads back as printed, the title once at the top.
TEST(BankrollGraphPdf, TwoGraphsShareAPage) {
    testing::PdfPrintingGame printing("bankroll-pdf");
    QtPrinter& printer = printing.Printer;
    Game& game = printing.Game;
    GameState& state = game.State;
    ResetBankrollHistory(state.Bankroll, 1000_m);
    state.Bankroll.GraphTop = 1150_m;
    state.Bankroll.GraphRefLinesOn = true;
    for (int32_t roll = 1; roll <= 400; ++roll) {
        // A sawtooth from 900 to 1098: roll 1 gives 1000 + 2 - 100 = 902, roll 99 gives 1098, and
        // roll 100 drops back to 900. It stays between the 850 and 1,150 expected in the printed
        // text.
        const Money bankroll = Money::Whole(1000 + (roll % 100) * 2 - 100);
        state.Counters.RollCount[0] = roll;
        state.Bets.BetAmount.Set(bet::Bankroll, bankroll);
        state.Bankroll.HighBankroll = std::max(state.Bankroll.HighBankroll, bankroll);
        state.Bankroll.LowBankroll = std::min(state.Bankroll.LowBankroll, bankroll);
        AppendBankrollPoint(state.Bankroll, game.Bookkeeping.BankrollAverage, bankroll, roll, false);
    }
    BuildMovingAverageSeries(state.Bankroll, 400, state.Bets.BetAmount[bet::Bankroll]);
    PrintBankrollGraph(game);
    state.Bankroll.GraphStyle = 2;
    PrintBankrollGraph(game);
    EndGraphPrintingAtClose(game);

    const std::string pdf = printer.DocumentDestination();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = testing::PdfText(pdf, "bankroll_graph.pdf");
    for (const char* expected :
         {"Rolvenna", "Game file:", "untitled", "High:", "Current:", "Low:", "400 rolls @ 120", "ROLLS",
          "1,150", "850", "Reference line differences:", "Rolls:", "175"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The first and last occurrence are the same only when the title appears once; the loop above
    // has already checked that it is there.
    EXPECT_EQ(text.find("Rolvenna"), text.rfind("Rolvenna"));
    size_t headings = 0;
    for (size_t at = text.find("Game file:"); at != std::string::npos; at = text.find("Game file:", at + 1))
        ++headings;
    EXPECT_EQ(headings, 2u);
}

// An auto-printing Hyper-Drive run without a printer: its pages go into one PDF, a page after the
// other, and the player is told of it once, when the run's printing is finished.
TEST(BankrollGraphPdf, TheGraphsOfAnAutoPrintRunMakeOnePdf) {
    testing::PdfPrintingGame printing("bankroll-pdf-run");
    Game& game = printing.Game;
    GameState& state = game.State;
    ResetBankrollHistory(state.Bankroll, 1000_m);
    state.Bankroll.GraphAutoPrintOn = true;
    // Fills the graph to its full width of GraphPoints before anything is printed.
    for (int32_t roll = 1; roll <= GraphPoints; ++roll) {
        state.Counters.RollCount[0] = roll;
        AppendBankrollPoint(state.Bankroll, game.Bookkeeping.BankrollAverage, Money::Whole(1000 + roll % 50),
                            roll, false);
    }
    state.Roll.HyperDriveOn = true;
    constexpr int Graphs = 7;
    for (int graph = 0; graph < Graphs; ++graph)
        PrintBankrollGraph(game);
    const int perPage = game.Session.BankrollGraph.GraphsPerPage;
    // The run must overflow one page, or the test would not show that later pages join the same
    // PDF.
    ASSERT_LT(perPage, Graphs);
    state.Roll.HyperDriveOn = false;
    // The question about an unfinished page is expected only when the last page is partly filled.
    // With 3 graphs to a page, 7 % 3 = 1 leaves one graph on it, so a Yes is queued.
    if (Graphs % perPage != 0)
        printing.Recorder.Answer(1);  // Yes: finish the page begun
    FinishGraphPrinting(game);
    EXPECT_FALSE(printing.Printer.HasOpenDocument());

    std::vector<std::filesystem::path> pdfs;
    for (const auto& entry : std::filesystem::directory_iterator(printing.Folder.Path()))
        if (entry.path().extension() == ".pdf")
            pdfs.push_back(entry.path());
    ASSERT_EQ(pdfs.size(), 1u);
    std::vector<std::string> saved;
    // Picks the notice out by its title, since the recorder also holds the question about
    // finishing the page.
    for (const MessageBoxRequest& box : printing.Recorder.MessageBoxes)
        if (box.Title == "Printout Saved")
            saved.push_back(box.Text);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(saved[0].find(pdfs[0].string()), std::string::npos) << saved[0];

    const std::string text = testing::PdfText(pdfs[0].string(), "bankroll_graph_run.pdf");
    const auto count = [&text](const std::string& what) {
        size_t found = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++found;
        return found;
    };
    // Division rounded up, so a partly filled page counts: 7 graphs at 3 to a page give (7 + 2) /
    // 3 = 3 pages.
    const int pages = (Graphs + perPage - 1) / perPage;
    EXPECT_EQ(testing::PdfPageCount(pdfs[0].string()), pages);
    EXPECT_EQ(count("Rolvenna"), static_cast<size_t>(pages));  // a title a page
    EXPECT_EQ(count("Game file:"), static_cast<size_t>(Graphs));
}

}  // namespace
}  // namespace rv
