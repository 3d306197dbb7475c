#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/file_write_guard.h"
#include "game/events_log_file.h"
#include "logs/ui/frmEventsLog.h"
#include "printouts/events_log_printout.h"
#include "support/ui/pdf_text.h"
#include "support/ui/progress_box_watch.h"
#include "support/ui/recorded_program.h"

namespace rv {
namespace {

// A log of roll lines with its index, long enough that its printout is asked about and shows its progress.
constexpr int64_t LogLines = 3000;

void WriteLog(const std::filesystem::path& folder) {
    const std::filesystem::path log = folder / "Events Log.txt";
    {
        std::ofstream file(log, std::ios::binary);
        for (int64_t line = 1; line <= LogLines; ++line)
            file << " Roll #" << line << ":  7 (3.4) from RNG #1\r\n";
    }
    BuildEventsLogRef(FileWriteGuard(), log, folder / "Events Log.ref");
}

// Prints the log from the Events Log window as the player does, agreeing to the page count and to
// being ready, and presses Esc in the progress box as soon as it shows. Its failed checks end the test
// that calls it through ASSERT_NO_FATAL_FAILURE, which then reads no message the printout never showed.
void PrintAndPressEscape(testing::RecordedProgram& program, const std::filesystem::path& folder) {
    program.State.EventsLog.EventsLogFilePath = (folder / "Events Log.txt").string();
    auto* window = dynamic_cast<frmEventsLog*>(program.Table.Windows().Show(SavedWindow::EventsLog));
    ASSERT_NE(window, nullptr);
    program.Recorder.Answer(1);  // Yes: print all the pages
    program.Recorder.Answer(1);  // ready to print
    testing::ProgressBoxWatch watch(true);
    window->mnuPrint->trigger();
    EXPECT_EQ(watch.Shown, 1);
    ASSERT_EQ(program.Recorder.MessageBoxes.size(), 3u);
    EXPECT_EQ(program.Recorder.MessageBoxes[2].Title, "Printing Stopped");
}

// Stopped with Esc, the printout ends its document with the pages printed so far: they make a whole PDF,
// short of the whole log, and the player is told where it is.
TEST(EventsLogPrintStop, EscapeKeepsThePagesPrintedAsAWholePdf) {
    testing::PdfPrintingProgram printing("events-log-print-stop", {}, testing::ProgramFiles::InTheTestFolder);
    const std::filesystem::path& folder = printing.Folder.Path();
    WriteLog(folder);
    ASSERT_NO_FATAL_FAILURE(PrintAndPressEscape(printing.Program, folder));

    const std::string pdf = printing.Printer.DocumentDestination();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const int pages = testing::PdfPageCount(pdf);
    EXPECT_GE(pages, 1);
    EXPECT_LT(pages, 10);
    EXPECT_EQ(printing.Program.Recorder.MessageBoxes[2].Text,
              "Printing was stopped after page " + std::to_string(pages) +
                  ".\r\rThe pages printed before it were saved as a PDF file:\r\r" + pdf);
}

// When the pages printed so far cannot be finished, nothing is kept, and the player is told so.
TEST(EventsLogPrintStop, PagesThatCannotBeFinishedAreToldAsNotKept) {
    testing::TempFolder folder("events-log-print-stop-fails");
    testing::RecordedProgram program({.ProgramFolder = folder.Path(), .DataFolder = folder.Path()});
    program.Recorder.EndFails = true;
    WriteLog(folder.Path());
    ASSERT_NO_FATAL_FAILURE(PrintAndPressEscape(program, folder.Path()));

    EXPECT_FALSE(program.Recorder.DocumentOpen);
    EXPECT_EQ(program.Recorder.MessageBoxes[2].Text,
              "Printing was stopped after page 1.\r\rThe pages printed before it could not be finished, so "
              "no printout was kept.");
}

}  // namespace
}  // namespace rv
