#include "commands/new_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config_test_support.h"
#include "game/events_log_file.h"

namespace rv {
namespace {

using testing::GameInFolder;
using testing::WriteText;

std::vector<std::string> LogLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

struct BankrollCase {
    int32_t Mode;
    Money Previous;
    bool Prompted;
    Money Expected;
};

TEST(NewGame, BeginningBankrollByMode) {
    for (const BankrollCase& c : {
             BankrollCase{0, 20000000_m, false, 500_m},
             BankrollCase{0, 10_m, false, 500_m},
             BankrollCase{1, 10_m, true, 750.25_m},
             BankrollCase{2, 9999999_m, false, 9999999_m},
             BankrollCase{2, 9999999.0001_m, true, 750.25_m},
             BankrollCase{3, 1234.5_m, false, 1234.5_m},
             BankrollCase{3, 10000000_m, true, 750.25_m},
         }) {
        testing::TestGame t;
        t.Game.State.Settings.NewGameBankrollMode = c.Mode;
        t.Game.State.Bets.BetAmount.Set(bet::Bankroll, c.Previous);
        t.Game.State.Bets.InvestedBankroll = 300_m;
        t.Game.State.Roll.KeepRolling = true;
        t.Game.State.Settings.ReseedNewGamesOn = false;
        t.Recorder.Answer(0, false, "750.25");
        NewGame(t.Game, false);
        const GameState& s = t.Game.State;
        EXPECT_EQ(s.Bets.BetAmount[bet::Bankroll], c.Expected) << c.Mode << " " << PlainText(c.Previous);
        EXPECT_EQ(s.Bets.BetAmountAtRoll[bet::Bankroll], c.Expected);
        EXPECT_EQ(s.Bets.BetAmountAtLastRoll[bet::Bankroll], c.Expected);
        EXPECT_EQ(s.Bets.InvestedBankroll, c.Mode == 3 ? 300_m : c.Expected);
        EXPECT_EQ(s.Bankroll.HighBankroll, c.Expected);
        EXPECT_EQ(s.Bankroll.GraphLowBankroll, c.Expected);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), c.Prompted ? 1u : 0u);
        if (c.Prompted) {
            const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
            EXPECT_EQ(box.Text, "Enter your beginning bankroll: ");
            EXPECT_EQ(box.Title, "Set Beginning Bankroll");
            EXPECT_EQ(box.HelpId, 310);
            EXPECT_EQ(box.Flags, MsgOk | MsgOneNumberBox);
            EXPECT_EQ(box.FirstNumberText, "500");
            EXPECT_EQ(s.Settings.StartingBankroll, 750.25_m);
            EXPECT_FALSE(s.Roll.KeepRolling);
        }
    }
}

