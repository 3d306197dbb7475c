/*
 * These tests save a game, disturb the files it links to, open it again and check what was
 * restored and which message boxes appeared. In the companion file tests Opened does the round
 * trip: the save, the test's change, the clearing of recorded boxes and the opening all use one
 * game object, so state left by one round is carried into the next. The window tests instead open
 * the saved game in a second, fresh game, or call the screen correction directly, so that what
 * they see cannot be left over from before the save.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>

#include "autobet/auto_bet_file.h"
#include "commands/companion_files.h"
#include "commands/game_file_format.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "common/file_write_guard.h"
#include "config_test_support.h"
#include "logs/games_log_file.h"
#include "vocab/dice_roll.h"

namespace rv {
namespace {

using testing::FileBytes;
using testing::GameInFolder;
using testing::WriteBytes;
using testing::WriteText;

// Rewrites the stored path or time stamp of one header record of a saved game file.
void SetLink(const std::string& gamePath, size_t record, const std::string& path, const std::string& stamp) {
    // The record is patched in place: the whole file is read, one header record is decoded,
    // changed and encoded again, and the file is written back. The other fields of that record go
    // through the decoding and encoding unchanged.
    std::vector<uint8_t> bytes = FileBytes(gamePath);
    RecordReader reader(bytes);
    reader.SeekRecord(record);
    FileHeaderRecord header = ReadFileHeaderRecord(reader);
    header.LinkedPath = path;
    header.LinkedStamp = stamp;
    RecordWriter writer;
    WriteFileHeaderRecord(writer, header);
    // Records count from 1, so record 6 starts at byte 5 * RecordSize. The file must already hold
    // that many records; its length and its other records stay as they were.
    std::memcpy(bytes.data() + (record - 1) * RecordSize, writer.Data().data(), RecordSize);
    WriteBytes(gamePath, bytes);
}

// Builds the text that the boxes for the script, dice roll, probability and log files have in
// common. It is compared whole, so a change of a single blank or line break in the message fails
// the tests.
std::string Following(const std::string& kind, const std::string& what, const std::string& path) {
    return "The following " + kind + " (that was in use when this game was saved) " + what + ":\r\r" + path;
}

// Holds the game and its folder for the length of one test. A test may call SaveChangeAndOpen many
// times; each call saves whatever the last opening and the test's own edits left in the game.
struct Opened {
    explicit Opened(const std::string& name) : g(name) {}
    // Saves the game as it stands, lets the test change the file, then opens it again.
    FileStatus SaveChangeAndOpen(const std::function<void(const std::string&)>& change) {
        const std::string path = g.PathOf("game.crp");
        // The save comes first because the change usually edits or removes something the saved
        // game refers to. A failed save is reported but does not stop the round.
        EXPECT_TRUE(SaveGame(g.t.Game, path));
        change(path);
        // Cleared after the save and the change, so that the boxes a test counts come from the
        // opening alone and not from an earlier round.
        g.t.Recorder.MessageBoxes.clear();
        return OpenGame(g.t.Game, path, OpenGameCaller::Startup);
    }
    // A reference to the live list, so the next SaveChangeAndOpen empties what a caller still
    // holds.
    const std::vector<MessageBoxRequest>& Boxes() const { return g.t.Recorder.MessageBoxes; }
    GameInFolder g;
};

TEST(CompanionFiles, NoAutoBetFileGivesAnEmptyScriptAndAFreshWorkingCopy) {
    Opened o("no-script");
    // The line is put in memory without a script file to back it. Since the same game object is
    // opened again, an empty script afterwards shows that opening replaced the old lines and did
    // not merely leave them alone.
    o.g.t.Game.State.Script.Store.Lines.push_back({.Kind = LineKind::Comment, .Name = "old"});
    EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
    EXPECT_TRUE(o.Boxes().empty());
    EXPECT_TRUE(o.g.t.Game.State.Script.Store.Lines.empty());
    EXPECT_TRUE(std::filesystem::exists(o.g.Folder / "active.tmp"));
}

TEST(CompanionFiles, AlteredAndMissingAutoBetFiles) {
    Opened o("script");
    ScriptStore& store = o.g.t.Game.State.Script.Store;
    store.Lines.push_back({.Kind = LineKind::Action, .Verb = ActionSetFlag, .Name = "Hot"});
    AddAutoBetFlag(store, "Hot");
    const std::string scriptPath = o.g.PathOf("mine.bet");
    SaveAutoBetFile(FileWriteGuard(), store, scriptPath, AutoBetFileMode::Replace);
    // The script was written just before. Naming its file and clearing the unsaved mark make the
    // game one that uses a script already on disk, which is what the save has to link.
    store.AutoBetFileName = scriptPath;
    store.AutoBetsUnsaved = false;
    // Set only after the script file was written: the true value expected after the opening
    // belongs to the game, not to the script file.
    store.FlagTable[0].Value = true;

    // Record 1 carries the script's link. Its path still leads to the real file and only the stamp
    // is wrong, so the player is told of a change, yet the script is loaded and its flag keeps its
    // value.
    EXPECT_EQ(o.SaveChangeAndOpen(
                  [&](const std::string& game) { SetLink(game, 1, scriptPath, "1999-01-01 00:00:00"); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Altered Auto-Bet File");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Auto-Bet file", "has been changed", scriptPath));
    EXPECT_EQ(o.Boxes()[0].HelpId, 105);
    EXPECT_EQ(o.Boxes()[0].Flags, 1);
    ASSERT_EQ(o.g.t.Game.State.Script.Store.FlagTable.size(), 1u);
    EXPECT_TRUE(o.g.t.Game.State.Script.Store.FlagTable[0].Value);

    // Missing: the script is emptied and the flag record skipped; the chips are still read.
    o.g.t.Game.State.Table.Chips.ChipDropCount = 1;
    // Chip drops are numbered from 1, so a count of 1 goes with entry 1 and not with entry 0.
    o.g.t.Game.State.Table.Chips.ChipDrop[1] = {.Bet = 43, .Chip = 1, .X = 5, .Y = 6};
    EXPECT_EQ(o.SaveChangeAndOpen([&](const std::string&) { std::filesystem::remove(scriptPath); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Missing Auto-Bet File");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Auto-Bet file", "was not found", scriptPath));
    EXPECT_TRUE(o.g.t.Game.State.Script.Store.Lines.empty());
    EXPECT_TRUE(o.g.t.Game.State.Script.Store.FlagTable.empty());
    EXPECT_EQ(o.g.t.Game.State.Table.Chips.ChipDropCount, 1);
}

// A script opened from the working copy itself links the game to "active.tmp". Each opening writes
// the working copy again; one that already holds the script keeps its time stamp, so the game opens as
// saved however often it is opened, and saving it again gives the same bytes. A changed script still
// reaches the working copy.
TEST(CompanionFiles, AGameLinkedToTheWorkingCopyOpensAsSavedEveryTime) {
    Opened o("working-copy-link");
    ScriptStore& store = o.g.t.Game.State.Script.Store;
    store.Lines.push_back({.Kind = LineKind::Comment, .Name = "kept"});
    const std::string workingCopy = o.g.PathOf("active.tmp");
    SaveAutoBetFile(FileWriteGuard(), store, workingCopy, AutoBetFileMode::Replace);
    // Written a while ago, so that writing it again would show in its stamp.
    std::filesystem::last_write_time(
        workingCopy, std::filesystem::last_write_time(workingCopy) - std::chrono::seconds(10));
    store.AutoBetsUnsaved = false;
    const std::string game = o.g.PathOf("game.crp");
    // The save has to follow the change of the file's time, because the stamp is stored with the
    // link. In the other order the stored stamp would already be out of date and the first opening
    // would report an altered file.
    ASSERT_TRUE(SaveGame(o.g.t.Game, game));
    const std::vector<uint8_t> saved = FileBytes(game);

    // One opening is not enough: if it gave the working copy a new stamp, the next opening would
    // be the one to find the link out of date.
    for (int opening = 1; opening <= 2; ++opening) {
        GameInFolder other("working-copy-link-open");
        // Sharing the paths makes both games use the same data folder, and so the same active.tmp.
        // PathOf still goes by the second game's own folder, which is why again.crp does not land
        // beside the first game's files.
        other.t.Game.Paths = o.g.t.Game.Paths;
        ASSERT_EQ(OpenGame(other.t.Game, game, OpenGameCaller::FilePicker), FileStatus::Read);
        // The streamed text is evaluated only when the check fails, and then the list has a first
        // element to show.
        EXPECT_TRUE(other.t.Recorder.MessageBoxes.empty())
            << "opening " << opening << ": " << other.t.Recorder.MessageBoxes[0].Title;
        ASSERT_EQ(other.t.Game.State.Script.Store.Lines.size(), 1u);
        ASSERT_TRUE(SaveGame(other.t.Game, other.PathOf("again.crp")));
        // Equal bytes cover the stored stamp as well as the path and the rest of the game, so a
        // rewritten working copy would show here too.
        EXPECT_EQ(FileBytes(other.PathOf("again.crp")), saved) << "opening " << opening;
    }

    store.Lines.push_back({.Kind = LineKind::Comment, .Name = "added"});
    // The old bytes must be read before the save overwrites them. This is the other half of the
    // rule: an unchanged script leaves the working copy's stamp alone, but an added line has to be
    // written.
    const std::vector<uint8_t> before = FileBytes(workingCopy);
    SaveAutoBetFile(FileWriteGuard(), store, workingCopy, AutoBetFileMode::Temporary);
    EXPECT_NE(FileBytes(workingCopy), before);
    EXPECT_EQ(store.AutoBetFileName, workingCopy);
}

TEST(CompanionFiles, MissingAndAlteredDiceRollFiles) {
    Opened o("dice-roll");
    const std::string rolls = o.g.PathOf("rolls.rol");
    // Each roll takes one byte, so this file holds two rolls and roll number 2, used below as both
    // the next and the last one, is still inside it.
    WriteBytes(rolls, {EncodeDiceRoll({3, 4}), EncodeDiceRoll({6, 6})});
    GameState& s = o.g.t.Game.State;
    s.Dice.DiceRollFilePath = rolls;
    s.Dice.NextRollNumber = 2;
    s.Dice.LastRollNumber = 2;
    s.Dice.RecorderMode = RecorderModeValue::Playback;

    // With the link untouched, position and playback mode come back as saved. The selection anchor
    // is not set by this test; it comes out equal to the next roll number, 2.
    EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
    EXPECT_TRUE(o.Boxes().empty());
    EXPECT_EQ(o.g.t.Game.State.Dice.DiceRollFilePath, rolls);
    EXPECT_EQ(o.g.t.Game.State.Dice.NextRollNumber, 2);
    EXPECT_EQ(o.g.t.Game.State.Dice.RollSelectionAnchor, 2);
    EXPECT_EQ(o.g.t.Game.State.Dice.RecorderMode, RecorderModeValue::Playback);

    // Record 2 carries the dice roll link. A changed file stays linked, but the saved position may
    // no longer fit its contents, so the game goes back to roll 1 and the recorder is switched
    // off.
    EXPECT_EQ(o.SaveChangeAndOpen([&](const std::string& game) { SetLink(game, 2, rolls, "changed"); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Altered Dice Roll File");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Dice Roll file", "has been changed", rolls));
    EXPECT_EQ(o.g.t.Game.State.Dice.DiceRollFilePath, rolls);
    EXPECT_EQ(o.g.t.Game.State.Dice.NextRollNumber, 1);
    EXPECT_EQ(o.g.t.Game.State.Dice.RecorderMode, RecorderModeValue::Off);

    // Recording at roll 3 would add to the end of a file of two rolls. It is the mode in which
    // opening the game could most easily bring the removed file back into being, which the last
    // check of this test rules out.
    o.g.t.Game.State.Dice.RecorderMode = RecorderModeValue::Record;
    o.g.t.Game.State.Dice.NextRollNumber = 3;
    EXPECT_EQ(o.SaveChangeAndOpen([&](const std::string&) { std::filesystem::remove(rolls); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Missing Dice Roll File");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Dice Roll file", "was not found", rolls));
    // With the file gone the game is left as one without any roll file: no path, recorder off,
    // next roll 1 and last roll 0, with the anchor following the next roll.
    const DiceState& dice = o.g.t.Game.State.Dice;
    EXPECT_EQ(dice.DiceRollFilePath, "");
    EXPECT_EQ(dice.RecorderMode, RecorderModeValue::Off);
    EXPECT_EQ(dice.NextRollNumber, 1);
    EXPECT_EQ(dice.LastRollNumber, 0);
    EXPECT_EQ(dice.RollSelectionAnchor, 1);
    EXPECT_FALSE(std::filesystem::exists(rolls));  // never created
}

TEST(CompanionFiles, MissingProbabilityFileKeepsTheMatrix) {
    Opened o("probability");
    o.g.t.Game.State.Dice.ProbabilityModified = true;
    ASSERT_TRUE(SaveGame(o.g.t.Game, o.g.PathOf("default.crp")));  // writes default.prb
    const std::string matrix = o.g.PathOf("default.prb");
    // Record 3 carries the probability link. This round saves under another name, game.crp, so the
    // link is pointed at default.prb by hand, with a stamp that is no date and cannot match.
    EXPECT_EQ(o.SaveChangeAndOpen([&](const std::string& game) { SetLink(game, 3, matrix, "then"); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Altered Probability File");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Probability file", "has been changed", matrix));

    // No SetLink is needed this time: the game still names default.prb after the opening that
    // reported it as altered, so the save links it by itself.
    EXPECT_EQ(o.SaveChangeAndOpen([&](const std::string&) { std::filesystem::remove(matrix); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Missing Probability File");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Probability file", "was not found", matrix));
}

TEST(CompanionFiles, MissingGamesLogFallsBackToTheDefault) {
    Opened o("games-log");
    const std::string elsewhere = o.g.PathOf("league.glg");
    // The fixture has already put an empty default.glg in the data folder, so the opening has a
    // log to fall back to and names it in the same box.
    o.g.t.Game.State.GamesLog.GamesLogFilePath = elsewhere;  // never written
    EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Missing Games Log");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Games Log", "was not found", elsewhere) +
                                     "\r\rThe following Games Log will be opened instead:\r\r" +
                                     o.g.PathOf("default.glg"));
    EXPECT_EQ(o.g.t.Game.State.GamesLog.GamesLogFilePath, o.g.PathOf("default.glg"));

    // The default log that no recorded game has created yet is taken without a word, also when the
    // game names no log; a missing log the player chose is still told.
    std::filesystem::remove(o.g.PathOf("default.glg"));
    // The default log was removed just before, so none of the three links leads to a file. Only
    // the last is a log the player picked, and only that one brings up a box.
    for (const std::string& linked : {o.g.PathOf("default.glg"), std::string(), elsewhere}) {
        // Set again on each pass, because every opening leaves the default log's path in the game.
        o.g.t.Game.State.GamesLog.GamesLogFilePath = linked;
        EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
        EXPECT_EQ(o.Boxes().size(), linked == elsewhere ? 1u : 0u) << linked;
        EXPECT_EQ(o.g.t.Game.State.GamesLog.GamesLogFilePath, o.g.PathOf("default.glg"));
    }
    // With the default log back in place, the two rounds that follow differ only in what the game
    // links: nothing, or a file that is no log.
    testing::WriteEmptyGamesLog(o.g.Folder / "default.glg");
    // Nor is a game that links no log told of a missing one when the default log exists.
    o.g.t.Game.State.GamesLog.GamesLogFilePath.clear();
    EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
    EXPECT_TRUE(o.Boxes().empty());
    EXPECT_EQ(o.g.t.Game.State.GamesLog.GamesLogFilePath, o.g.PathOf("default.glg"));

    // A file of that name that is not a Games Log is not taken either, and is left as it is: it is the
    // player's.
    WriteText(elsewhere, "my notes");
    o.g.t.Game.State.GamesLog.GamesLogFilePath = elsewhere;
    EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Damaged Games Log");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Games Log", "is not a Games Log", elsewhere) +
                                     "\r\rThe following Games Log will be opened instead:\r\r" +
                                     o.g.PathOf("default.glg"));
    EXPECT_EQ(o.g.t.Game.State.GamesLog.GamesLogFilePath, o.g.PathOf("default.glg"));
    // The eight bytes are still there under the same name. A damaged default log is moved aside
    // instead, as the next test shows.
    EXPECT_EQ(FileBytes(elsewhere), std::vector<uint8_t>({'m', 'y', ' ', 'n', 'o', 't', 'e', 's'}));
}

// The data folder's own log that does not read as one is kept aside, and the next game starts a new
// log in its place instead of being refused by the damaged file.
TEST(CompanionFiles, DamagedDefaultGamesLogIsKeptAsideAndTheNextGameStartsANewOne) {
    Opened o("damaged-games-log");
    const std::string log = o.g.PathOf("default.glg");
    // Three ways lead to the damaged default log: the game links it, the game links nothing, or
    // the game links a log that is gone and falls back to it.
    for (const std::string& linked : {log, std::string(), o.g.PathOf("gone.glg")}) {
        SCOPED_TRACE(linked);
        // Frees the name for the kept copy, which the previous pass has used. On the first pass
        // there is nothing to remove; that makes the call return false and is no error.
        std::filesystem::remove(o.g.PathOf("default (damaged).glg"));
        const std::vector<uint8_t> damaged(300, 0x5a);
        // Writing truncates the file, so on later passes this also replaces the log that the end
        // of the previous pass started.
        WriteBytes(log, damaged);
        o.g.t.Game.State.GamesLog.GamesLogFilePath = linked;
        EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
        ASSERT_FALSE(o.Boxes().empty());
        // The last box is taken because a round may tell of more than one thing: with gone.glg
        // linked, the missing log can be reported before the damaged one.
        const MessageBoxRequest& told = o.Boxes().back();
        EXPECT_EQ(told.Title, "Damaged Games Log");
        EXPECT_EQ(told.Text, log + "\ris not a Games Log; it has been damaged.\r\rIt has been kept as\r" +
                                 o.g.PathOf("default (damaged).glg") +
                                 "\rand a new Games Log will be started in its place with the next game.");
        EXPECT_EQ(FileBytes(o.g.PathOf("default (damaged).glg")), damaged);
        EXPECT_FALSE(std::filesystem::exists(log));
        // The path names a file that is not there at this moment. It has to be kept all the same,
        // since the next recorded game starts the new log under it.
        EXPECT_EQ(o.g.t.Game.State.GamesLog.GamesLogFilePath, log);

        o.g.t.Game.State.Counters.RollCount[0] = 1;  // a game of one roll ends
        EXPECT_EQ(
            AppendGameToGamesFile(FileWriteGuard(), o.g.t.Game.State, log, GamesLogSync::RecordBeforeHeader),
            GamesLogAppend::Recorded);
        // The append had no file to add to, so a count of 1 shows that it made a new log holding
        // this game alone.
        EXPECT_EQ(ReadGamesLogCount(log), 1);
    }
}

TEST(CompanionFiles, EventsLogLinks) {
    Opened o("events-log");
    const std::string log = o.g.PathOf("Events Log.txt");
    WriteText(log, " New game started\r\n");
    o.g.t.Game.State.EventsLog.EventsLogFilePath = log;
    // Record 6 carries the events log link. The text is unchanged and only the stamp differs; the
    // player is told, but the same log stays in use.
    EXPECT_EQ(o.SaveChangeAndOpen([&](const std::string& game) { SetLink(game, 6, log, "before"); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Changed Events Log");
    EXPECT_EQ(o.Boxes()[0].Text, Following("Events Log", "has been changed", log));
    EXPECT_EQ(o.g.t.Game.State.EventsLog.EventsLogFilePath, log);

    const std::string other = o.g.PathOf("session.txt");
    WriteText(other, "Roll 1\r\n");
    o.g.t.Game.State.EventsLog.EventsLogFilePath = other;
    // When the linked log is gone the game falls back to Events Log.txt in the data folder, not to
    // an empty path. This message names no file, unlike those of the other kinds.
    EXPECT_EQ(o.SaveChangeAndOpen([&](const std::string&) { std::filesystem::remove(other); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Missing Events Log");
    EXPECT_EQ(o.Boxes()[0].Text, "The Events Log that was open when this game\rwas saved, was not found.");
    EXPECT_EQ(o.g.t.Game.State.EventsLog.EventsLogFilePath, log);

    // A linked file that is not a text log is never taken as the log.
    const std::string binary = o.g.PathOf("data.txt");
    WriteBytes(binary, {0, 1, 2, 3});
    // The file exists, but bytes 0 to 3 are not text, so it is reported as missing and not as
    // changed, and the game returns to Events Log.txt.
    EXPECT_EQ(o.SaveChangeAndOpen([&](const std::string& game) { SetLink(game, 6, binary, ""); }),
              FileStatus::Read);
    ASSERT_EQ(o.Boxes().size(), 1u);
    EXPECT_EQ(o.Boxes()[0].Title, "Missing Events Log");
    EXPECT_EQ(o.g.t.Game.State.EventsLog.EventsLogFilePath, log);

    // A log that a crash left with blocks of zero bytes at its start is still the log.
    const std::string crashed = o.g.PathOf("crashed.txt");
    // 1 << 17 is 131072 zero bytes with one line of text behind them. A test for text that looked
    // only at the opening bytes would take this file for binary and drop the player's log.
    std::vector<uint8_t> zeros(1 << 17, 0);
    for (char c : std::string(" Roll #1:  7 (3.4) from RNG #1\r\n"))
        zeros.push_back(static_cast<uint8_t>(c));
    WriteBytes(crashed, zeros);
    o.g.t.Game.State.EventsLog.EventsLogFilePath = crashed;
    EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
    EXPECT_TRUE(o.Boxes().empty());
    EXPECT_EQ(o.g.t.Game.State.EventsLog.EventsLogFilePath, crashed);
}

TEST(CompanionFiles, OutputFileIsNamedButNotCreated) {
    Opened o("output");
    const std::string output = o.g.PathOf("out.txt");
    // No such file exists when the game is saved. The name alone has to survive the round trip,
    // and opening must not leave an empty file behind.
    o.g.t.Game.State.Script.Store.AutoBetOutputFileName = output;
    EXPECT_EQ(o.SaveChangeAndOpen([](const std::string&) {}), FileStatus::Read);
    EXPECT_EQ(o.g.t.Game.State.Script.Store.AutoBetOutputFileName, output);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(CompanionFiles, StoredPathsWithBackslashesAndBlanksAreUsed) {
    Opened o("stored-paths");
    std::filesystem::create_directory(o.g.Folder / "Logs");
    WriteText(o.g.Folder / "Logs" / "Mine.txt", "Roll 1\r\n");
    // The stored form is cleaned in three ways before use: the blanks around it go, the backslash
    // becomes a folder separator, and the relative path is taken from the data folder. "
    // Logs\Mine.txt  " thus becomes Logs/Mine.txt inside that folder.
    EXPECT_EQ(
        o.SaveChangeAndOpen([&](const std::string& game) { SetLink(game, 6, "  Logs\\Mine.txt  ", ""); }),
        FileStatus::Read);
    EXPECT_EQ(o.g.t.Game.State.EventsLog.EventsLogFilePath, (o.g.Folder / "Logs" / "Mine.txt").string());
}

TEST(RestoreWindows, DefaultGameShowsTheWindowsThatWereOpen) {
    Opened o("windows");
    GameState& s = o.g.t.Game.State;
    s.Windows.SummaryWindow = {.Open = true, .Top = 100, .Left = 200};
    s.Windows.FlagValuesWindow = {.Open = true, .Top = 1, .Left = 2, .Height = 3, .Width = 4};
    s.Windows.BetTrendsWindow = {.Open = false, .Top = 700, .Left = 800};
    s.Windows.RollPadWindow.Open = true;  // the pad follows its menu item instead
    s.Windows.EventsLogWindow.Open = true;
    s.Windows.TableWindowState = TableWindowStateValue::Normal;
    s.Table.TableWindowLeft = -9000;
    s.Table.TableWindowWidth = 8000;  // right edge left of the screen
    s.Table.TableWindowTop = 20000;   // below the screen
    s.Table.TableWindowHeight = 6000;
    // The file name matters: the windows are restored from default.crp, while a game under another
    // name leaves them alone, as a later test shows.
    const std::string path = o.g.PathOf("default.crp");
    ASSERT_TRUE(SaveGame(o.g.t.Game, path));

    GameInFolder fresh("windows-fresh");
    ASSERT_EQ(OpenGame(fresh.t.Game, path, OpenGameCaller::Startup), FileStatus::Read);
    const auto& shown = fresh.t.Recorder.WindowsShown;
    // The order counts in this comparison. The bet trends window was closed, so it is not shown,
    // yet its stored place is read, as the next check shows.
    EXPECT_EQ(shown, (std::vector<SavedWindow>{SavedWindow::Summary, SavedWindow::FlagValues,
                                               SavedWindow::EventsLog}));
    EXPECT_EQ(fresh.t.Game.State.Windows.BetTrendsWindow.Top, 700);
    ASSERT_EQ(fresh.t.Recorder.TableWindowPlaces.size(), 1u);
    // The table reached from -9000 to -9000 + 8000 = -1000, wholly left of the screen, and its top
    // at 20000 lay below it, so both come back as 200.
    EXPECT_EQ(fresh.t.Recorder.TableWindowPlaces[0].Left, 200);
    EXPECT_EQ(fresh.t.Recorder.TableWindowPlaces[0].Top, 200);

    // The pad comes back exactly when its menu item is checked.
    fresh.t.Game.State.Table.RollYourOwnNumbersOn = true;
    // The pad's own flag is set against its menu item on purpose: if the pad appears, it can only
    // be because of the menu item.
    fresh.t.Game.State.Windows.RollPadWindow.Open = false;
    ASSERT_TRUE(SaveGame(fresh.t.Game, path));
    // The same game is opened a second time and its recorder keeps adding, so the windows of the
    // first opening have to go.
    fresh.t.Recorder.WindowsShown.clear();
    ASSERT_EQ(OpenGame(fresh.t.Game, path, OpenGameCaller::FilePicker), FileStatus::Read);
    EXPECT_EQ(fresh.t.Recorder.WindowsShown,
              (std::vector<SavedWindow>{SavedWindow::Summary, SavedWindow::FlagValues, SavedWindow::RollPad,
                                        SavedWindow::EventsLog}));
}

// A table closed while minimised comes back normal where it last stood, brought onto the screen as a
// normal one is; a maximised one stays maximised.
TEST(RestoreWindows, ATableLeftMinimisedComesBackNormal) {
    for (const auto& [stored, restored] :
         {std::pair{TableWindowStateValue::Minimised, TableWindowStateValue::Normal},
          std::pair{TableWindowStateValue::Maximised, TableWindowStateValue::Maximised}}) {
        Opened o("windows-minimised");
        GameState& s = o.g.t.Game.State;
        s.Windows.TableWindowState = stored;
        s.Table.TableWindowLeft = 300;
        s.Table.TableWindowTop = 20000;  // below the screen
        s.Table.TableWindowWidth = 9600;
        s.Table.TableWindowHeight = 6600;
        const std::string path = o.g.PathOf("default.crp");
        ASSERT_TRUE(SaveGame(o.g.t.Game, path));

        GameInFolder fresh("windows-minimised-fresh");
        ASSERT_EQ(OpenGame(fresh.t.Game, path, OpenGameCaller::Startup), FileStatus::Read);
        ASSERT_EQ(fresh.t.Recorder.TableWindowPlaces.size(), 1u);
        const auto& place = fresh.t.Recorder.TableWindowPlaces[0];
        EXPECT_EQ(static_cast<int>(place.State), static_cast<int>(restored));
        // Each direction is corrected by itself: 300 is on the screen and stays, while the normal
        // window's top goes from 20000 to 200. The maximised window keeps even its off-screen top.
        EXPECT_EQ(place.Left, 300);
        EXPECT_EQ(place.Top, restored == TableWindowStateValue::Normal ? 200 : 20000);
    }
}

TEST(RestoreWindows, OtherGamesLeaveTheWindowsWhereTheyAre) {
    Opened o("windows-other");
    o.g.t.Game.State.Windows.SummaryWindow = {.Open = true, .Top = 100, .Left = 200};
    const std::string path = o.g.PathOf("club night.crp");
    ASSERT_TRUE(SaveGame(o.g.t.Game, path));
    GameInFolder fresh("windows-other-fresh");
    // A top of 5 marks the fresh game's own state. Had the saved window been taken over, it would
    // read 100 and the window would be open.
    fresh.t.Game.State.Windows.SummaryWindow.Top = 5;
    ASSERT_EQ(OpenGame(fresh.t.Game, path, OpenGameCaller::Startup), FileStatus::Read);
    EXPECT_TRUE(fresh.t.Recorder.WindowsShown.empty());
    EXPECT_TRUE(fresh.t.Recorder.TableWindowPlaces.empty());
    EXPECT_EQ(fresh.t.Game.State.Windows.SummaryWindow.Top, 5);
    EXPECT_FALSE(fresh.t.Game.State.Windows.SummaryWindow.Open);
}

TEST(RestoreWindows, OnlyANormalWindowIsBroughtBackOnScreen) {
    struct Case {
        TableWindowStateValue State;
        float Left, Top, Width, Height;
        float ExpectedLeft, ExpectedTop;
    };
    const ScreenSizeTwips screen{19200, 14400};
    // A normal window moves only when nothing of it can be seen. With a width of 9000, a left of
    // -9001 puts the right edge at -1 and the window goes to 200, but at -9000 the edge is at 0
    // and it stays. On the far side 19201 is one past the screen's 19200. The other two states
    // keep any position.
    for (const Case& c : {
             Case{TableWindowStateValue::Normal, 100, 100, 9000, 7000, 100, 100},
             Case{TableWindowStateValue::Normal, 19201, 14401, 9000, 7000, 200, 200},
             Case{TableWindowStateValue::Normal, -9001, -7001, 9000, 7000, 200, 200},
             Case{TableWindowStateValue::Normal, -9000, -7000, 9000, 7000, -9000, -7000},
             Case{TableWindowStateValue::Maximised, 30000, 30000, 9000, 7000, 30000, 30000},
             Case{TableWindowStateValue::Minimised, -30000, -30000, 9000, 7000, -30000, -30000},
         }) {
        GameState s;
        s.Windows.TableWindowState = c.State;
        s.Table.TableWindowLeft = c.Left;
        s.Table.TableWindowTop = c.Top;
        s.Table.TableWindowWidth = c.Width;
        s.Table.TableWindowHeight = c.Height;
        KeepTableWindowOnScreen(s, screen);
        EXPECT_EQ(s.Table.TableWindowLeft, c.ExpectedLeft) << c.Left;
        EXPECT_EQ(s.Table.TableWindowTop, c.ExpectedTop) << c.Top;
    }
}

}  // namespace
}  // namespace rv
