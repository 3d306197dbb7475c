#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cstdlib>

#include "game/events_log_file.h"
#include "platform/qt/qt_printer.h"
#include "printouts/events_log_printout.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/wait_until.h"

namespace rv {
namespace {

// Runs of blanks become one: the text read back from a PDF does not keep the printed blanks.
std::string Collapsed(std::string text) {
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               text.end());
    return text;
}

std::string PdfText(const std::string& pdf, int firstPage, int lastPage) {
    QProcess process;
    process.start("pdftotext", {"-layout", "-f", QString::number(firstPage), "-l", QString::number(lastPage),
                                QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(process.waitForFinished(testing::HangMilliseconds));
    return Collapsed(process.readAllStandardOutput().toStdString());
}

int PdfPages(const std::string& pdf) {
    QProcess process;
    process.start("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_TRUE(process.waitForFinished(testing::HangMilliseconds));
    const std::string info = process.readAllStandardOutput().toStdString();
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// The Events Log printout on the real printer port: without a printer it becomes a PDF whose text
// reads back as printed, page after page.
TEST(EventsLogPrintoutPdf, PrintsTheWholeLogIntoAPdf) {
    const testing::TempFolder folder("events-log-pdf");
    testing::RecordingPorts recorder;
    QtPrinter printer(folder.Path(), true);
    const rv::Ports recorded = recorder.Ports();
    Game game({recorded.Dialogs, recorded.Table, recorded.Sounds, recorded.Events, recorded.Clock, printer,
               recorded.Help},
              GamePaths{.DataFolder = folder.Path()});
    game.State.EventsLog.EventsLogFilePath = (folder / "Events Log.txt").string();
    recorder.Now = {.tm_sec = 5, .tm_min = 4, .tm_hour = 13, .tm_mday = 14, .tm_mon = 11, .tm_year = 125};
    AppendEventsLog(game, " New game started");
    AppendEventsLog(game, "      Beginning bankroll: $1000");
    for (int roll = 1; roll <= 150; ++roll) {
        AppendEventsLog(game, "      $10 bet on Pass Line");
        AppendEventsLog(game, " Roll #" + std::to_string(roll) + ":  7 (3.4) from RNG #1");
    }
    recorder.Answer(1);  // ready to print
    PrintEventsLog(game);

    const std::string pdf = printer.DocumentDestination();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (const char* keep = std::getenv("RV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(pdf, std::filesystem::path(keep) / "events_log_printout.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    const int pages = PdfPages(pdf);
    EXPECT_GE(pages, 4);
    const std::string first = PdfText(pdf, 1, 1);
    for (const char* expected :
         {"Rolvenna Events Log", "14-Dec-25, 13:04:05", "Events Log File: ", "Events Log.txt",
          "New game started", "Beginning bankroll: $1000", "Roll #1: 7 (3.4) from RNG #1"})
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    // Later pages carry only lines of the log.
    const std::string last = PdfText(pdf, pages, pages);
    EXPECT_NE(last.find("Roll #150: 7 (3.4) from RNG #1"), std::string::npos) << last;
    EXPECT_EQ(last.find("Rolvenna Events Log"), std::string::npos);
}

}  // namespace
}  // namespace rv
