/*
 * Prints an Events Log through the Qt printer port and reads the PDF back as text. The test fixes
 * the clock, appends a log long enough for several pages, queues the player's answer and prints.
 * It then looks for the heading and first entries on page one, and for the final roll without the
 * heading on the last page.
 */
#include <gtest/gtest.h>

#include "game/events_log_file.h"
#include "platform/qt/qt_printer.h"
#include "printouts/events_log_printout.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_printing_game.h"
#include "support/ui/pdf_text.h"

namespace rv {
namespace {

// The Events Log printout on the real printer port: without a printer it becomes a PDF whose text
// reads back as printed, page after page.
TEST(EventsLogPrintoutPdf, PrintsTheWholeLogIntoAPdf) {
    testing::PdfPrintingGame printing("events-log-pdf", true);
    const testing::TempFolder& folder = printing.Folder;
    testing::RecordingPorts& recorder = printing.Recorder;
    QtPrinter& printer = printing.Printer;
    Game& game = printing.Game;
    game.State.EventsLog.EventsLogFilePath = (folder / "Events Log.txt").string();
    // Months in tm count from 0 and years from 1900, so 11 and 125 give the "14-Dec-25" expected
    // below.
    recorder.Now = {.tm_sec = 5, .tm_min = 4, .tm_hour = 13, .tm_mday = 14, .tm_mon = 11, .tm_year = 125};
    AppendEventsLog(game, " New game started");
    AppendEventsLog(game, "      Beginning bankroll: $1000");
    // Two lines a roll plus the two above make 302 log lines, enough for the four pages required
    // below.
    for (int roll = 1; roll <= 150; ++roll) {
        AppendEventsLog(game, "      $10 bet on Pass Line");
        AppendEventsLog(game, " Roll #" + std::to_string(roll) + ":  7 (3.4) from RNG #1");
    }
    recorder.Answer(1);  // ready to print
    PrintEventsLog(game);

    const std::string pdf = printer.DocumentDestination();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const int pages = testing::PdfPageCount(pdf);
    EXPECT_GE(pages, 4);
    // Runs of blanks are collapsed before comparing: the log has two blanks after "Roll #1:", the
    // expected text one.
    const std::string first =
        testing::CollapsedBlanks(testing::PdfText(pdf, "events_log_printout.pdf", {.First = 1, .Last = 1}));
    for (const char* expected :
         {"Rolvenna Events Log", "14-Dec-25, 13:04:05", "Events Log File: ", "Events Log.txt",
          "New game started", "Beginning bankroll: $1000", "Roll #1: 7 (3.4) from RNG #1"})
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    // Later pages carry only lines of the log.
    const std::string last =
        testing::CollapsedBlanks(testing::PdfText(pdf, {}, {.First = pages, .Last = pages}));
    EXPECT_NE(last.find("Roll #150: 7 (3.4) from RNG #1"), std::string::npos) << last;
    EXPECT_EQ(last.find("Rolvenna Events Log"), std::string::npos);
}

}  // namespace
}  // namespace rv
