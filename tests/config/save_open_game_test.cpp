#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>

#include "autobet/auto_bet_file.h"
#include "bets/bankroll.h"
#include "bets/place_bet.h"
#include "commands/game_file_format.h"
#include "commands/open_game.h"
#include "commands/roll_dice.h"
#include "commands/save_game.h"
#include "common/file_write_guard.h"
#include "config_test_support.h"
#include "game/settlement_input_setters.h"
#include "vocab/working_state.h"

namespace rv {
namespace {

using testing::FileBytes;
using testing::GameInFolder;
using testing::WriteBytes;

constexpr size_t Record(size_t number) {
    return (number - 1) * RecordSize;
}

void PutCurrency(std::vector<uint8_t>& bytes, size_t record, size_t slot, int64_t units) {
    std::memcpy(bytes.data() + Record(record) + 8 * slot, &units, sizeof units);
}

std::string LinkedPathAt(const std::vector<uint8_t>& bytes, size_t record) {
    RecordReader reader(bytes);
    reader.SeekRecord(record);
    return ReadFileHeaderRecord(reader).LinkedPath;
}

// A script of `flags` Set-flag lines, saved to `path` and made the current, saved script.
void UseScriptWithFlags(GameInFolder& g, const std::string& path, int flags) {
    ScriptStore& store = g.t.Game.State.Script.Store;
    for (int i = 0; i < flags; ++i) {
        store.Lines.push_back(
            {.Kind = LineKind::Action, .Verb = ActionSetFlag, .Name = "Flag" + std::to_string(i)});
        AddAutoBetFlag(store, "Flag" + std::to_string(i));
    }
    SaveAutoBetFile(FileWriteGuard(), store, path, AutoBetFileMode::Replace);
    store.AutoBetFileName = path;
    store.AutoBetsUnsaved = false;
}

// A game that uses most of what the file holds.
void PlayALittle(GameState& s) {
    s.Bets.BetAmount.Set(bet::Bankroll, 612.5_m);
    s.Bets.BetAmount.Set(bet::PassLine, 10_m);
    s.Bets.BetAmount.Set(150, -20_m);
    s.Bets.TotalBet = 10_m;
    s.Roll.Point = 6;
    s.Dice.Die1 = 2;
    s.Dice.Die2 = 4;
    // The working states as the roll that set the point leaves them.
    ResetBetWorkingStates(s.Bets, s.Roll.Point, s.Dice.Die1 + s.Dice.Die2);
    s.Counters.RollCount[0] = 17;
    SetRollsSince(s.Counters, 0, 17);
    s.Counters.RollCount[5] = 3;
    s.Counters.RollGapCount[5 + RollEventCount * 200] = 3;
    s.Counters.ShooterCounter[19] = 4;
    s.Stats.BetWonStat[1][43][2] = 30_m;
    s.Stats.BetTrend[1][43] = 40000;  // beyond 16 bits: kept at the slot's limit
    s.Bankroll.BankrollPoint[1] = 600_m;
    s.Bankroll.BankrollPoint[2] = 640_m;
    s.Bankroll.BankrollPointCount = 2;
    s.Bankroll.GraphHighBankroll = 640_m;
    s.Bankroll.GraphLowBankroll = 600_m;
    // The game's extremes hold every point (those past the two set are 0), and its 17 rolls the sum.
    s.Bankroll.HighBankroll = 640_m;
    s.Bankroll.LowBankroll = 0_m;
    s.Bankroll.BankrollSum = Int128(10345) * 10000;
    s.Script.ChipStackName[7] = "Reserve";
    s.Script.AutoBetActive = true;
    s.Settings.CompBetMask[0] = 0x80000000u;
    s.Table.Chips.ChipDropCount = 40;
    for (int e = 1; e <= 40; ++e)
        s.Table.Chips.ChipDrop[e] = {.Bet = 43, .Chip = 2, .X = e, .Y = 9};
}

TEST(SaveOpenGame, DefaultGameRoundTripsByteForByte) {
    GameInFolder g("roundtrip-default");
    const std::string path = g.PathOf("default.crp");
    ASSERT_TRUE(SaveGame(g.t.Game, path));
    const std::vector<uint8_t> first = FileBytes(path);
    EXPECT_EQ(first.size(), 574 * RecordSize);

    g.t.Game.State.Bets.BetAmount.Set(bet::Bankroll, 1_m);  // changed, then undone by the open
    ASSERT_EQ(OpenGame(g.t.Game, path, OpenGameCaller::Startup), FileStatus::Read);
    EXPECT_EQ(g.t.Game.State.Bets.BetAmount[bet::Bankroll], 500_m);
    EXPECT_TRUE(g.t.Recorder.MessageBoxes.empty());
    ASSERT_TRUE(SaveGame(g.t.Game, path));
    EXPECT_EQ(FileBytes(path), first);
}

TEST(SaveOpenGame, PlayedGameWithChipsAndFlagsRoundTrips) {
    GameInFolder g("roundtrip-played");
    UseScriptWithFlags(g, g.PathOf("mine.bet"), 65);
    PlayALittle(g.t.Game.State);
    g.t.Game.State.Script.Store.FlagTable[64].Value = true;
    g.t.Game.State.Script.Store.FlagTable[3].PreviousValue = true;
    const std::string path = g.PathOf("default.crp");
    ASSERT_TRUE(SaveGame(g.t.Game, path));
    const std::vector<uint8_t> first = FileBytes(path);
    EXPECT_EQ(first.size(), (574 + 2 + 2) * RecordSize);
    EXPECT_EQ(LinkedPathAt(first, 1), "mine.bet");  // inside the data folder: relative

    // A fresh game of the same data folder, where the link to the script points.
    GameInFolder other("roundtrip-played-other");
    other.t.Game.Paths = g.t.Game.Paths;
    ASSERT_EQ(OpenGame(other.t.Game, path, OpenGameCaller::Startup), FileStatus::Read);
    const GameState& s = other.t.Game.State;
    ASSERT_EQ(s.Script.Store.FlagTable.size(), 65u);
    EXPECT_TRUE(s.Script.Store.FlagTable[64].Value);
    EXPECT_TRUE(s.Script.Store.FlagTable[3].PreviousValue);
    EXPECT_FALSE(s.Script.Store.FlagTable[3].Value);
    EXPECT_EQ(s.Stats.BetTrend[1][43], 32767);
    EXPECT_EQ(s.Settings.CompBetMask[0], 0x80000000u);
    EXPECT_EQ(s.Table.Chips.ChipDropCount, 40);
    EXPECT_EQ(s.Bets.BetAmount[150], -20_m);
    EXPECT_EQ(s.Bankroll.GraphHighBankroll, 640_m);
    EXPECT_TRUE(s.Script.LastRollAutoBetActive);
    ASSERT_TRUE(SaveGame(other.t.Game, path));
    EXPECT_EQ(FileBytes(path), first);
}

// A whole file holds a value for every flag of its script, also when the flags fill their last record:
// opened with the script as saved, the default game gives no box and keeps no copy aside.
TEST(SaveOpenGame, AWholeGameWithFlagsAndItsScriptAsSavedOpensWithoutABoxOrACopy) {
    for (const int flagCount : {1, 64, 65, 128}) {
        SCOPED_TRACE(flagCount);
        GameInFolder g("whole-flags");
        UseScriptWithFlags(g, g.PathOf("mine.bet"), flagCount);
        g.t.Game.State.Script.Store.FlagTable.back().Value = true;
        const std::string path = g.PathOf("default.crp");
        ASSERT_TRUE(SaveGame(g.t.Game, path));

        GameInFolder other("whole-flags-open");
        other.t.Game.Paths = g.t.Game.Paths;
        ASSERT_EQ(OpenGame(other.t.Game, path, OpenGameCaller::Startup), FileStatus::Read);
        EXPECT_TRUE(other.t.Recorder.MessageBoxes.empty()) << other.t.Recorder.MessageBoxes[0].Title;
        EXPECT_FALSE(std::filesystem::exists(g.PathOf("default (damaged).crp")));
        const std::vector<AutoBetFlag>& flags = other.t.Game.State.Script.Store.FlagTable;
        ASSERT_EQ(flags.size(), static_cast<size_t>(flagCount));
        EXPECT_TRUE(flags.back().Value);
    }
}

// The player's steps: negative bankrolls allowed, $10 left after a deposit at the ATM, $20 on the
// Field, then 3-4 and 2-2 from the pad. Every roll copies the bankroll, now below zero, into the
// contract amounts; the file the game is saved in must open again, also as the default game.
TEST(SaveOpenGame, AGameBelowZeroOpensAgain) {
    GameInFolder g("below-zero");
    Game& game = g.t.Game;
    game.State.Settings.NegativeBankrollOn = true;
    AtmTransaction(game, AtmKind::Deposit, 490_m, AtmCaller::ConfigureWindow);
    ASSERT_EQ(PlaceBet(game, bet::Field, 20_m).AppliedChange, 20_m);
    for (const auto& [die1, die2] : {std::pair{3, 4}, std::pair{2, 2}}) {
        game.State.Dice.Die1 = die1;
        game.State.Dice.Die2 = die2;
        game.State.Roll.ManualRollPending = true;
        RollDice(game);
    }
    ASSERT_EQ(game.State.Bets.BetAmount[bet::Bankroll], -10_m);

    for (const char* name : {"below.crp", "default.crp"}) {
        ASSERT_TRUE(SaveGame(game, g.PathOf(name)));
        GameInFolder other(std::string("below-zero-") + name);
        ASSERT_EQ(OpenGame(other.t.Game, g.PathOf(name), OpenGameCaller::FilePicker), FileStatus::Read)
            << name << ": " << other.t.Game.Session.Errors.LastErrorText;
        EXPECT_EQ(other.t.Game.State.Bets.BetAmount[bet::Bankroll], -10_m) << name;
        EXPECT_EQ(other.t.Game.State.Bets.EstablishedAmount, game.State.Bets.EstablishedAmount) << name;
        EXPECT_TRUE(other.t.Recorder.MessageBoxes.empty()) << name;
    }
}

TEST(SaveOpenGame, DefaultGameIsKnownByItsNameAlone) {
    GameInFolder g("names");
    std::filesystem::create_directory(g.Folder / "Sub");
    ASSERT_TRUE(SaveGame(g.t.Game, "  " + g.PathOf("Sub/DEFAULT.CRP") + " "));
    EXPECT_EQ(g.t.Recorder.TableCaption, "Rolvenna");
    EXPECT_EQ(g.t.Game.State.Roll.GameFilePath, "");

    g.t.Game.State.Roll.GameModified = true;
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("My Game.crp")));
    EXPECT_EQ(g.t.Recorder.TableCaption, "Rolvenna (my game.crp)");
    EXPECT_EQ(g.t.Game.State.Roll.GameFilePath, g.PathOf("My Game.crp"));  // the case is kept
    EXPECT_FALSE(g.t.Game.State.Roll.GameModified);
}

