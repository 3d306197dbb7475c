#include "vocab/printout.h"

#include <gtest/gtest.h>

#include "common/file_names.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

TEST(Printout, DatesAndTimesUnderTheTitle) {
    std::tm time{};
    time.tm_year = 100;
    time.tm_mon = 0;
    time.tm_mday = 5;
    time.tm_hour = 23;
    time.tm_min = 0;
    time.tm_sec = 9;
    EXPECT_EQ(MediumDateText(time), "05-Jan-00");
    EXPECT_EQ(PrintoutDateTimeText(time), "05-Jan-00, 23:00:09");
    time.tm_year = 125;
    time.tm_mon = 11;
    time.tm_mday = 31;
    EXPECT_EQ(MediumDateText(time), "31-Dec-25");
}

// A wrapped line breaks after the last blank, "/" or "\\" that fits, each further line at the indent
// and without the blanks the break left in front of it; a character of several bytes is never cut.
// (The recorder's letters are 100 twips wide at 10 points.)
TEST(Printout, AWrappedLineBreaksWhereItFits) {
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"/abc/defgh/ijklmnop/q", {"/abc/", "defgh/", "ijklmnop/q"}},
        {"C:\\Bets\\Press.bet", {"C:\\Bets\\", "Press.bet"}},
        {"one two   three", {"one two   ", "three"}},
        {"abcdefghij   klm", {"abcdefghij", "klm"}},  // the blanks at the break start no line
        {"abcdefghijklmno", {"abcdefghij", "klmno"}},
        {"short", {"short"}},
        {"ééééééé", {"ééééé", "éé"}},  // two bytes each, and so twice as wide to the recorder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        testing::TestGame t;
        Printer& printer = t.Game.Ports.Printer;
        PrintCursor cursor(printer);
        cursor.SetFontSize(10);
        const double indent = printer.PageWidth() - 1000;  // ten letters
        cursor.MoveToX(indent);
        cursor.PrintWrappedLine(c.Text, indent);
        std::vector<std::string> lines;
        for (const auto& printed : t.Recorder.Printed) {
            EXPECT_EQ(printed.X, indent);
            lines.push_back(printed.Text);
        }
        EXPECT_EQ(lines, c.Lines);
        EXPECT_EQ(cursor.X(), 0);
        EXPECT_EQ(cursor.Y(), static_cast<double>(c.Lines.size()) * printer.TextHeight());
    }
}

TEST(FileNames, PathsStoredInFilesAreReadAsTheFilesTheyName) {
    const std::filesystem::path data = "/home/player/Rolvenna";
    EXPECT_EQ(PathFromStoredText("  /bets/Plan.bet   ", data), std::filesystem::path("/bets/Plan.bet"));
    EXPECT_EQ(PathFromStoredText("Bets\\Plan.BET ", data),
              std::filesystem::path("/home/player/Rolvenna/Bets/Plan.BET"));
}

}  // namespace
}  // namespace rv