TEST(NewGame, BetsComeOffAndCarriedBankrollKeepsTheirMoney) {
    testing::TestGame t;
    GameState& s = t.Game.State;
    s.Settings.NewGameBankrollMode = 2;
    s.Settings.ReseedNewGamesOn = false;
    s.Bets.BetAmount.Set(bet::Bankroll, 600_m);
    s.Bets.BetAmount.Set(bet::PassLine, 100_m);
    s.Bets.EstablishedAmount[46] = 5_m;
    s.Bets.BuyVigHeld[2] = 1_m;
    s.Bets.TotalBet = 100_m;
    s.Bets.BetWorkingState[31] = WorkingState::CalledOn;
    s.Table.Chips.ChipDropCount = 3;
    s.Roll.Point = 8;
    s.Roll.PreviousPoint = 8;
    s.Roll.StopReason = "Bank limit";
    s.Roll.GameFilePath = "/games/club.crp";
    s.Roll.GameModified = true;
    s.Counters.RollCount[0] = 99;
    s.Counters.RollGapCount[500] = 4;
    s.Counters.ShooterCounter[3] = 2;
    s.Stats.BetWonStat[1][43][1] = 2_m;
    s.Stats.BetWonStat[1][90][1] = 7_m;  // rows past the bets stay
    s.Stats.BetTrend[1][43] = 3;
    s.AutoPlay.AutoRollCount = 25;
    s.Bankroll.BankrollSum = 77;
    s.Bankroll.GraphScale = 4_m;
    s.Script.Store.FlagTable.push_back({.Name = "Hot", .Value = true, .PreviousValue = true});

    NewGame(t.Game, false);

    EXPECT_EQ(s.Bets.BetAmount[bet::Bankroll], 600_m);
    EXPECT_EQ(s.Bets.BetAmount[bet::PassLine], 0_m);
    EXPECT_EQ(s.Bets.EstablishedAmount[46], 0_m);
    EXPECT_EQ(s.Bets.BuyVigHeld[2], 0_m);
    EXPECT_EQ(s.Bets.TotalBet, 0_m);
    EXPECT_EQ(s.Bets.BetAmount[bet::BettingUnit], 1_m);  // chip values stay
    EXPECT_EQ(s.Bets.BetWorkingState[31], s.Bets.ComeOutWorkingState[31]);
    EXPECT_EQ(s.Bets.PreviousWorkingState[31], s.Bets.BetWorkingState[31]);
    EXPECT_EQ(s.Table.Chips.ChipDropCount, 0);
    EXPECT_EQ(s.Roll.Point, 0);
    EXPECT_EQ(s.Roll.PreviousPoint, 0);
    EXPECT_EQ(s.Roll.StopReason, "");
    EXPECT_EQ(s.Roll.GameFilePath, "");
    EXPECT_FALSE(s.Roll.GameModified);
    EXPECT_TRUE(s.Counters == RollCounters{});
    EXPECT_EQ(s.Stats.BetWonStat[1][43][1], 0_m);
    EXPECT_EQ(s.Stats.BetWonStat[1][90][1], 7_m);
    EXPECT_EQ(s.Stats.BetTrend[1][43], 0);
    EXPECT_EQ(s.AutoPlay.AutoRollsLeft, 25);
    EXPECT_TRUE(s.Bankroll.BankrollSum == 0);
    EXPECT_EQ(s.Bankroll.GraphScale, 1_m);
    EXPECT_EQ(s.Bankroll.GraphTop, 150_m);
    EXPECT_EQ(s.Bankroll.BankrollPoint[0], 1_m);
    EXPECT_EQ(s.Bankroll.BankrollPointCount, 0);
    ASSERT_EQ(s.Script.Store.FlagTable.size(), 1u);
    EXPECT_EQ(s.Script.Store.FlagTable[0].Name, "Hot");
    EXPECT_FALSE(s.Script.Store.FlagTable[0].Value);
    EXPECT_FALSE(s.Script.Store.FlagTable[0].PreviousValue);
    EXPECT_EQ(t.Recorder.TableCaption, "Rolvenna");
    EXPECT_EQ(t.Recorder.WindowRefreshes, 1);
    EXPECT_NE(
        std::find(t.Recorder.TableCalls.begin(), t.Recorder.TableCalls.end(), "ResetBankrollGraph recentre"),
        t.Recorder.TableCalls.end());
}

TEST(NewGame, ChipStacksStayOnlyWhenAsked) {
    for (bool keep : {true, false}) {
        testing::TestGame t;
        t.Game.State.Settings.ReseedNewGamesOn = false;
        t.Game.State.Bets.BetAmount.Set(105, 40_m);
        t.Game.State.Bets.BetAmountAtRoll[105] = 40_m;
        t.Game.State.Script.ChipStackName[5] = "Pocket";
        NewGame(t.Game, keep);
        EXPECT_EQ(t.Game.State.Bets.BetAmount[105], keep ? 40_m : 0_m);
        EXPECT_EQ(t.Game.State.Bets.BetAmountAtRoll[105], keep ? 40_m : 0_m);
        EXPECT_EQ(t.Game.State.Script.ChipStackName[5], keep ? "Pocket" : "");
    }
}

