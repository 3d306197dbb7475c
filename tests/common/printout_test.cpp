#include "vocab/printout.h"

#include <gtest/gtest.h>

#include "common/file_names.h"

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

TEST(FileNames, PathsStoredInFilesAreReadAsTheFilesTheyName) {
    const std::filesystem::path data = "/home/player/Rolvenna";
    EXPECT_EQ(PathFromStoredText("  /bets/Plan.bet   ", data), std::filesystem::path("/bets/Plan.bet"));
    EXPECT_EQ(PathFromStoredText("Bets\\Plan.BET ", data),
              std::filesystem::path("/home/player/Rolvenna/Bets/Plan.BET"));
}

}  // namespace
}  // namespace rv
