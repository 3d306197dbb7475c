#include "common/damaged_file_aside.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace rv {
namespace {

void WriteFileText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A damaged file is kept aside under a name no file holds: the names taken, the one the player was
// told included, keep what they hold.
TEST(DamagedFileAside, AMoveOrACopyNeverReplacesAFile) {
    testing::TempFolder folder("damaged-aside");
    const std::filesystem::path damaged = folder / "default.crp";
    const std::filesystem::path first = folder / "default (damaged).crp";
    const std::filesystem::path second = folder / "default (damaged 2).crp";
    const std::filesystem::path third = folder / "default (damaged 3).crp";
    WriteFileText(damaged, "damaged");
    WriteFileText(first, "older");

    const AsideCopy copy = CopyDamagedFileAside(FileWriteGuard(), damaged);
    EXPECT_EQ(copy.Path, second);
    EXPECT_EQ(ReadText(second), "damaged");
    EXPECT_EQ(ReadText(damaged), "damaged");
    EXPECT_EQ(ReadText(first), "older");

    // The name told to the player, taken since by another file: the next free one is used.
    const AsideCopy moved = MoveDamagedFileAside(FileWriteGuard(), damaged, first);
    EXPECT_EQ(moved.Path, third);
    EXPECT_EQ(ReadText(third), "damaged");
    EXPECT_FALSE(std::filesystem::exists(damaged));
    EXPECT_EQ(ReadText(first), "older");
    EXPECT_EQ(ReadText(second), "damaged");

    // A damaged file gone meanwhile leaves nothing to keep, and says so.
    const AsideCopy gone =
        MoveDamagedFileAside(FileWriteGuard(), damaged, folder / "default (damaged 4).crp");
    EXPECT_TRUE(gone.Path.empty());
    EXPECT_TRUE(gone.Gone);
    EXPECT_FALSE(std::filesystem::exists(folder / "default (damaged 4).crp"));

    // A name that cannot be taken for another reason (its folder is not there) is no place to keep it.
    WriteFileText(damaged, "damaged again");
    const AsideCopy failed =
        MoveDamagedFileAside(FileWriteGuard(), damaged, folder / "gone" / "default (damaged).crp");
    EXPECT_TRUE(failed.Path.empty());
    EXPECT_FALSE(failed.Gone);
    EXPECT_FALSE(failed.Failure.empty());
    EXPECT_EQ(failed.Error, ENOENT);
    EXPECT_EQ(ReadText(damaged), "damaged again");
}

}  // namespace
}  // namespace rv
