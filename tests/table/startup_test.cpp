#include "table/startup.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "commands/roll_dice.h"
#include "commands/save_game.h"
#include "config/config_test_support.h"
#include "game/events_log_file.h"
#include "game/settlement_input_setters.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "table/table_picture.h"
#include "table/text_renderer.h"

namespace rv {
namespace {

struct StartupFixture : ::testing::Test {
    StartupFixture() {
        t.Game.Paths.DataFolder = folder.Path();
        t.Game.Paths.ProgramFolder = folder.Path();
        // The calibration reads the clock until 100 ms have passed.
        t.Recorder.OnClockRead = [this] { t.Recorder.NowMilliseconds += 1; };
    }
    // The windows of `game`'s start-up; the table window notes the pointer and the boxes shown so far.
    StartupWindows Windows(testing::TestGame& game) {
        return {.ShowTableWindow =
                    [this, &game] {
                        order.push_back("table");
                        busyAtTable = game.Recorder.BusyPointerDepth;
                        boxesAtTable = game.Recorder.MessageBoxes.size();
                    },
                .ShowSplash = [this] { order.push_back("splash"); },
                .GiveUp = [this](const std::string&) { order.push_back("gave up"); }};
    }
    StartupWindows Windows() { return Windows(t); }
    testing::TempFolder folder{"startup"};
    testing::TestGame t;
    std::vector<std::string> order;
    int busyAtTable = -1;
    size_t boxesAtTable = 0;
};

TEST_F(StartupFixture, AFirstRunStartsFromTheDefaultsWithOneTrappedError) {
    ASSERT_TRUE(RunStartup(t.Game, Windows()));
    EXPECT_EQ(order, (std::vector<std::string>{"table", "splash"}));
    // The pointer is busy from the start until start-up ends.
    EXPECT_EQ(busyAtTable, 1);
    EXPECT_EQ(t.Recorder.BusyPointerDepth, 0);
    // There is no "default.crp" yet: the open fails on it, and start-up traps and counts that.
    EXPECT_EQ(t.Game.Session.Errors.LastErrorText, "File not found (" +
                                                       (folder.Path() / "default.crp").string() +
                                                       "), Error #53 occurred, at: Sub Main\r");
    // The probability grid's selected cell is the total 7: column 1, row 6.
    const ProbabilityMatrix& matrix = t.Game.State.Dice.DiceProbability;
    EXPECT_EQ(matrix.Values[ProbabilityMatrix::Index(0, 0, 1)], 1);
    EXPECT_EQ(matrix.Values[ProbabilityMatrix::Index(0, 0, 2)], 6);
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

// The game the player left in "default.crp", damaged: what can be read is read, the player is told
// after the table and the splash have been shown, naming the file, and a copy of the file as it was
// is kept before the end of the run writes "default.crp" anew. A copy already kept is never replaced.
TEST_F(StartupFixture, ADamagedDefaultGameIsToldAndACopyKept) {
    SetMaximumBet(t.Game, 2500_m);
    const std::filesystem::path defaultGame = folder.Path() / "default.crp";
    ASSERT_TRUE(SaveGame(t.Game, defaultGame.string()));
    const std::vector<uint8_t> saved = testing::FileBytes(defaultGame);
    std::vector<uint8_t> foreign = saved;
    std::fill_n(foreign.begin(), 92, uint8_t{' '});  // the magic text gone

    struct Damage {
        std::vector<uint8_t> Bytes;
        const char* Title;
        Money MaximumBet;
        const char* Copy;
    };
    const Damage damages[] = {
        {{saved.begin(), saved.begin() + 76800},
         "Rolvenna Game File Cut Short",
         2500_m,
         "default (damaged).crp"},
        {{saved.begin(), saved.begin() + 76800},
         "Rolvenna Game File Cut Short",
         2500_m,
         "default (damaged 2).crp"},
        {foreign, "Unable to Open Rolvenna Game File", 1000_m, "default (damaged 3).crp"},
    };
    for (const Damage& damage : damages) {
        testing::WriteBytes(defaultGame, damage.Bytes);
        testing::TestGame next;
        next.Game.Paths = t.Game.Paths;
        next.Recorder.OnClockRead = [&] { next.Recorder.NowMilliseconds += 1; };
        order.clear();
        ASSERT_TRUE(RunStartup(next.Game, Windows(next))) << damage.Copy;
        EXPECT_EQ(order, (std::vector<std::string>{"table", "splash"}));
        EXPECT_EQ(boxesAtTable, 0u) << damage.Copy;
        ASSERT_EQ(next.Recorder.MessageBoxes.size(), 1u) << damage.Copy;
        const MessageBoxRequest& box = next.Recorder.MessageBoxes[0];
        EXPECT_EQ(box.Title, damage.Title);
        const std::filesystem::path copy = folder.Path() / damage.Copy;
        EXPECT_EQ(box.Text.rfind(defaultGame.string() + "\r\r", 0), 0u) << box.Text;
        EXPECT_NE(box.Text.find("A copy of it is kept as " + copy.string() + "."), std::string::npos)
            << box.Text;
        EXPECT_EQ(testing::FileBytes(copy), damage.Bytes) << damage.Copy;
        EXPECT_EQ(next.Game.State.Settings.MaximumBet, damage.MaximumBet) << damage.Copy;

        // The end of the run writes the game anew; the copies stay as they were kept.
        ASSERT_TRUE(SaveGame(next.Game, defaultGame.string()));
        EXPECT_EQ(std::filesystem::file_size(defaultGame), saved.size());
    }
    EXPECT_EQ(testing::FileBytes(folder.Path() / "default (damaged).crp").size(), 76800u);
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

// The game a start-up leaves without a saved one (a first run, or a "default.crp" that cannot be
// read) has not been rolled: its first roll logs no bankroll change, as the first roll after New.
TEST_F(StartupFixture, TheFirstRollOfTheBuiltInGameLogsNoBankrollChange) {
    for (const bool foreignFile : {false, true}) {
        SCOPED_TRACE(foreignFile);
        testing::TempFolder data{"startup-first-roll"};
        testing::TestGame game;
        game.Game.Paths.DataFolder = data.Path();
        game.Game.Paths.ProgramFolder = data.Path();
        game.Recorder.OnClockRead = [&] { game.Recorder.NowMilliseconds += 1; };
        if (foreignFile)
            testing::WriteBytes(data.Path() / "default.crp", std::vector<uint8_t>(4096, uint8_t{' '}));
        ASSERT_TRUE(RunStartup(game.Game, Windows(game)));
        EventsLogState& log = game.Game.State.EventsLog;
        log.RecordEventsOn = log.RecordRollsOn = log.RecordBankrollChangesOn = true;
        game.Game.State.Dice.Die1 = 3;
        game.Game.State.Dice.Die2 = 4;
        game.Game.State.Roll.ManualRollPending = true;
        RollDice(game.Game);
        FlushEventsLog(game.Game);
        const std::vector<uint8_t> bytes = testing::FileBytes(data.Path() / EventsLogFileName);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), " Roll #1:  7 (3.4) from manual roll pad\r\n");
    }
}

// Five trapped errors are survived and the sixth gives up, once, and start-up ends there: the notice
// of a damaged "default.crp", due after the splash, is not shown. The failures: a clock that fails its
// first reading (the calibration's) and, for the sixth, its second (a generator's seeding), a hot-keys
// file and a script copy that cannot be read or written (folders in their places), and the table
// window and the splash throwing.
TEST_F(StartupFixture, TheSixthTrappedErrorGivesUpBeforeAnyNotice) {
    for (const int failingReads : {1, 2}) {
        SCOPED_TRACE(failingReads);
        testing::TempFolder data{"startup-errors"};
        testing::TestGame game;
        game.Game.Paths.DataFolder = data.Path();
        game.Game.Paths.ProgramFolder = data.Path();
        int reads = 0;
        game.Recorder.OnClockRead = [&] {
            if (++reads <= failingReads)
                throw TrappedError(ErrorCode::Overflow, "clock");
            game.Recorder.NowMilliseconds += 1;
        };
        testing::WriteBytes(data.Path() / "default.crp", std::vector<uint8_t>(4096, uint8_t{' '}));
        std::filesystem::create_directory(data.Path() / "active.tmp");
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
                                     .GiveUp =
                                         [&](const std::string& text) {
                                             order.push_back("gave up");
                                             EXPECT_NE(text.find("(splash), Error #70"), std::string::npos)
                                                 << text;
                                         }};
        const bool started = RunStartup(game.Game, windows);
        if (failingReads == 2) {
            EXPECT_FALSE(started);
            EXPECT_EQ(order, (std::vector<std::string>{"table", "splash", "gave up"}));
            EXPECT_TRUE(game.Recorder.MessageBoxes.empty());
        } else {
            EXPECT_TRUE(started);
            EXPECT_EQ(order, (std::vector<std::string>{"table", "splash"}));
            ASSERT_EQ(game.Recorder.MessageBoxes.size(), 1u);
            EXPECT_EQ(game.Recorder.MessageBoxes[0].Title, "Unable to Open Rolvenna Game File");
        }
    }
}

}  // namespace
}  // namespace rv
