#include "table/data_folder_access.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "commands/save_game.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "support/copy_in_child.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "table/startup.h"
#include "table/table_commands.h"

namespace rv {
namespace {

std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another copy of the program that has started up on the folder, in a child process.
class OtherCopy : public testing::CopyInChild {
public:
    explicit OtherCopy(const std::filesystem::path& folder)
        : CopyInChild(folder, [](testing::TestGame& copy) {
              copy.Recorder.OnClockRead = [&copy] { copy.Recorder.NowMilliseconds += 1; };
              return RunStartup(copy.Game, Windows());
          }) {}
    static StartupWindows Windows() {
        return {.ShowTableWindow = [] {}, .ShowSplash = [] {}, .GiveUp = [](const std::string&) {}};
    }
};

struct SecondCopy : ::testing::Test {
    // This copy, started on the folder the other copy holds, answering the question with `button`.
    bool Start(testing::TestGame& copy, int button) {
        copy.Game.Paths.DataFolder = folder.Path();
        copy.Game.Paths.ProgramFolder = folder.Path();
        copy.Recorder.OnClockRead = [&] { copy.Recorder.NowMilliseconds += 1; };
        copy.Recorder.Replies.push_back({.Button = button});
        return RunStartup(copy.Game, OtherCopy::Windows());
    }
    testing::TempFolder folder{"second-copy"};
};

TEST_F(SecondCopy, IsToldAndMayCloseAtOnce) {
    OtherCopy other(folder.Path());
    testing::TestGame copy;
    EXPECT_FALSE(Start(copy, 2));  // No: close this copy
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& box = copy.Recorder.MessageBoxes[0];
    EXPECT_EQ(box.Title, "Data Folder in Use");
    EXPECT_EQ(box.Text, DataFolderInUseText(folder.Path().string()));
    EXPECT_EQ(box.Flags, MsgYes | MsgNo | MsgQuestion | MsgDefaultNo);
}

TEST_F(SecondCopy, ReadOnlyReadsTheGameButWritesNothingIntoTheFolder) {
    // The first copy's game, saved in the folder before this copy starts.
    {
        testing::TestGame earlier;
        earlier.Game.Paths.DataFolder = folder.Path();
        SetMaximumBet(earlier.Game, 2500_m);
        ASSERT_TRUE(SaveGame(earlier.Game, (folder / "default.crp").string()));
    }
    const std::vector<uint8_t> sharedGame = Bytes(folder / "default.crp");
    OtherCopy other(folder.Path());
    const auto before = std::distance(std::filesystem::directory_iterator(folder.Path()), {});

    testing::TestGame copy;
    ASSERT_TRUE(Start(copy, 1));  // Yes: read-only
    EXPECT_TRUE(DataFolderIsReadOnly(copy.Game.Paths));
    EXPECT_EQ(copy.Game.State.Settings.MaximumBet, 2500_m);
    const std::filesystem::path own = copy.Game.Paths.DataFolder;
    EXPECT_NE(own, folder.Path());
    EXPECT_TRUE(std::filesystem::exists(own / "active.tmp"));

    // Saving into the folder is refused and said; closing keeps nothing there.
    copy.Recorder.MessageBoxes.clear();
    EXPECT_FALSE(SaveGame(copy.Game, (folder / "mine.crp").string()));
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Data Folder Read-Only");
    EXPECT_TRUE(ShutDown(copy.Game));
    EXPECT_EQ(Bytes(folder / "default.crp"), sharedGame);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), before);
    EXPECT_FALSE(std::filesystem::exists(own));
}

TEST_F(SecondCopy, AKilledCopyLeavesNoLockBehind) {
    OtherCopy other(folder.Path());
    other.Kill();
    testing::TestGame copy;
    EXPECT_TRUE(Start(copy, 2));
    EXPECT_TRUE(copy.Recorder.MessageBoxes.empty());
    EXPECT_FALSE(DataFolderIsReadOnly(copy.Game.Paths));
}

}  // namespace
}  // namespace rv