TEST(SaveOpenGame, UnsavedScriptGoesToDefaultBetOnlyWithTheDefaultGame) {
    GameInFolder g("default-bet");
    ScriptStore& store = g.t.Game.State.Script.Store;
    store.Lines.push_back({.Kind = LineKind::Comment, .Name = "note"});
    store.AutoBetsUnsaved = true;

    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("other.crp")));
    EXPECT_EQ(LinkedPathAt(FileBytes(g.PathOf("other.crp")), 1), "");
    EXPECT_FALSE(std::filesystem::exists(g.Folder / "default.bet"));

    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("default.crp")));
    EXPECT_EQ(LinkedPathAt(FileBytes(g.PathOf("default.crp")), 1), "default.bet");
    EXPECT_TRUE(std::filesystem::exists(g.Folder / "default.bet"));

    // An unsaved empty script links nothing and writes nothing.
    GameInFolder empty("default-bet-empty");
    empty.t.Game.State.Script.Store.AutoBetsUnsaved = true;
    ASSERT_TRUE(SaveGame(empty.t.Game, empty.PathOf("default.crp")));
    EXPECT_EQ(LinkedPathAt(FileBytes(empty.PathOf("default.crp")), 1), "");
    EXPECT_FALSE(std::filesystem::exists(empty.Folder / "default.bet"));
}

