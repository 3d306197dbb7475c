#include "table/startup.h"

#include <gtest/gtest.h>

#include "common/last_error.h"
#include "config/save_game.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

struct StartupFixture : ::testing::Test {
    StartupFixture() {
        t.Game.Paths.DataFolder = folder.Path();
        t.Game.Paths.ProgramFolder = folder.Path();
        // The calibration reads the clock until 100 ms have passed.
        t.Recorder.OnClockRead = [this] { t.Recorder.NowMilliseconds += 1; };
    }
    StartupWindows Windows() {
        return {.ShowTableWindow = [this] { order.push_back("table"); },
                .ShowSplash = [this] { order.push_back("splash"); },
                .GiveUp = [this](const std::string&) { order.push_back("gave up"); }};
    }
    testing::TempFolder folder{"startup"};
    testing::TestGame t;
    std::vector<std::string> order;
};

TEST_F(StartupFixture, AFirstRunStartsFromTheDefaultsWithoutAnError) {
    ClearLastErrorText();
    ASSERT_TRUE(RunStartup(t.Game, Windows()));
    EXPECT_EQ(order, (std::vector<std::string>{"table", "splash"}));
    EXPECT_TRUE(LastErrorText().empty());  // no "default.crp" yet is no error
    EXPECT_EQ(t.Game.State.Settings.RngChoice, RngKind::Rng1Mt19937);
    EXPECT_EQ(t.Game.Session.TimingLoopCount, 10);  // 100 passes in 100 ms
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "active.tmp"));
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

TEST_F(StartupFixture, TheNextRunRestoresTheSavedGame) {
    t.Game.State.Settings.MaximumBet = 2500_m;
    t.Game.State.Bets.BetAmount[49] = 5_m;
    ASSERT_TRUE(SaveGame(t.Game, (folder.Path() / "default.crp").string()));

    testing::TestGame next;
    next.Game.Paths = t.Game.Paths;
    next.Recorder.OnClockRead = [&] { next.Recorder.NowMilliseconds += 1; };
    ASSERT_TRUE(RunStartup(next.Game, Windows()));
    EXPECT_EQ(next.Game.State.Settings.MaximumBet, 2500_m);
    EXPECT_EQ(next.Game.State.Bets.BetAmount[49], 5_m);
}

TEST_F(StartupFixture, MissingLibrariesAreTrappedAndTold) {
    ASSERT_TRUE(RunStartup(t.Game, Windows(), {.MissingLibraries = 3}));
    EXPECT_NE(LastErrorText().find("occurred, at: Sub Main\r"), std::string::npos);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& notice = t.Recorder.MessageBoxes[0];
    EXPECT_EQ(notice.Title, "Missing Support File");
    EXPECT_EQ(notice.Flags, 1);
    EXPECT_EQ(
        notice.Text.rfind("Unable to locate a support file called MT19937AR.DLL\rThis file is needed", 0),
        0u);
    EXPECT_NE(notice.Text.find("#2 and #7.\r\rThis problem usually happens"), std::string::npos);
    EXPECT_EQ(MissingSupportFileText(2).rfind("Unable to locate a support file called ALTMT.DLL", 0), 0u);
}

}  // namespace
}  // namespace rv
