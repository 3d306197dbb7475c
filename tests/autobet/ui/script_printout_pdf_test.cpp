/*
 * Prints a four-line script through PrintAutoBetScript to a real QtPrinter and reads the resulting
 * PDF back as text. The recorder's answer must be queued before printing starts, and the
 * destination is asked for only afterwards, once the document has been written.
 */
#include <gtest/gtest.h>

#include "autobet/autobet_test_support.h"
#include "platform/qt/qt_printer.h"
#include "printouts/script_printout.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_printing_game.h"
#include "support/ui/pdf_text.h"
#include "support/ui/wait_until.h"

namespace rv {
namespace {

// The script printout on the real printer port: without a printer it becomes a PDF whose text
// reads back as printed.
TEST(ScriptPrintoutPdf, PrintsTheScriptIntoAPdf) {
    testing::PdfPrintingGame printing("script-pdf");
    testing::RecordingPorts& recorder = printing.Recorder;
    QtPrinter& printer = printing.Printer;
    Game& game = printing.Game;
    game.State.Script.Store.Lines = {testing::MakeLine(LineKind::When, "When . . ."),
                                     testing::MakeLine(LineKind::Condition, "    Point is established on 6"),
                                     testing::MakeLine(LineKind::Then, "then . . ."),
                                     testing::MakeLine(LineKind::Action, "    Bet $12 on Place 6")};
    recorder.Answer(1);  // ready to print
    PrintAutoBetScript(game);

    const std::string pdf = printer.DocumentDestination();
    // An ASSERT, because reading text out of a file that does not exist would tell nothing.
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = testing::PdfText(pdf, "script_printout.pdf");
    // The search is for substrings, so the indent of the condition and action lines is left out.
    // "untitled" is expected because the test gives the script no name.
    for (const char* expected :
         {"Rolvenna Auto-Bets", "untitled", "When . . .", "Point is established on 6", "Bet $12 on Place 6"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace rv
