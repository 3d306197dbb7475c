#include <gtest/gtest.h>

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
    EXPECT_EQ(text.find("Rolvenna"), text.rfind("Rolvenna"));
    size_t headings = 0;
    for (size_t at = text.find("Game file:"); at != std::string::npos; at = text.find("Game file:", at + 1))
        ++headings;
    EXPECT_EQ(headings, 2u);
}

}  // namespace
}  // namespace rv