TEST(NewGame, NegativeBeginningBankrollSwitchesNegativeBankrollsOn) {
    testing::TestGame t;
    t.Game.State.Settings.NewGameBankrollMode = 1;
    t.Game.State.Settings.ReseedNewGamesOn = false;
    t.Recorder.Answer(0, false, "-50");
    NewGame(t.Game, false);
    EXPECT_EQ(t.Game.State.Bets.BetAmount[bet::Bankroll], -50_m);
    EXPECT_TRUE(t.Game.State.Settings.NegativeBankrollOn);
}

TEST(NewGame, MinimisedTableTakesTheOfferedBankroll) {
    testing::TestGame t;
    t.Recorder.Minimised = true;
    t.Game.State.Settings.NewGameBankrollMode = 1;
    t.Game.State.Settings.ReseedNewGamesOn = false;
    t.Game.State.Settings.StartingBankroll = 800_m;
    NewGame(t.Game, false);
    EXPECT_EQ(t.Game.State.Bets.BetAmount[bet::Bankroll], 800_m);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

TEST(NewGame, EventsLogLines) {
    GameInFolder g("new-game-log");
    GameState& s = g.t.Game.State;
    const std::string log = g.PathOf("Events Log.txt");
    s.EventsLog.EventsLogFilePath = log;
    s.EventsLog.RecordEventsOn = true;
    s.EventsLog.RecordShooterChangesOn = true;
    s.Settings.StartingBankroll = 1234.5_m;
    s.Settings.RngChoice = RngKind::Rng4Ran2;
    g.t.Recorder.NowMilliseconds = 4242;
    WriteText(log, "Roll 1\r\n");

    NewGame(g.t.Game, false);
    FlushEventsLog(g.t.Game);
    EXPECT_EQ(LogLines(log), (std::vector<std::string>{
                                 "Roll 1", "======================================", " New game started",
                                 "      Beginning bankroll: $1234.5", "      RNG #4 seeded: 4242",
                                 "------New shooter coming out----------"}));

    // Clearing the log first: it starts again without the separator.
    s.EventsLog.ClearLogOnNewGameOn = true;
    s.Settings.ReseedNewGamesOn = false;
    NewGame(g.t.Game, false);
    FlushEventsLog(g.t.Game);
    EXPECT_EQ(LogLines(log),
              (std::vector<std::string>{" New game started", "      Beginning bankroll: $1234.5",
                                        "------New shooter coming out----------"}));
    EXPECT_EQ(s.EventsLog.EventsLogTopLine, 1);

    // With recording off nothing is written, but the log is still cleared.
    s.EventsLog.RecordEventsOn = false;
    NewGame(g.t.Game, false);
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST(NewGame, ClearingNeverDeletesAFileThatIsNotAnEventsLog) {
    GameInFolder g("new-game-foreign");
    GameState& s = g.t.Game.State;
    s.Settings.ReseedNewGamesOn = false;
    s.EventsLog.ClearLogOnNewGameOn = true;
    for (const std::string name : {"thesis.odt", "data.txt"}) {
        const std::string path = g.PathOf(name);
        if (name == "data.txt")
            testing::WriteBytes(path, {0x50, 0x4B, 0x03, 0x04, 0x00});
        else
            WriteText(path, "plain words");
        s.EventsLog.EventsLogFilePath = path;
        NewGame(g.t.Game, false);
        EXPECT_TRUE(std::filesystem::exists(path)) << name;
    }
}

TEST(NewGame, GamesLogStatisticsOnlyWhenItsWindowIsOpen) {
    for (bool open : {false, true}) {
        testing::TestGame t;
        t.Game.State.Settings.ReseedNewGamesOn = false;
        t.Game.State.Windows.GamesLogWindow.Open = open;
        NewGame(t.Game, false);
        const auto& calls = t.Recorder.TableCalls;
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "UpdateGamesPlayed") != calls.end(), open);
    }
}

}  // namespace
}  // namespace rv
