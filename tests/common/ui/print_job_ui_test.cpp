#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/qt/program.h"
#include "platform/qt/qt_printer.h"
#include "stats/played_session.h"
#include "support/file_size_limit.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"

namespace rv {
namespace {

// The program as main builds it, with no printer: its printouts become PDF files in the given folder.
// A recorder answers the boxes as the player would.
struct ProgramWithoutPrinter {
    explicit ProgramWithoutPrinter(const std::filesystem::path& pdfFolder) : Printer(pdfFolder, true) {
        App.Table.show();
        testing::PlayShortHand(App.Game);
    }
    QtPrinter Printer;
    testing::RecordedProgram Assembled{GamePaths{}, {}, testing::RecordedTime::NoWaits, &Printer};
    testing::RecordingPorts& Recorder = Assembled.Recorder;
    Program& App = Assembled.App;

    // Opens the statistics window from the table's menu and prints it, answering Yes to "Confirm
    // ready to print?"; returns the boxes shown after that question, and whether the pointer showed
    // busy while any of them was up.
    std::vector<MessageBoxRequest> Print(const char* menuEntry, SavedWindow window, bool& busyAtABox) {
        App.Table.findChild<QAction*>(menuEntry)->trigger();
        QApplication::processEvents();
        QWidget* opened = App.Table.Windows().Find(window);
        EXPECT_NE(opened, nullptr);
        if (opened == nullptr)
            return {};
        const size_t before = Recorder.MessageBoxes.size();
        busyAtABox = false;
        Recorder.WhileDialogUp = [&] {
            busyAtABox = busyAtABox || QApplication::overrideCursor() != nullptr;
        };
        Recorder.Answer(1);
        opened->findChild<QAction*>("mnuPrint")->trigger();
        Recorder.WhileDialogUp = nullptr;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the pointer is back
        EXPECT_GT(Recorder.MessageBoxes.size(), before);
        if (Recorder.MessageBoxes.size() <= before)
            return {};
        EXPECT_EQ(Recorder.MessageBoxes[before].Text, "Confirm ready to print?");
        return {Recorder.MessageBoxes.begin() + static_cast<std::ptrdiff_t>(before) + 1,
                Recorder.MessageBoxes.end()};
    }
};

struct StatisticsPrintoutCase {
    const char* MenuEntry;
    SavedWindow Window;
};
constexpr StatisticsPrintoutCase StatisticsPrintoutCases[] = {{"mnuSummary", SavedWindow::Summary},
                                                              {"mnuRollTotals", SavedWindow::RollTotals}};

std::vector<std::filesystem::path> FilesInPdfFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        files.push_back(entry.path());
    return files;
}

TEST(PrintJobInTheProgram, APrintoutWithoutAPrinterTellsThePlayerWhichFileItBecame) {
    for (const StatisticsPrintoutCase& printout : StatisticsPrintoutCases) {
        SCOPED_TRACE(printout.MenuEntry);
        const testing::TempFolder folder("print-job-told");
        ProgramWithoutPrinter program(folder.Path());
        bool busyAtABox = true;
        const std::vector<MessageBoxRequest> boxes =
            program.Print(printout.MenuEntry, printout.Window, busyAtABox);
        const std::vector<std::filesystem::path> files = FilesInPdfFolder(folder.Path());
        EXPECT_EQ(files.size(), 1u);
        EXPECT_EQ(boxes.size(), 1u);
        if (files.size() != 1 || boxes.size() != 1)
            continue;
        EXPECT_EQ(files[0].extension(), ".pdf");
        EXPECT_EQ(boxes[0].Text,
                  "There is no printer, so the printout was saved as a PDF file:\r\r" + files[0].string());
        EXPECT_EQ(boxes[0].Title, "Printout Saved");
        EXPECT_EQ(boxes[0].Flags, MsgOk | MsgInformation);
        EXPECT_FALSE(busyAtABox);
    }
}

// A folder that cannot take the file (its parent is a file, which no one can write into) and a disk
// that fills up while the PDF is written: the player is told the printout failed, never that it was
// saved, and no partial file is left.
TEST(PrintJobInTheProgram, APdfThatCannotBeWrittenIsToldAsAFailure) {
    for (const bool diskFull : {false, true}) {
        for (const StatisticsPrintoutCase& printout : StatisticsPrintoutCases) {
            SCOPED_TRACE(std::string(printout.MenuEntry) + (diskFull ? " disk full" : " folder unusable"));
            const testing::TempFolder folder("print-job-fails");
            std::ofstream(folder / "not-a-folder") << "x";
            const std::filesystem::path pdfFolder = diskFull ? folder.Path() : folder / "not-a-folder";
            ProgramWithoutPrinter program(pdfFolder);
            std::optional<testing::FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(200);
            bool busyAtABox = true;
            const std::vector<MessageBoxRequest> boxes =
                program.Print(printout.MenuEntry, printout.Window, busyAtABox);
            limit.reset();
            EXPECT_EQ(boxes.size(), 1u);
            if (boxes.size() != 1)
                continue;
            EXPECT_EQ(boxes[0].Text, "An error has occurred which prevents printing.");
            EXPECT_EQ(boxes[0].Title, "Error");
            EXPECT_EQ(boxes[0].Flags, MsgOk | MsgStop);
            EXPECT_FALSE(busyAtABox);
            EXPECT_EQ(FilesInPdfFolder(folder.Path()),
                      std::vector<std::filesystem::path>{folder / "not-a-folder"});
        }
    }
}

}  // namespace
}  // namespace rv