TEST(SaveOpenGame, ChangedMatrixGoesToDefaultPrb) {
    GameInFolder g("default-prb");
    g.t.Game.State.Dice.ProbabilityModified = true;
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("default.crp")));
    EXPECT_FALSE(g.t.Game.State.Dice.ProbabilityModified);
    EXPECT_EQ(LinkedPathAt(FileBytes(g.PathOf("default.crp")), 3), "default.prb");
}

TEST(SaveOpenGame, LogLinksFollowTheFiles) {
    GameInFolder g("log-links");
    g.t.Game.State.EventsLog.EventsLogFilePath = g.PathOf("Events Log.txt");  // never written
    g.t.Game.State.Script.Store.AutoBetOutputFileName = g.PathOf("out.txt");
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("game.crp")));
    const std::vector<uint8_t> bytes = FileBytes(g.PathOf("game.crp"));
    EXPECT_EQ(LinkedPathAt(bytes, 6), "");
    EXPECT_EQ(LinkedPathAt(bytes, 4), "out.txt");
    EXPECT_EQ(LinkedPathAt(bytes, 5), "default.glg");
}

TEST(SaveOpenGame, FailedSaveKeepsTheUnsavedMarkAndSaysSo) {
    GameInFolder g("save-fails");
    std::filesystem::create_directory(g.Folder / "taken.crp");  // a folder stands where the file goes
    g.t.Game.State.Roll.GameModified = true;
    EXPECT_FALSE(SaveGame(g.t.Game, g.PathOf("taken.crp")));
    EXPECT_TRUE(g.t.Game.State.Roll.GameModified);
    ASSERT_EQ(g.t.Recorder.MessageBoxes.size(), 1u);
    // The player learns which file, and what stands in its place.
    EXPECT_EQ(g.t.Recorder.MessageBoxes[0].Title, "Not a File");
    EXPECT_EQ(
        g.t.Recorder.MessageBoxes[0].Text.rfind(g.PathOf("taken.crp") + "\r\ris not a file but a folder", 0),
        0u);
    EXPECT_TRUE(std::filesystem::is_directory(g.Folder / "taken.crp"));
}

TEST(SaveOpenGame, MissingFileGoesToTheCallerAndChangesNothing) {
    GameInFolder g("missing");
    const GameState before = g.t.Game.State;
    try {
        OpenGame(g.t.Game, g.PathOf("nothing.crp"), OpenGameCaller::Startup);
        FAIL() << "no error";
    } catch (const TrappedError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::FileNotFound);
    }
    EXPECT_TRUE(g.t.Game.State == before);
    EXPECT_FALSE(std::filesystem::exists(g.Folder / "nothing.crp"));
}

