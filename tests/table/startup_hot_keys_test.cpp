// A damaged hot-keys file at start-up: the bindings before the damage are kept, the player is told
// once, and the file is kept under another name before the list is written again.

#include <gtest/gtest.h>

#include <filesystem>

#include "autobet/hot_key_list.h"
#include "common/record_file.h"
#include "game/hot_key_table.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "table/startup.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

bool Start(testing::TestGame& t, const fs::path& folder) {
    t.Game.Paths.DataFolder = folder;
    t.Game.Paths.ProgramFolder = folder;
    t.Recorder.OnClockRead = [&t] { t.Recorder.NowMilliseconds += 1; };
    return RunStartup(t.Game,
                      {.ShowTableWindow = [] {}, .ShowSplash = [] {}, .GiveUp = [](const std::string&) {}});
}

// The seed corpus's file of three bindings with 200 MB of zeros after them (a sparse tail).
TEST(StartupHotKeys, ADamagedFileKeepsItsBindingsIsToldAndIsKeptAsideBeforeTheNextSave) {
    testing::TempFolder folder("startup-hot-keys");
    const fs::path file = folder / "HotKeys.dta";
    fs::copy_file(fs::path(RV_SOURCE_DIR) / "tests/fuzz/corpus/hot_key_file/three.dta", file);
    const std::vector<HotKeyBinding> three = ParseHotKeyFile(ReadFileBytes(file)).Bindings;
    ASSERT_EQ(three.size(), 3u);
    const uintmax_t damagedSize = fs::file_size(file) + (uintmax_t{200} << 20);
    fs::resize_file(file, damagedSize);

    testing::TestGame t;
    ASSERT_TRUE(Start(t, folder.Path()));
    EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable, three);
    EXPECT_NE(t.Game.Session.Errors.LastErrorText.find(" occurred, at: Sub Main"), std::string::npos);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& told = t.Recorder.MessageBoxes[0];
    EXPECT_EQ(told.Text,
              file.string() +
                  "\rhas been damaged.  The 3 hot-keys before the damage were read.\r\rThe damaged "
                  "file will be kept as\r" +
                  (folder / "HotKeys (damaged).dta").string() + "\rwhen the hot-key list is next saved.");
    EXPECT_EQ(told.Title, "Damaged Hot-Keys File");
    EXPECT_EQ(told.Flags, MsgOk | MsgInformation);
    EXPECT_EQ(fs::file_size(file), damagedSize);  // nothing is written at start-up

    // The player adds a binding and closes the Hot-Keys window.
    t.Game.Session.HotKeys.HotKeyTable.push_back({"9", "/bets/nine.bet", "Nine", false});
    ASSERT_TRUE(SaveHotKeys(t.Game));
    EXPECT_EQ(fs::file_size(folder / "HotKeys (damaged).dta"), damagedSize);
    const HotKeyFileContents saved = ParseHotKeyFile(ReadFileBytes(file));
    EXPECT_FALSE(saved.Damaged);
    ASSERT_EQ(saved.Bindings.size(), 4u);
    EXPECT_EQ(std::vector<HotKeyBinding>(saved.Bindings.begin(), saved.Bindings.begin() + 3), three);
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 1u);

    // The next start reads the four without a word.
    testing::TestGame next;
    ASSERT_TRUE(Start(next, folder.Path()));
    EXPECT_EQ(next.Game.Session.HotKeys.HotKeyTable, saved.Bindings);
    EXPECT_TRUE(next.Recorder.MessageBoxes.empty());
}

}  // namespace
}  // namespace rv
