/*
 * Runs the printer against a temporary folder, where a document becomes a PDF file. One test reads
 * the text of a finished document back, and the other makes the writing fail at the end of the
 * document.
 */
#include "platform/qt/qt_printer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_text.h"
#include "support/ui/wait_until.h"

namespace rv {
namespace {

TEST(QtPrinter, MakesAPdfWithoutAPrinterAndTheTextReadsBack) {
    const testing::TempFolder temp("printer");
    const auto& folder = temp.Path();
    QtPrinter printer(folder, true);
    ASSERT_TRUE(printer.BeginDocument("Auto-Bet Script"));
    // In twips, 1440 to the inch, so 8000 is a little over five and a half inches.
    EXPECT_GT(printer.PageWidth(), 8000);
    printer.SetFont({.Name = "Arial", .Size = 14, .Bold = true});
    const double width = printer.TextWidth("Rolvenna");
    EXPECT_GT(width, 800);  // about 14 points a letter, in twips
    // Centres the heading: a width of 1000 on a page of 9000 would start at 4000 and end at 5000.
    printer.PrintText((printer.PageWidth() - width) / 2, 0, "Rolvenna");
    printer.SetFont({.Name = "Arial", .Size = 10});
    printer.SetColor(12);
    printer.PrintText(0, 720, "Page one line");
    printer.NewPage();
    printer.PrintText(0, 0, "Page two line");
    EXPECT_TRUE(printer.EndDocument());

    const std::string destination = printer.DocumentDestination();
    // Stops here if there is no file, since the text is read from it below.
    ASSERT_TRUE(std::filesystem::exists(destination));
    EXPECT_EQ(std::filesystem::path(destination).parent_path(), folder);
    const std::string text = testing::PdfText(destination);
    EXPECT_NE(text.find("Rolvenna"), std::string::npos);
    EXPECT_NE(text.find("Page one line"), std::string::npos);
    EXPECT_NE(text.find("\f"), std::string::npos);  // two pages
}

TEST(QtPrinter, APdfThatCannotBeWrittenWholeIsRemovedAndReported) {
    const testing::TempFolder temp("printer-full");
    QtPrinter printer(temp.Path(), true);
    ASSERT_TRUE(printer.BeginDocument("Dice Rolls"));
    printer.PrintText(0, 0, "A line the disk has no room for");
    {
        // Set only after the text is printed, so that the failure falls in EndDocument, and lifted
        // at the end of the block.
        testing::FileSizeLimit limit(200);
        EXPECT_FALSE(printer.EndDocument());
    }
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
    EXPECT_EQ(printer.DocumentDestination(), "");
}

}  // namespace
}  // namespace rv