TEST(SaveOpenGame, MagicMustNameFormat51) {
    GameInFolder g("magic");
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("good.crp")));
    std::vector<uint8_t> bytes = FileBytes(g.PathOf("good.crp"));

    std::vector<uint8_t> older = bytes;
    older[Record(1) + 34] = '0';  // "... Data Format 5.0"
    WriteBytes(g.Folder / "older.crp", older);
    std::vector<uint8_t> wrapped = bytes;
    const std::string magic = "Saved by hand, Data Format 5.1 (copy)";
    std::memcpy(wrapped.data(), magic.data(), magic.size());
    WriteBytes(g.Folder / "wrapped.crp", wrapped);

    g.t.Game.State.Bets.BetAmount.Set(bet::Bankroll, 77_m);
    const GameState before = g.t.Game.State;
    const std::string refusal =
        g.PathOf("older.crp") +
        "\r\rThis file is either from a different version, has been corrupted, or is not a true Rolvenna "
        "game file.";
    // Refused at start-up, the file is named too: the game the player left is not silently replaced.
    EXPECT_EQ(OpenGame(g.t.Game, g.PathOf("older.crp"), OpenGameCaller::Startup), FileStatus::Refused);
    ASSERT_EQ(g.t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(g.t.Recorder.MessageBoxes[0].Text, refusal + "\r\rThe game starts from the built-in settings.");

    EXPECT_EQ(OpenGame(g.t.Game, g.PathOf("older.crp"), OpenGameCaller::FilePicker), FileStatus::Refused);
    // The message box's own pacing time is the only thing the refusal changes.
    GameState expected = before;
    expected.Script.AutoBetTimeStamp = g.t.Game.State.Script.AutoBetTimeStamp;
    testing::ExpectSameGame(g.t.Game.State, expected);
    ASSERT_EQ(g.t.Recorder.MessageBoxes.size(), 2u);
    const MessageBoxRequest& box = g.t.Recorder.MessageBoxes[1];
    EXPECT_EQ(box.Text, refusal);
    EXPECT_EQ(box.Title, "Unable to Open Rolvenna Game File");
    EXPECT_EQ(box.HelpId, 105);
    EXPECT_EQ(box.Flags, 513);

    EXPECT_EQ(OpenGame(g.t.Game, g.PathOf("wrapped.crp"), OpenGameCaller::Startup), FileStatus::Read);
    EXPECT_EQ(g.t.Game.State.Bets.BetAmount[bet::Bankroll], 500_m);
}

TEST(SaveOpenGame, DamagedFilesAreRefusedToldAndChangeNothing) {
    GameInFolder g("damaged");
    PlayALittle(g.t.Game.State);
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("good.crp")));
    const std::vector<uint8_t> good = FileBytes(g.PathOf("good.crp"));

    struct Damage {
        const char* What;
        std::function<void(std::vector<uint8_t>&)> Apply;
    };
    const std::vector<Damage> damages = {
        {"chips past the end", [](auto& b) { PutCurrency(b, 14, 6, int64_t{2000000} * 10000); }},
        {"negative chip count", [](auto& b) { PutCurrency(b, 14, 6, -10000); }},
        {"whole number beyond 32 bits", [](auto& b) { PutCurrency(b, 10, 0, int64_t{1} << 60); }},
        {"generator 9", [](auto& b) { PutCurrency(b, 10, 24, 90000); }},
        {"die 0", [](auto& b) { PutCurrency(b, 14, 10, 50000); }},
        {"die 7", [](auto& b) { PutCurrency(b, 14, 10, 170000); }},
        {"point 7", [](auto& b) { PutCurrency(b, 14, 7, 70000); }},
        {"payoff wager 0", [](auto& b) { PutCurrency(b, 48 + 200 / 32, 200 % 32, 0); }},
        {"chip values out of order", [](auto& b) { PutCurrency(b, 19 + 3, 20, 20000000); }},
        {"chip value 0", [](auto& b) { PutCurrency(b, 19 + 3, 20, 0); }},
        // 3 after 5: above the smallest chip, below the one before it.
        {"chip value below the one before it", [](auto& b) { PutCurrency(b, 19 + 3, 22, 30000); }},
        {"negative bet", [](auto& b) { PutCurrency(b, 19 + 1, 18, -10000); }},
        {"chip set 8", [](auto& b) { PutCurrency(b, 10, 2, 80000); }},
        {"dice style 6", [](auto& b) { PutCurrency(b, 10, 3, 60000); }},
        {"working state 3", [](auto& b) { b[Record(47) + 2 * 43] = 3; }},
        // 257 would read as 1, working, were it cut to the byte the state is kept in.
        {"working state 257", [](auto& b) { b[Record(47) + 2 * 43] = 1, b[Record(47) + 2 * 43 + 1] = 1; }},
        {"chip on bet 0", [](auto& b) { b[Record(575)] = 0; }},
        {"window place not a number", [](auto& b) { std::memset(b.data() + Record(7) + 4, 0xFF, 4); }},
    };
    for (const Damage& damage : damages) {
        std::vector<uint8_t> bytes = good;
        damage.Apply(bytes);
        WriteBytes(g.Folder / "bad.crp", bytes);
        g.t.Recorder.MessageBoxes.clear();
        const GameState before = g.t.Game.State;
        EXPECT_EQ(OpenGame(g.t.Game, g.PathOf("bad.crp"), OpenGameCaller::Startup), FileStatus::Refused)
            << damage.What;
        GameState expected = before;
        expected.Script.AutoBetTimeStamp = g.t.Game.State.Script.AutoBetTimeStamp;
        EXPECT_TRUE(g.t.Game.State == expected) << damage.What;
        ASSERT_EQ(g.t.Recorder.MessageBoxes.size(), 1u) << damage.What;
        EXPECT_EQ(g.t.Recorder.MessageBoxes[0].Text.rfind(g.PathOf("bad.crp") + "\r\r", 0), 0u)
            << damage.What;
    }
}

