#include "common/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/font_fit.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

TEST(FileNames, FileNameFromPathTrimsAndKeepsTheCase) {
    struct Case {
        const char* Path;
        const char* Trimmed;
        const char* Name;
    };
    for (const Case& c : {Case{"C:\\Games\\My.ROL ", "C:\\Games\\My.ROL", "My.ROL"},
                          Case{" /home/Player/Strategies/Press It.bet",
                               "/home/Player/Strategies/Press It.bet", "Press It.bet"},
                          Case{"default.crp", "default.crp", "default.crp"}, Case{"   ", "", ""}}) {
        std::string path = c.Path;
        EXPECT_EQ(FileNameFromPath(path), c.Name);
        EXPECT_EQ(path, c.Trimmed);
    }
}

TEST(FileNames, SameNameIgnoringCase) {
    EXPECT_TRUE(SameNameIgnoringCase("Default.BET", "default.bet"));
    EXPECT_FALSE(SameNameIgnoringCase("default.bet", "default.be"));
}

// Two paths name one file when they reach the same file on disk, through a link too, or, where no file
// stands yet, when they are the same path written out in full.
TEST(FileNames, SameFileThroughLinksAndBeforeTheFileIsThere) {
    const testing::TempFolder folder("same-file");
    const std::filesystem::path log = folder / "log.txt";
    std::ofstream(log) << "lines";
    std::filesystem::create_symlink(log, folder / "link.txt");
    EXPECT_TRUE(SameFile(log, folder / "." / "log.txt"));
    EXPECT_TRUE(SameFile(log, folder / "link.txt"));
    EXPECT_TRUE(SameFile(folder / "new.txt", folder / "sub" / ".." / "new.txt"));
    EXPECT_FALSE(SameFile(log, folder / "new.txt"));
    EXPECT_FALSE(SameFile(folder / "new.txt", folder / "other.txt"));
    EXPECT_FALSE(SameFile(log, {}));
}

TEST(FitFontSize, StaysBetweenSixAndEleven) {
    // A face 5 pixels per point per character wide: "abcd" is 20 pixels per point.
    const TextWidthMeasure measure = [](std::string_view text, int size) {
        return static_cast<int>(text.size()) * size * 5;
    };
    EXPECT_EQ(FitFontSize("abcd", 240, measure), 11);  // fits at 12
    EXPECT_EQ(FitFontSize("abcd", 200, measure), 9);   // fits at 10
    EXPECT_EQ(FitFontSize("abcd", 140, measure), 6);   // fits only at 7
    EXPECT_EQ(FitFontSize("abcd", 10, measure), 6);    // fits nowhere
}

}  // namespace
}  // namespace rv
