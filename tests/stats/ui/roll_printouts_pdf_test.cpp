/*
 * Checks the roll totals and roll frequencies printouts by searching the text of the PDFs they
 * produce. The fixture plays a seeded run of rolls and supplies the answer to the print prompt
 * before each test body starts. A test then picks its view through the window settings, prints,
 * and looks for headings, counts and percentages.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/roll_dice.h"
#include "dice/seed_rng.h"
#include "game/game.h"
#include "platform/qt/qt_printer.h"
#include "printouts/roll_frequencies_printout.h"
#include "printouts/roll_totals_printout.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_printing_game.h"
#include "support/ui/pdf_text.h"
#include "support/ui/wait_until.h"

namespace rv {
namespace {

// Both printouts on the real printer port: without a printer each becomes a PDF whose text reads
// back as printed.
struct RollPrintoutsPdf : ::testing::Test {
    RollPrintoutsPdf() {
        game.State.Settings.NoticeFlags = 0;
        game.State.Settings.RngChoice = RngKind::Rng4Ran2;
        SeedGenerator(game.State.Dice, game.State.Settings, 77);
        // Four digits make the number format visible: the totals printout groups the count as
        // "1,234", the frequencies printout gives "1234".
        for (int roll = 0; roll < 1234; ++roll)
            RollDice(game);
        recorder.Answer(1);  // ready to print
    }
    // Call this after printing, since it asks the printer where the document went.
    std::string PrintedText(const std::string& keptAs) {
        const std::string pdf = printer.DocumentDestination();
        return testing::PdfText(pdf, keptAs);
    }

    // Declared first because the references below bind to its members during construction.
    testing::PdfPrintingGame printing{"roll-printouts-pdf"};
    testing::RecordingPorts& recorder = printing.Recorder;
    QtPrinter& printer = printing.Printer;
    Game& game = printing.Game;
};

TEST_F(RollPrintoutsPdf, RollTotals) {
    // Display 1 lists the 21 distinguishable combinations; 5-6 can fall two ways, so 2/36 gives
    // the expected 5.56.
    game.State.WindowSettings.RollTotalsDisplay = 1;
    PrintRollTotals(game);
    const std::string text = PrintedText("roll_totals.pdf");
    for (const char* expected :
         {"Rolvenna Roll Totals", "untitled", "1-1", "5-6", "6-6", "Probable %", "# of times", "since last",
          "appeared", "PERCENT", "Total rolls", "1,234", "5.56"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST_F(RollPrintoutsPdf, RollFrequencies) {
    // Choice 33 is Any 7: six of 36 combinations, hence 16.67.
    game.State.WindowSettings.RollFreqsChoice = 33;
    PrintRollFrequencies(game, false);
    const std::string text = PrintedText("roll_frequencies.pdf");
    for (const char* expected :
         {"Rolvenna Roll Frequencies", "Roll Frequencies for Any 7", "Total game rolls:", "1234",
          "True probable %:", "16.67", "Average # of rolls to achieve:", "200+"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace rv