// A file cut short is read as far as its whole records go: the fixed records it lacks are those of
// the built-in game, the chips it lacks are left out. The player is told, the file named.
TEST(SaveOpenGame, FilesCutShortAreReadAsFarAsTheyGo) {
    GameInFolder g("cut-short");
    PlayALittle(g.t.Game.State);
    SetMaximumBet(g.t.Game, 2500_m);
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("good.crp")));
    const std::vector<uint8_t> good = FileBytes(g.PathOf("good.crp"));
    ASSERT_EQ(good.size(), (574 + 2) * RecordSize);

    struct Cut {
        size_t Bytes;
        Money Bankroll;          // record 19
        int32_t Shooter19;       // record 540
        const char* StackName7;  // record 543
        Money PassLine;          // record 20; its 40 chips in records 575 and 576
    };
    for (const Cut& cut : {Cut{RecordSize, 500_m, 0, "", 0_m}, Cut{300 * RecordSize, 612.5_m, 0, "", 10_m},
                           Cut{574 * RecordSize + 10, 612.5_m, 4, "Reserve", 10_m},
                           Cut{575 * RecordSize + 100, 612.5_m, 4, "Reserve", 10_m}}) {
        WriteBytes(g.Folder / "cut.crp", std::vector<uint8_t>(good.begin(), good.begin() + cut.Bytes));
        GameInFolder opener("cut-short-open");
        ASSERT_EQ(OpenGame(opener.t.Game, g.PathOf("cut.crp"), OpenGameCaller::FilePicker), FileStatus::Read)
            << cut.Bytes;
        const GameState& s = opener.t.Game.State;
        EXPECT_EQ(s.Bets.BetAmount[bet::Bankroll], cut.Bankroll) << cut.Bytes;
        EXPECT_EQ(s.Settings.MaximumBet, cut.Bytes > RecordSize ? 2500_m : 1000_m) << cut.Bytes;
        EXPECT_EQ(s.Counters.ShooterCounter[19], cut.Shooter19) << cut.Bytes;
        EXPECT_EQ(s.Script.ChipStackName[7], cut.StackName7) << cut.Bytes;
        // The chips cut off are laid out anew from the bets: the Pass Line's pile shows its amount.
        EXPECT_EQ(s.Bets.BetAmount[bet::PassLine], cut.PassLine) << cut.Bytes;
        Money onTheLayout;
        for (int32_t e = 1; e <= s.Table.Chips.ChipDropCount; ++e) {
            const ChipDropEntry& drop = s.Table.Chips.ChipDrop[e];
            EXPECT_EQ(drop.Bet, bet::PassLine) << cut.Bytes;
            onTheLayout += s.Bets.BetAmount[bet::BettingUnit - 1 + drop.Chip];
        }
        EXPECT_EQ(onTheLayout, cut.PassLine) << cut.Bytes;
        // A file that lost its Games Log link takes the default log without a word of its own: the
        // cut is told once.
        const std::vector<MessageBoxRequest>& boxes = opener.t.Recorder.MessageBoxes;
        ASSERT_EQ(boxes.size(), 1u) << cut.Bytes;
        const MessageBoxRequest& box = boxes.back();
        EXPECT_EQ(box.Title, "Rolvenna Game File Cut Short");
        EXPECT_EQ(box.Text.rfind(g.PathOf("cut.crp") + "\r\rThis game file is cut short.", 0), 0u)
            << box.Text;
    }
}

