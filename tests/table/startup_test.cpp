#include "table/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "commands/save_game.h"
#include "game/settlement_input_setters.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "table/table_picture.h"
#include "table/text_renderer.h"

namespace rv {
namespace {

// A machine on which start-up does not find the generator libraries named.
class LibrariesNotFound final : public GeneratorLibraries {
public:
    explicit LibrariesNotFound(std::initializer_list<GeneratorLibrary> missing) : m_missing(missing) {}
    bool Found(GeneratorLibrary library) const override {
        return std::find(m_missing.begin(), m_missing.end(), library) == m_missing.end();
    }

private:
    std::vector<GeneratorLibrary> m_missing;
};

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
    ASSERT_TRUE(RunStartup(t.Game, Windows()));
    EXPECT_EQ(order, (std::vector<std::string>{"table", "splash"}));
    EXPECT_TRUE(t.Game.Session.Errors.LastErrorText.empty());  // no "default.crp" yet is no error
    EXPECT_EQ(t.Game.State.Settings.RngChoice, RngKind::Rng1Mt19937);
    EXPECT_EQ(t.Game.Session.Run.TimingLoopCount, 10);  // 100 passes in 100 ms
    // Before the first roll the table shows a 3 and a 4.
    EXPECT_EQ(t.Game.State.Dice.Die1, 3);
    EXPECT_EQ(t.Game.State.Dice.Die2, 4);
    EXPECT_EQ(t.Game.State.Roll.DiceTotal, 7);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "active.tmp"));
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    // The bankroll it starts with is its highest and lowest so far.
    const BankrollHistory& history = t.Game.State.Bankroll;
    EXPECT_EQ(history.HighBankroll, t.Game.State.Bets.BetAmount[bet::Bankroll]);
    EXPECT_EQ(history.LowBankroll, t.Game.State.Bets.BetAmount[bet::Bankroll]);
    EXPECT_GT(history.LowBankroll, Money());
}

TEST_F(StartupFixture, TheNextRunRestoresTheSavedGame) {
    SetMaximumBet(t.Game, 2500_m);
    t.Game.State.Bets.BetAmount.Set(49, 5_m);
    ASSERT_TRUE(SaveGame(t.Game, (folder.Path() / "default.crp").string()));

    testing::TestGame next;
    next.Game.Paths = t.Game.Paths;
    next.Recorder.OnClockRead = [&] { next.Recorder.NowMilliseconds += 1; };
    ASSERT_TRUE(RunStartup(next.Game, Windows()));
    EXPECT_EQ(next.Game.State.Settings.MaximumBet, 2500_m);
    EXPECT_EQ(next.Game.State.Bets.BetAmount[49], 5_m);
}

// The status strip's lower left words: "You're even:  ", "You've won:  " or "You've lost:  ".
std::string StandingText(const GameState& state) {
    BlankTextRenderer text;
    return StatusLineRuns(state, 0, text).front().Text;
}

TEST_F(StartupFixture, AFirstRunIsEvenAndSoIsTheNextWithoutANotice) {
    ASSERT_TRUE(RunStartup(t.Game, Windows()));
    EXPECT_EQ(StandingText(t.Game.State), "You're even:  ");
    // Closing keeps the game; no game was recorded, so the Games Log does not exist yet.
    ASSERT_TRUE(SaveGame(t.Game, (folder.Path() / "default.crp").string()));
    ASSERT_FALSE(std::filesystem::exists(folder.Path() / "default.glg"));

    testing::TestGame next;
    next.Game.Paths = t.Game.Paths;
    next.Recorder.OnClockRead = [&] { next.Recorder.NowMilliseconds += 1; };
    ASSERT_TRUE(RunStartup(next.Game, Windows()));
    EXPECT_EQ(StandingText(next.Game.State), "You're even:  ");
    EXPECT_EQ(next.Game.State.Bets.InvestedBankroll, 500_m);
    EXPECT_TRUE(next.Recorder.MessageBoxes.empty());
}

TEST_F(StartupFixture, MissingLibrariesAreTrappedAndTold) {
    ASSERT_TRUE(RunStartup(t.Game, Windows(),
                           LibrariesNotFound{GeneratorLibrary::Mt19937ar, GeneratorLibrary::AltMt}));
    EXPECT_EQ(t.Game.State.Dice.MissingSupportFiles, MissingMt19937ar | MissingAltMt);
    EXPECT_NE(t.Game.Session.Errors.LastErrorText.find("occurred, at: Sub Main\r"), std::string::npos);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& notice = t.Recorder.MessageBoxes[0];
    EXPECT_EQ(notice.Title, "Missing Support File");
    EXPECT_EQ(notice.Flags, MsgOk);
    EXPECT_EQ(
        notice.Text.rfind("Unable to locate a support file called MT19937AR.DLL\rThis file is needed", 0),
        0u);
    EXPECT_NE(notice.Text.find("#2 and #7.\r\rThis problem usually happens"), std::string::npos);

    testing::TestGame next;
    next.Game.Paths = t.Game.Paths;
    next.Recorder.OnClockRead = [&] { next.Recorder.NowMilliseconds += 1; };
    ASSERT_TRUE(RunStartup(next.Game, Windows(), LibrariesNotFound{GeneratorLibrary::AltMt}));
    EXPECT_EQ(next.Game.State.Dice.MissingSupportFiles, MissingAltMt);
    ASSERT_EQ(next.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(next.Recorder.MessageBoxes[0].Text.rfind("Unable to locate a support file called ALTMT.DLL", 0),
              0u);
}

// Five trapped errors are survived and the sixth gives up, once. The failures: the two generator
// libraries, a script copy that cannot be written (a folder in its place), the table window and the
// splash throwing, and for the sixth a hot-keys file that cannot be read.
TEST_F(StartupFixture, TheSixthTrappedErrorGivesUp) {
    for (const bool hotKeysFail : {false, true}) {
        testing::TempFolder data{"startup-errors"};
        testing::TestGame game;
        game.Game.Paths.DataFolder = data.Path();
        game.Game.Paths.ProgramFolder = data.Path();
        game.Recorder.OnClockRead = [&] { game.Recorder.NowMilliseconds += 1; };
        std::filesystem::create_directory(data.Path() / "active.tmp");
        if (hotKeysFail)
            std::filesystem::create_directory(data.Path() / "HotKeys.dta");
        order.clear();
        const StartupWindows windows{.ShowTableWindow =
                                         [&] {
                                             order.push_back("table");
                                             throw TrappedError(ErrorCode::PermissionDenied, "table");
                                         },
                                     .ShowSplash =
                                         [&] {
                                             order.push_back("splash");
                                             throw TrappedError(ErrorCode::PermissionDenied, "splash");
                                         },
                                     .GiveUp = [&](const std::string&) { order.push_back("gave up"); }};
        const bool started = RunStartup(
            game.Game, windows, LibrariesNotFound{GeneratorLibrary::Mt19937ar, GeneratorLibrary::AltMt});
        if (hotKeysFail) {
            EXPECT_FALSE(started);
            EXPECT_EQ(order, (std::vector<std::string>{"table", "splash", "gave up"}));
        } else {
            EXPECT_TRUE(started);
            EXPECT_EQ(order, (std::vector<std::string>{"table", "splash"}));
        }
    }
}

}  // namespace
}  // namespace rv
