/*
 * Runs the printouts from one shared table and checks what the player is told as each ends.
 * RunPrintCommand sets up a fresh game with a recorder for a printer, primes a Yes, runs the
 * command and copies out the boxes that asked nothing, the depth of the busy pointer and the
 * number of texts printed. A printout saved as a file gives one notice, one on a printer gives
 * none, and one that cannot begin or finish gives one error box. The last test leaves a page of
 * graphs open and starts another printout after it.
 */
#include "game/print_job.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autobet/chip_stacks.h"
#include "autobet/flag_values.h"
#include "autobet/hot_key_list.h"
#include "config/configure_checks.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "logs/games_log_statistics.h"
#include "logs/games_log_test_support.h"
#include "printouts/bankroll_graph_print.h"
#include "printouts/bet_trends_printout.h"
#include "printouts/events_log_printout.h"
#include "printouts/games_log_printouts.h"
#include "printouts/payoff_printout.h"
#include "printouts/probability_printout.h"
#include "printouts/roll_frequencies_printout.h"
#include "printouts/roll_totals_printout.h"
#include "printouts/script_printout.h"
#include "printouts/summary_printout.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::RecordingPorts;
using testing::TestGame;
constexpr int PrintJobYes = 1;
constexpr std::string_view PrintingFailureText = "An error has occurred which prevents printing.";

struct PrintCommandCase {
    const char* Name;
    std::function<void(Game&)> Run;
};

// Every printout the core makes on its own, each after the player's PrintJobYes to the question before it.
const std::vector<PrintCommandCase>& CorePrintCommands() {
    // Built once and handed out by reference. The entries keep no state between runs: what a
    // printout needs is set up in the game passed in.
    static const std::vector<PrintCommandCase> commands = {
        {"Summary", [](Game& game) { PrintSummary(game, FigureSummary(game.State, game.Session.Errors)); }},
        {"Roll Totals", [](Game& game) { PrintRollTotals(game); }},
        {"Roll Frequencies", [](Game& game) { PrintRollFrequencies(game, false); }},
        {"Bet Trends", [](Game& game) { PrintBetTrends(game); }},
        {"Payoffs", [](Game& game) { PrintPayoffsOrAdvantage(game, TabPayoffs); }},
        {"Probabilities", [](Game& game) { PrintProbabilities(game, ""); }},
        {"Auto-Bet script", [](Game& game) { PrintAutoBetScript(game); }},
        {"Flag Values", [](Game& game) { PrintFlagValues(game); }},
        {"Hot-Keys", [](Game& game) { PrintHotKeys(game); }},
        {"Chip-Stacks", [](Game& game) { PrintChipStacks(game); }},
        // Print Now, then PrintJobYes to finishing the page.
        {"Bankroll Graph", [](Game& game) { PrintBankrollGraphNow(game); }},
        {"Events Log",
         [](Game& game) {
             // The folder lasts just for this call, so the log is written and printed before it
             // goes out of scope. The appended line gives the printout something to show.
             const testing::TempFolder folder("print-job-events-log");
             game.State.EventsLog.EventsLogFilePath = (folder / "Events Log.txt").string();
             AppendEventsLog(game, " New game started");
             PrintEventsLog(game);
         }},
        {"Games Log histogram",
         [](Game& game) {
             const testing::TempFolder folder("print-job-games-log");
             testing::WriteGamesLog(folder / "strategy.glg", testing::GamesOfValues({1_m, 2_m, 3_m}));
             game.State.GamesLog.GamesLogFilePath = (folder / "strategy.glg").string();
             GamesBandBoxes boxes;
             const std::optional<GamesStatistics> figures = UpdateGamesPlayed(game, {}, boxes);
             // A failed ASSERT_TRUE leaves this lambda alone, not the test that called it, which
             // then goes on with nothing printed.
             ASSERT_TRUE(figures);
             GamesLogShown shown;
             // A pointer to the local figures, so they have to stay in place until the print call
             // returns.
             shown.Figures = &*figures;
             PrintGamesHistogram(game, shown);
         }},
    };
    return commands;
}

enum class PrintJobPrinterCase { Printer, NoPrinter, CannotBegin, CannotFinish };

// What a printout showed after the player's answers: the boxes that ask nothing, how deep the busy
// pointer was while each was up and when the printout was done, and what was printed.
struct PrintJobRun {
    std::vector<MessageBoxRequest> Boxes;
    std::vector<int> BusyDepthAtBox;
    int BusyDepthAfter = 0;
    int PrintedWithoutBusyPointer = 0;
    size_t TextsPrinted = 0;
};