// A file cut at the end of a record inside its flag records, or one ending in part of a record, is
// told and kept aside as any file cut short, though its fixed records and chips are whole: the flags
// the file lacks values for start off. A script changed since the game was saved, with more flags than
// the file holds, is told as changed; the file is whole.
TEST(SaveOpenGame, AFileCutInsideItsFlagsOrEndingInPartOfARecordIsToldAndKeptAside) {
    GameInFolder g("cut-in-flags");
    UseScriptWithFlags(g, g.PathOf("flags.bet"), 65);
    PlayALittle(g.t.Game.State);
    g.t.Game.State.Script.Store.FlagTable[1].Value = true;
    g.t.Game.State.Script.Store.FlagTable[64].Value = true;
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("good.crp")));
    const std::vector<uint8_t> good = FileBytes(g.PathOf("good.crp"));
    // 574 fixed records, two of chips, two of flags.
    ASSERT_EQ(good.size(), (574 + 2 + 2) * RecordSize);

    struct Cut {
        const char* What;
        std::vector<uint8_t> Bytes;
        bool Flag64;
    };
    std::vector<uint8_t> trailing = good;
    trailing.insert(trailing.end(), 10, uint8_t{0});
    const Cut cuts[] = {
        {"cut after the first flag record", {good.begin(), good.end() - RecordSize}, false},
        {"a part of a record after the last one", trailing, true},
        {"cut inside the last flag record", {good.begin(), good.end() - 100}, false},
    };
    int copies = 0;
    for (const Cut& cut : cuts) {
        const std::string path = g.PathOf("default.crp");
        WriteBytes(path, cut.Bytes);
        GameInFolder opener("cut-in-flags-open");
        opener.t.Game.Paths = g.t.Game.Paths;
        ASSERT_EQ(OpenGame(opener.t.Game, path, OpenGameCaller::FilePicker), FileStatus::Read) << cut.What;
        const std::vector<AutoBetFlag>& flags = opener.t.Game.State.Script.Store.FlagTable;
        ASSERT_EQ(flags.size(), 65u) << cut.What;
        EXPECT_TRUE(flags[1].Value) << cut.What;
        EXPECT_EQ(flags[64].Value, cut.Flag64) << cut.What;
        const std::vector<MessageBoxRequest>& boxes = opener.t.Recorder.MessageBoxes;
        ASSERT_EQ(boxes.size(), 1u) << cut.What;
        EXPECT_EQ(boxes[0].Title, "Rolvenna Game File Cut Short") << cut.What;
        ++copies;
        const std::string copy = g.PathOf(
            copies == 1 ? "default (damaged).crp" : "default (damaged " + std::to_string(copies) + ").crp");
        EXPECT_NE(boxes[0].Text.find("A copy of it is kept as " + copy + "."), std::string::npos)
            << cut.What << ": " << boxes[0].Text;
        EXPECT_EQ(FileBytes(copy), cut.Bytes) << cut.What;
    }

    // The script grown since: told as changed, and the file is not copied.
    ScriptStore& store = g.t.Game.State.Script.Store;
    store.Lines.push_back({.Kind = LineKind::Action, .Verb = ActionSetFlag, .Name = "Later"});
    AddAutoBetFlag(store, "Later");
    const auto savedWith = std::filesystem::last_write_time(g.PathOf("flags.bet"));
    SaveAutoBetFile(FileWriteGuard(), store, g.PathOf("flags.bet"), AutoBetFileMode::Replace);
    // Later than the time stamp the game holds, as a change made after the save is.
    std::filesystem::last_write_time(g.PathOf("flags.bet"), savedWith + std::chrono::seconds(10));
    WriteBytes(g.PathOf("default.crp"), good);
    GameInFolder opener("cut-in-flags-changed");
    opener.t.Game.Paths = g.t.Game.Paths;
    ASSERT_EQ(OpenGame(opener.t.Game, g.PathOf("default.crp"), OpenGameCaller::FilePicker), FileStatus::Read);
    ASSERT_EQ(opener.t.Game.State.Script.Store.FlagTable.size(), 66u);
    ASSERT_EQ(opener.t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(opener.t.Recorder.MessageBoxes[0].Title, "Altered Auto-Bet File");
    EXPECT_FALSE(
        std::filesystem::exists(g.PathOf("default (damaged " + std::to_string(copies + 1) + ").crp")));
}

// Whatever a damaged file's text fields hold reads to one form: zero bytes in a link or a chip-stack
// name end the text, so that opening and saving the file twice gives the same bytes.
TEST(SaveOpenGame, TextFieldsHoldingZeroBytesReadToOneForm) {
    GameInFolder g("zero-bytes");
    PlayALittle(g.t.Game.State);
    g.t.Game.State.Script.Store.AutoBetOutputFileName = g.PathOf("output.txt");
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("game.crp")));
    std::vector<uint8_t> bytes = FileBytes(g.PathOf("game.crp"));
    // The output file's link (record 4) holds zeros after its text and a separator at the end, which
    // the path saved leaves out. The name of chip-stack 7 (record 543, field 1) ends in zeros.
    const std::string linked(58, 'o');
    std::fill(bytes.begin() + Record(4) + 100, bytes.begin() + Record(4) + 200, uint8_t{0});
    std::copy(linked.begin(), linked.end(), bytes.begin() + Record(4) + 100);
    bytes[Record(4) + 199] = '/';
    std::fill(bytes.begin() + Record(543) + 80 + 3, bytes.begin() + Record(543) + 160, uint8_t{0});
    WriteBytes(g.Folder / "damaged.crp", bytes);

    GameInFolder first("zero-bytes-first");
    first.t.Game.Paths = g.t.Game.Paths;
    ASSERT_EQ(OpenGame(first.t.Game, g.PathOf("damaged.crp"), OpenGameCaller::FilePicker), FileStatus::Read);
    EXPECT_EQ(first.t.Game.State.Script.ChipStackName[7], "Res");
    EXPECT_EQ(first.t.Game.State.Script.Store.AutoBetOutputFileName, g.PathOf(linked));
    ASSERT_TRUE(SaveGame(first.t.Game, g.PathOf("saved.crp")));
    const std::vector<uint8_t> saved = FileBytes(g.PathOf("saved.crp"));

    GameInFolder second("zero-bytes-second");
    second.t.Game.Paths = g.t.Game.Paths;
    ASSERT_EQ(OpenGame(second.t.Game, g.PathOf("saved.crp"), OpenGameCaller::FilePicker), FileStatus::Read);
    ASSERT_TRUE(SaveGame(second.t.Game, g.PathOf("again.crp")));
    EXPECT_EQ(FileBytes(g.PathOf("again.crp")), saved);
    EXPECT_TRUE(std::none_of(saved.begin() + Record(4) + 100, saved.begin() + Record(4) + 200,
                             [](uint8_t byte) { return byte == 0; }));
}