PrintJobRun RunPrintCommand(const PrintCommandCase& command, PrintJobPrinterCase printer) {
    TestGame t;
    RecordingPorts& recorder = t.Recorder;
    // An empty PdfFile means the pages went to a printer, a path that they went to a file. The two
    // failing cases keep the path as well, so they also show that no saved notice comes with a
    // failure.
    recorder.PdfFile = printer == PrintJobPrinterCase::Printer ? "" : "/data/Rolvenna Printout.pdf";
    recorder.PrinterFails = printer == PrintJobPrinterCase::CannotBegin;
    recorder.EndFails = printer == PrintJobPrinterCase::CannotFinish;
    PrintJobRun run;
    // The recorder calls this while a box is up and already stored, so back() is the box on the
    // screen. Questions are passed over, which leaves notices and errors. The depth has to be read
    // here, as the one taken after the run cannot tell what it was during the box.
    recorder.WhileDialogUp = [&] {
        if (!(recorder.MessageBoxes.back().Flags & MsgQuestion)) {
            run.Boxes.push_back(recorder.MessageBoxes.back());
            run.BusyDepthAtBox.push_back(recorder.BusyPointerDepth);
        }
    };
    recorder.Answer(PrintJobYes);
    command.Run(t.Game);
    // Copied out because the recorder goes with the local game when this function returns.
    run.BusyDepthAfter = recorder.BusyPointerDepth;
    run.PrintedWithoutBusyPointer = recorder.PrintedWithoutBusyPointer;
    run.TextsPrinted = recorder.Printed.size();
    return run;
}

TEST(PrintJob, APrintoutSavedAsAFileTellsWhereItWentOnceThePointerIsBack) {
    for (const PrintCommandCase& command : CorePrintCommands()) {
        SCOPED_TRACE(command.Name);
        const PrintJobRun run = RunPrintCommand(command, PrintJobPrinterCase::NoPrinter);
        EXPECT_GT(run.TextsPrinted, 0u);
        EXPECT_EQ(run.PrintedWithoutBusyPointer, 0);  // the pages were built under the busy pointer
        EXPECT_EQ(run.BusyDepthAfter, 0);
        EXPECT_EQ(run.Boxes.size(), 1u);
        // Keeps the reads of Boxes[0] below in range, and goes on with the next printout where an
        // ASSERT would end the test.
        if (run.Boxes.size() != 1)
            continue;
        EXPECT_EQ(
            run.Boxes[0].Text,
            "There is no printer, so the printout was saved as a PDF file:\r\r/data/Rolvenna Printout.pdf");
        EXPECT_EQ(run.Boxes[0].Title, "Printout Saved");
        EXPECT_EQ(run.Boxes[0].Flags, MsgOk | MsgInformation);
        // One box, with a depth of 0 while it was up: the busy pointer was put back before the
        // player was told.
        EXPECT_EQ(run.BusyDepthAtBox, std::vector<int>{0});
    }
}

TEST(PrintJob, APrintoutOnAPrinterTellsNothingMore) {
    for (const PrintCommandCase& command : CorePrintCommands()) {
        SCOPED_TRACE(command.Name);
        const PrintJobRun run = RunPrintCommand(command, PrintJobPrinterCase::Printer);
        EXPECT_GT(run.TextsPrinted, 0u);
        // The question before the printout does not count here, since a run keeps just the boxes
        // that ask nothing.
        EXPECT_TRUE(run.Boxes.empty());
        EXPECT_EQ(run.BusyDepthAfter, 0);
    }
}

TEST(PrintJob, APrintoutThatCannotBeginOrBeFinishedIsToldAsAFailure) {
    for (const PrintJobPrinterCase printer :
         {PrintJobPrinterCase::CannotBegin, PrintJobPrinterCase::CannotFinish}) {
        for (const PrintCommandCase& command : CorePrintCommands()) {
            SCOPED_TRACE(std::string(command.Name) +
                         (printer == PrintJobPrinterCase::CannotBegin ? " cannot begin" : " cannot finish"));
            const PrintJobRun run = RunPrintCommand(command, printer);
            EXPECT_EQ(run.Boxes.size(), 1u);
            if (run.Boxes.size() != 1)
                continue;
            EXPECT_EQ(run.Boxes[0].Text, PrintingFailureText);
            EXPECT_EQ(run.Boxes[0].Title, "Error");
            EXPECT_EQ(run.Boxes[0].Flags, MsgOk | MsgStop);
            EXPECT_EQ(run.BusyDepthAtBox, std::vector<int>{0});
            EXPECT_EQ(run.BusyDepthAfter, 0);
        }
    }
}

// A page of graphs kept open for more is finished, and told, before another printout begins.
TEST(PrintJob, APendingPageOfGraphsIsToldBeforeTheNextPrintout) {
    TestGame t;
    RecordingPorts& recorder = t.Recorder;
    recorder.PdfFile = "/data/Bankroll Graph.pdf";
    // This leaves its document open and shows no box. The two asserts make sure of that state,
    // since the rest of the test is about closing it.
    PrintBankrollGraph(t.Game);
    ASSERT_TRUE(recorder.DocumentOpen);
    ASSERT_TRUE(recorder.MessageBoxes.empty());
    recorder.Answer(PrintJobYes);
    PrintRollTotals(t.Game);
    // An ASSERT, because the next check reads the second box. That box tells of the graph page,
    // and the order of Documents shows that the Roll Totals came after it.
    ASSERT_EQ(recorder.MessageBoxes.size(), 3u);
    EXPECT_EQ(recorder.MessageBoxes[1].Text,
              "There is no printer, so the printout was saved as a PDF file:\r\r/data/Bankroll Graph.pdf");
    EXPECT_EQ(recorder.Documents, (std::vector<std::string>{"Bankroll Graph", "Rolvenna Roll Totals"}));
}

}  // namespace
}  // namespace rv