// The flag table keeps every flag ever registered, more than a script can register; the file keeps
// the values of as many flags as a script registers, so the longest game file still opens: a full
// layout and 40,000 flags make 574 fixed records, 32 chip records and 512 flag records.
TEST(SaveOpenGame, AGameWithMoreFlagsThanAScriptHoldsSavesAndOpensAgain) {
    GameInFolder g("many-flags");
    UseScriptWithFlags(g, g.PathOf("flags.bet"), 3);
    GameState& state = g.t.Game.State;
    PlayALittle(state);
    state.Table.Chips.ChipDropCount = ChipDropCapacity;
    for (int e = 1; e <= ChipDropCapacity; ++e)
        state.Table.Chips.ChipDrop[e] = {.Bet = 43, .Chip = 2, .X = e % 600, .Y = 9};
    std::vector<AutoBetFlag>& flags = state.Script.Store.FlagTable;
    while (flags.size() < 40000)
        flags.push_back({.Name = "Kept" + std::to_string(flags.size())});
    flags[1].Value = true;
    flags[2].PreviousValue = true;
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("many.crp")));
    EXPECT_EQ(std::filesystem::file_size(g.Folder / "many.crp"), 286208u);

    GameInFolder other("many-flags-open");
    other.t.Game.Paths = g.t.Game.Paths;
    ASSERT_EQ(OpenGame(other.t.Game, g.PathOf("many.crp"), OpenGameCaller::FilePicker), FileStatus::Read)
        << other.t.Game.Session.Errors.LastErrorText;
    const GameState& s = other.t.Game.State;
    EXPECT_TRUE(other.t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(s.Table.Chips.ChipDropCount, ChipDropCapacity);
    ASSERT_EQ(s.Script.Store.FlagTable.size(), 3u);
    EXPECT_FALSE(s.Script.Store.FlagTable[0].Value);
    EXPECT_TRUE(s.Script.Store.FlagTable[1].Value);
    EXPECT_TRUE(s.Script.Store.FlagTable[2].PreviousValue);
    EXPECT_EQ(s.Bets.BetAmount[bet::Bankroll], 612.5_m);
}

TEST(SaveOpenGame, ReaderCorrectionsOfTheStoredValues) {
    GameInFolder g("corrections");
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("game.crp")));
    const std::vector<uint8_t> good = FileBytes(g.PathOf("game.crp"));
    auto openWith = [&](size_t record, size_t slot, int64_t units) {
        std::vector<uint8_t> bytes = good;
        PutCurrency(bytes, record, slot, units);
        WriteBytes(g.Folder / "changed.crp", bytes);
        EXPECT_EQ(OpenGame(g.t.Game, g.PathOf("changed.crp"), OpenGameCaller::Startup), FileStatus::Read);
        return g.t.Game.State;
    };

    struct KeyIn {
        int32_t Stored;
        int32_t Taken;
    };
    for (const KeyIn& k : {KeyIn{0, 1}, KeyIn{84, 1}, KeyIn{100, 1}, KeyIn{105, 1}, KeyIn{101, 101},
                           KeyIn{104, 104}, KeyIn{83, 83}}) {
        EXPECT_EQ(openWith(14, 4, int64_t{k.Stored} * 10000).Table.KeyInBetNumber, k.Taken) << k.Stored;
    }

    struct Stack {
        int32_t Stored;
        int32_t Shown;
        const char* Name;
    };
    for (const Stack& k : {Stack{99, 102, "Chip-Stack # 2"}, Stack{200, 102, "Chip-Stack # 2"},
                           Stack{100, 100, "Chip-Stack # 0"}, Stack{199, 199, "Chip-Stack # 99"}}) {
        g.t.Game.State.Table.VisibleChipStack[2] = 102;
        g.t.Game.State.Bets.BetName[102] = "Chip-Stack # 2";
        const GameState s = openWith(17, 11, int64_t{k.Stored} * 10000);
        EXPECT_EQ(s.Table.VisibleChipStack[2], k.Shown) << k.Stored;
        EXPECT_EQ(s.Bets.BetName[102], k.Name) << k.Stored;
    }

    EXPECT_EQ(openWith(13, 4, -50000).AutoPlay.ModifyRules[0].Amount, 5_m);
    EXPECT_EQ(openWith(13, 5, -50000).AutoPlay.ModifyRules[1].Amount, 0_m);
    EXPECT_EQ(openWith(13, 12, 70000).AutoPlay.ModifyRules[0].UnitCode, 0);
    EXPECT_EQ(openWith(13, 1, 40000).AutoPlay.ModifyRules[2].Operator, 0);
    EXPECT_EQ(openWith(11, 5, 90000).Settings.OddsCalcMethod, OddsCalcMethod::AutoSelect);

    // The graph holds no more points than the game has rolls, and its scales are those of the buttons.
    EXPECT_EQ(openWith(14, 19, 5260000).Bankroll.BankrollPointCount, 0);
    EXPECT_EQ(openWith(14, 19, 3000000).Bankroll.BankrollPointCount, 0);
    EXPECT_EQ(openWith(14, 21, 0).Bankroll.GraphScale, 1_m);
    EXPECT_EQ(openWith(14, 21, 30000).Bankroll.GraphScale, 1_m);
    EXPECT_EQ(openWith(14, 21, 40000).Bankroll.GraphScale, 4_m);
    EXPECT_EQ(openWith(14, 22, 30000).Bankroll.GraphSnapBackScale, 1_m);
    GameInFolder played("corrections-played");
    PlayALittle(played.t.Game.State);  // 17 rolls
    ASSERT_TRUE(SaveGame(played.t.Game, played.PathOf("played.crp")));
    std::vector<uint8_t> playedBytes = FileBytes(played.PathOf("played.crp"));
    PutCurrency(playedBytes, 14, 19, 5260000);
    WriteBytes(played.Folder / "played.crp", playedBytes);
    ASSERT_EQ(OpenGame(played.t.Game, played.PathOf("played.crp"), OpenGameCaller::Startup),
              FileStatus::Read);
    EXPECT_EQ(played.t.Game.State.Bankroll.BankrollPointCount, 17);

    const GameState dice = openWith(14, 10, 350000);
    EXPECT_EQ(dice.Dice.Die1, 3);
    EXPECT_EQ(dice.Dice.Die2, 5);

    // Chips past the table's thousand are read and dropped; the flags after them are still found.
    GameInFolder many("corrections-many");
    UseScriptWithFlags(many, many.PathOf("f.bet"), 1);
    many.t.Game.State.Script.Store.FlagTable[0].Value = true;
    many.t.Game.State.Table.Chips.ChipDropCount = 1000;
    many.t.Game.State.Table.Chips.ChipDrop.fill({.Bet = 49, .Chip = 1, .X = 10, .Y = 10});
    ASSERT_TRUE(SaveGame(many.t.Game, many.PathOf("many.crp")));
    std::vector<uint8_t> bytes = FileBytes(many.PathOf("many.crp"));
    // 1024 chips fill the same 32 records; the 24 past the thousandth are dropped.
    PutCurrency(bytes, 14, 6, 1024 * 10000);
    many.t.Game.State.Script.Store.FlagTable[0].Value = false;
    WriteBytes(many.Folder / "many.crp", bytes);
    ASSERT_EQ(OpenGame(many.t.Game, many.PathOf("many.crp"), OpenGameCaller::Startup), FileStatus::Read);
    EXPECT_EQ(many.t.Game.State.Table.Chips.ChipDropCount, 1000);
    EXPECT_TRUE(many.t.Game.State.Script.Store.FlagTable[0].Value);
}

TEST(SaveOpenGame, OpeningPreparesTheNextRollAndTheTable) {
    GameInFolder g("after-open");
    PlayALittle(g.t.Game.State);
    SetRollsSince(g.t.Game.State.Counters, 0, 3);
    g.t.Game.State.Bets.BetWorkingState[31] = WorkingState::CalledOff;
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("played.crp")));
    g.t.Game.State.Roll.GameModified = true;
    g.t.Game.State.Script.Store.AutoBetsUnsaved = true;
    ASSERT_EQ(OpenGame(g.t.Game, g.PathOf("played.crp"), OpenGameCaller::FilePicker), FileStatus::Read);
    const GameState& s = g.t.Game.State;
    EXPECT_EQ(RollsSince(s.Counters, 0), 17);
    EXPECT_EQ(s.Bets.PreviousWorkingState[31], WorkingState::CalledOff);
    EXPECT_FALSE(s.Roll.GameModified);
    EXPECT_FALSE(s.Script.Store.AutoBetsUnsaved);
    EXPECT_EQ(s.Roll.GameFilePath, g.PathOf("played.crp"));
    EXPECT_EQ(g.t.Recorder.TableCaption, "Rolvenna (played.crp)");
    EXPECT_EQ(g.t.Recorder.TableCalls.back(), "TableReloaded");
    EXPECT_EQ(g.t.Recorder.WindowRefreshes, 1);
}

// The bets work as the opened game's point and last roll say, whatever states the file holds; the
// player's calls ON and OFF stay, and the next roll logs no change the opening made.
TEST(SaveOpenGame, OpeningResetsTheWorkingStates) {
    constexpr int32_t Place6 = bet::FirstPlace + 2;
    constexpr int32_t Place8 = bet::FirstPlace + 3;
    struct Case {
        int32_t Point;
        int Die1, Die2;
        WorkingState Saved, Opened;
    };
    const Case cases[] = {
        {0, 3, 4, WorkingState::Working, WorkingState::NotWorking},  // come-out: Place bets are off
        {6, 2, 4, WorkingState::NotWorking, WorkingState::Working},  // the roll just set the point
        {6, 3, 5, WorkingState::NotWorking, WorkingState::NotWorking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Point * 100 + c.Die1 * 10 + c.Die2);
        GameInFolder g("open-working-states");
        GameState& s = g.t.Game.State;
        s.Roll.Point = c.Point;
        s.Dice.Die1 = c.Die1;
        s.Dice.Die2 = c.Die2;
        s.Bets.BetWorkingState[Place6] = c.Saved;
        s.Bets.BetWorkingState[Place8] = WorkingState::CalledOn;
        ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("states.crp")));
        ASSERT_EQ(OpenGame(g.t.Game, g.PathOf("states.crp"), OpenGameCaller::FilePicker), FileStatus::Read);
        EXPECT_EQ(s.Bets.BetWorkingState[Place6], c.Opened);
        EXPECT_EQ(s.Bets.BetWorkingState[Place8], WorkingState::CalledOn);
        EXPECT_EQ(s.Bets.PreviousWorkingState, s.Bets.BetWorkingState);
    }
}

}  // namespace
}  // namespace rv
