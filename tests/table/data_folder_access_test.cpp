#include "table/data_folder_access.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

#include "autobet/auto_bet_file.h"
#include "autobet/interpreter_test_support.h"
#include "autobet/phrases/phrases.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "commands/interpreter.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "common/folder_refusal.h"
#include "dice/dice_roll_blocks.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/settlement_input_setters.h"
#include "logs/events_log_commands.h"
#include "logs/games_log_commands.h"
#include "logs/games_log_file.h"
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

// Every file the bytes of a folder hold, by name.
std::map<std::string, std::vector<uint8_t>> FolderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = Bytes(entry.path());
    return files;
}

// A read-only copy writes nothing into the folder of the copy that holds it, and none of the logs that
// copy writes elsewhere: the roll file it records into, scripts, probability files, Games Logs, a
// file deleted in the picker. Each write is refused with a word, or goes to this copy's own folder.
TEST_F(SecondCopy, ReadOnlyRefusesEveryWriteIntoTheOtherCopysFiles) {
    testing::TempFolder outside("second-copy-logs");
    const std::filesystem::path rolls = folder / "rolls.rll", script = folder / "mine.bet",
                                matrix = folder / "mine.prb";
    {
        testing::TestGame earlier;
        earlier.Game.Paths.DataFolder = folder.Path();
        ASSERT_EQ(OpenDiceRollFile(earlier.Game, rolls.string()), FileStatus::Read);
        ASSERT_TRUE(RecordDiceRoll(earlier.Game, {3, 4}));
        ASSERT_TRUE(RecordDiceRoll(earlier.Game, {6, 6}));
        earlier.Game.State.Dice.NextRollNumber = 1;
        earlier.Game.State.Dice.RecorderMode = RecorderModeValue::Record;
        ScriptStore& store = earlier.Game.State.Script.Store;
        store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'mine"});
        SaveAutoBetFile(FileWriteGuard(), store, script.string(), AutoBetFileMode::Replace);
        store.AutoBetFileName = script.string();
        store.AutoBetsUnsaved = false;
        ASSERT_TRUE(SaveProbabilityFile(earlier.Game, matrix.string()));
        earlier.Game.State.GamesLog.GamesLogFilePath = (outside / "games.glg").string();
        CreateEmptyGamesLog(FileWriteGuard(), outside / "games.glg");
        earlier.Game.State.EventsLog.EventsLogFilePath = (outside / "events.txt").string();
        std::ofstream(outside / "events.txt") << "Events of the first copy\r\n";
        ASSERT_TRUE(SaveGame(earlier.Game, (folder / "default.crp").string()));
    }
    OtherCopy other(folder.Path());
    const auto shared = FolderBytes(folder.Path());
    const auto logs = FolderBytes(outside.Path());

    testing::TestGame copy;
    ASSERT_TRUE(Start(copy, 1));
    Game& game = copy.Game;
    ASSERT_EQ(game.State.Dice.DiceRollFilePath, rolls.string());
    copy.Recorder.MessageBoxes.clear();

    // The roll file is played back, never recorded into: the first roll is refused, with a word.
    EXPECT_FALSE(RecordDiceRoll(game, {1, 2}));
    EXPECT_EQ(game.State.Dice.RecorderMode, RecorderModeValue::Off);
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    // The other copy, running on the game that links it, holds the file.
    EXPECT_NE(copy.Recorder.MessageBoxes[0].Text.find(rolls.string() +
                                                      "\ris open in another running copy of Rolvenna"),
              std::string::npos);

    // The script, the probability file, a Games Log saved into the folder: refused.
    auto refusedWith = [&](const std::function<void()>& write) {
        try {
            write();
        } catch (const FolderRefusedError& error) {
            return error.Why() == FolderRefusal::AnotherCopy;
        }
        return false;
    };
    EXPECT_TRUE(refusedWith([&] {
        SaveAutoBetFile(game.Paths.WriteGuard, game.State.Script.Store, script.string(),
                        AutoBetFileMode::Replace);
    }));
    copy.Recorder.MessageBoxes.clear();
    EXPECT_FALSE(SaveProbabilityFile(game, matrix.string()));
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Permission Denied");
    EXPECT_TRUE(refusedWith(
        [&] { SaveGamesLogAs(game.State.GamesLog, game.Paths.WriteGuard, folder / "copy.glg"); }));
    // The picker deletes nothing there.
    copy.Recorder.Answer(1);  // Yes to "Are you sure you want to delete"
    EXPECT_FALSE(DeletePickedFile(game, FilePickerActions(), script));

    // The logs the other copy writes are not this copy's: it has its own.
    EXPECT_NE(game.State.GamesLog.GamesLogFilePath, (outside / "games.glg").string());
    EXPECT_NE(game.State.EventsLog.EventsLogFilePath, (outside / "events.txt").string());
    EXPECT_TRUE(ShutDown(game));

    EXPECT_EQ(FolderBytes(folder.Path()), shared);
    EXPECT_EQ(FolderBytes(outside.Path()), logs);
}

// The Events Log of the copy that holds the folder, written before this copy starts.
std::vector<uint8_t> WriteOtherCopysLog(const std::filesystem::path& log) {
    std::ofstream(log, std::ios::binary) << "Events of the first copy\r\n";
    return Bytes(log);
}

// Save As of the log onto the other copy's log is refused before anything is asked, whether this
// copy's own log exists yet (nothing to move: the file would only be deleted) or not (it would be moved
// over it); the other copy's log keeps its bytes.
TEST_F(SecondCopy, ReadOnlyLogSaveAsLeavesTheOtherCopysLog) {
    const std::filesystem::path theirs = folder / "Events Log.txt";
    const std::vector<uint8_t> bytes = WriteOtherCopysLog(theirs);
    OtherCopy other(folder.Path());
    struct Case {
        const char* Name;
        bool OwnLogWritten;
        bool ThroughPicker;
    };
    for (const Case& c :
         {Case{"picked, own log not written yet", false, true}, Case{"picked, own log written", true, true},
          Case{"the save itself, own log not written yet", false, false},
          Case{"the save itself, own log written", true, false}}) {
        SCOPED_TRACE(c.Name);
        testing::TestGame copy;
        ASSERT_TRUE(Start(copy, 1));
        Game& game = copy.Game;
        const std::filesystem::path own = game.State.EventsLog.EventsLogFilePath;
        if (c.OwnLogWritten) {
            AppendEventsLog(game, "A line of this copy");
            FlushEventsLog(game);
        }
        ASSERT_EQ(std::filesystem::exists(own), c.OwnLogWritten);
        copy.Recorder.MessageBoxes.clear();
        if (c.ThroughPicker) {
            copy.Recorder.Answer(1);  // Yes, were it asked to overwrite
            FilePickerActions actions;
            RegisterFilePickerActions(actions, game);
            EXPECT_EQ(PerformFilePickerOperation(game, actions, "Save Events Log As", theirs),
                      PickerOutcome::StayOpen);
            ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
            EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Permission Denied");
            EXPECT_NE(copy.Recorder.MessageBoxes[0].Text.find("read-only"), std::string::npos);
        } else {
            try {
                SaveEventsLogAs(game, theirs);
                ADD_FAILURE() << "not refused";
            } catch (const FolderRefusedError& error) {
                EXPECT_EQ(error.Why(), FolderRefusal::AnotherCopy);
            }
        }
        EXPECT_EQ(Bytes(theirs), bytes);
        EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, own.string());
        EXPECT_EQ(std::filesystem::exists(own), c.OwnLogWritten);
        EXPECT_TRUE(ShutDown(game));
        EXPECT_EQ(Bytes(theirs), bytes);
    }
}

// Game > New with "Clear Log When New Games Start", the other copy's log opened as this copy's Events
// Log: that log is not this copy's to clear, so nothing is asked and it keeps its bytes.
TEST_F(SecondCopy, ReadOnlyNewGameLeavesTheOtherCopysLogItOpened) {
    const std::filesystem::path theirs = folder / "Events Log.txt";
    const std::vector<uint8_t> bytes = WriteOtherCopysLog(theirs);
    OtherCopy other(folder.Path());
    testing::TestGame copy;
    ASSERT_TRUE(Start(copy, 1));
    Game& game = copy.Game;
    ASSERT_EQ(OpenEventsLog(game, theirs), FileStatus::Read);
    game.State.EventsLog.ClearLogOnNewGameOn = true;
    copy.Recorder.MessageBoxes.clear();
    copy.Recorder.Answer(1);  // Yes, were it asked to clear the log
    NewGameCommand(game);
    for (const MessageBoxRequest& box : copy.Recorder.MessageBoxes)
        EXPECT_NE(box.Title, "Clear Events Log?");
    EXPECT_EQ(Bytes(theirs), bytes);
    EXPECT_TRUE(ShutDown(game));
    EXPECT_EQ(Bytes(theirs), bytes);
}

// A script's Reset Table, which clears a log of the player's own name without asking, leaves the other
// copy's log this copy opened: the new game starts, nothing fails, and the log keeps its bytes.
TEST_F(SecondCopy, ReadOnlyScriptResetTableLeavesTheOtherCopysLogItOpened) {
    const std::filesystem::path theirs = folder / "Events Log.txt";
    const std::vector<uint8_t> bytes = WriteOtherCopysLog(theirs);
    OtherCopy other(folder.Path());
    testing::ScriptGame copy;
    ASSERT_TRUE(Start(copy, 1));
    Game& game = copy.Game;
    ASSERT_EQ(OpenEventsLog(game, theirs), FileStatus::Read);
    game.State.EventsLog.ClearLogOnNewGameOn = true;
    game.State.Counters.RollCount[0] = 7;
    game.State.Script.AutoBetActive = true;
    copy.Action(static_cast<int32_t>(phrases::ActionCode::ResetTable));
    copy.Recorder.MessageBoxes.clear();
    game.Session.Errors.LastErrorText.clear();
    RunAutoBet(game);
    EXPECT_TRUE(copy.Recorder.MessageBoxes.empty());
    EXPECT_EQ(game.Session.Errors.LastErrorText, "");
    EXPECT_EQ(game.State.Counters.RollCount[0], 0);
    EXPECT_EQ(Bytes(theirs), bytes);
}

// The other copy's game links files outside its folder: a dice roll file it records into, a script and
// a probability file. This copy plays the rolls back and writes none of them, nor edits them.
TEST_F(SecondCopy, ReadOnlyWritesNoFileTheOtherCopysGameLinksOutsideItsFolder) {
    testing::TempFolder outside("second-copy-linked");
    const std::filesystem::path rolls = outside / "rolls.rol", script = outside / "mine.bet",
                                matrix = outside / "mine.prb";
    {
        testing::TestGame earlier;
        earlier.Game.Paths.DataFolder = folder.Path();
        ASSERT_EQ(OpenDiceRollFile(earlier.Game, rolls.string()), FileStatus::Read);
        ASSERT_TRUE(RecordDiceRoll(earlier.Game, {3, 4}));
        ASSERT_TRUE(RecordDiceRoll(earlier.Game, {6, 6}));
        earlier.Game.State.Dice.NextRollNumber = 1;
        earlier.Game.State.Dice.RecorderMode = RecorderModeValue::Record;
        ScriptStore& store = earlier.Game.State.Script.Store;
        store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'mine"});
        SaveAutoBetFile(earlier.Game.Paths.WriteGuard, store, script.string(), AutoBetFileMode::Replace);
        store.AutoBetsUnsaved = false;
        ASSERT_TRUE(SaveProbabilityFile(earlier.Game, matrix.string()));
        ASSERT_TRUE(SaveGame(earlier.Game, (folder / "default.crp").string()));
    }
    OtherCopy other(folder.Path());
    const auto linked = FolderBytes(outside.Path());

    testing::TestGame copy;
    ASSERT_TRUE(Start(copy, 1));
    Game& game = copy.Game;
    ASSERT_EQ(game.State.Dice.DiceRollFilePath, rolls.string());
    copy.Recorder.MessageBoxes.clear();
    // Played back: the first roll reads as recorded. Recorded into: refused, with a word.
    EXPECT_EQ(Files(game).DiceRollFile.Read(1), EncodeDiceRoll({3, 4}));
    EXPECT_FALSE(RecordDiceRoll(game, {1, 2}));
    EXPECT_EQ(game.State.Dice.RecorderMode, RecorderModeValue::Off);
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    // The other copy, running on the game that links it, holds the file.
    EXPECT_NE(copy.Recorder.MessageBoxes[0].Text.find(rolls.string() +
                                                      "\ris open in another running copy of Rolvenna"),
              std::string::npos);
    // Every edit of the roll file is refused and told.
    game.State.Dice.NextRollNumber = 1;
    game.State.Dice.RollSelectionAnchor = 2;
    copy.Recorder.MessageBoxes.clear();
    EXPECT_FALSE(ShiftDiceRolls(game, 1));
    EXPECT_FALSE(DeleteSelectedDiceRolls(game));
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Permission Denied");
    EXPECT_EQ(copy.Recorder.MessageBoxes[1].Title, "Permission Denied");
    // The script and the probability file: refused.
    EXPECT_THROW(SaveAutoBetFile(game.Paths.WriteGuard, game.State.Script.Store, script.string(),
                                 AutoBetFileMode::Replace),
                 FolderRefusedError);
    EXPECT_FALSE(SaveProbabilityFile(game, matrix.string()));
    EXPECT_TRUE(ShutDown(game));
    EXPECT_EQ(FolderBytes(outside.Path()), linked);
}

// What the player saved in this copy's own folder (a log under a name of his own) stays when the copy
// closes, and he is told where; the copy's own files go. A game saved elsewhere links none of the logs
// that end with the run, so that it opens later without a word about missing logs.
TEST_F(SecondCopy, ReadOnlyKeepsWhatThePlayerSavedInItsOwnFolderAndSaysWhere) {
    testing::TempFolder elsewhere("second-copy-saved");
    const std::filesystem::path saved = elsewhere / "mine.crp";
    std::filesystem::path own;
    std::vector<uint8_t> session;
    {
        OtherCopy other(folder.Path());
        testing::TestGame copy;
        ASSERT_TRUE(Start(copy, 1));
        Game& game = copy.Game;
        own = game.Paths.DataFolder;
        game.State.EventsLog.RecordEventsOn = true;
        AppendEventsLog(game, "A line of this copy");
        ASSERT_EQ(SaveEventsLogAs(game, own / "session.txt"), FileStatus::Read);
        AppendEventsLog(game, "Another line");
        FlushEventsLog(game);
        session = Bytes(own / "session.txt");
        // The game saved elsewhere links its own default logs, which end with the run.
        ASSERT_EQ(OpenEventsLog(game, own / "Events Log.txt"), FileStatus::Read);
        AppendEventsLog(game, "A line of the default log");
        ASSERT_TRUE(SaveGame(game, saved.string()));
        copy.Recorder.MessageBoxes.clear();
        EXPECT_TRUE(ShutDown(game));
        // The end of the program closes the run's files once more, as after any close: told once.
        CloseRunFiles(game);
        ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
        const MessageBoxRequest& box = copy.Recorder.MessageBoxes[0];
        EXPECT_EQ(box.Title, "Files Kept");
        EXPECT_EQ(box.Text, PrivateFilesKeptText(own, {own / "session.txt"}));
    }
    EXPECT_EQ(Bytes(own / "session.txt"), session);
    EXPECT_FALSE(std::filesystem::exists(own / "Events Log.txt"));
    EXPECT_FALSE(std::filesystem::exists(own / "default.glg"));
    std::filesystem::remove_all(own);

    testing::TestGame later;
    later.Game.Paths.DataFolder = folder.Path();
    ASSERT_EQ(OpenGame(later.Game, saved.string(), OpenGameCaller::FilePicker), FileStatus::Read);
    EXPECT_TRUE(later.Recorder.MessageBoxes.empty());
}

// Only the logs in this copy's own folder end with its run: a game it saves elsewhere keeps its links
// to logs of the same names in any other folder, and opens with them later.
TEST_F(SecondCopy, ReadOnlySaveAsKeepsLinksToSameNamedLogsInOtherFolders) {
    testing::TempFolder elsewhere("second-copy-same-names");
    const std::filesystem::path events = elsewhere / "Events Log.txt", games = elsewhere / "default.glg",
                                saved = elsewhere / "evening.crp";
    std::ofstream(events, std::ios::binary) << "A line of the evening\r\n";
    CreateEmptyGamesLog(FileWriteGuard(), games);
    {
        OtherCopy other(folder.Path());
        testing::TestGame copy;
        ASSERT_TRUE(Start(copy, 1));
        Game& game = copy.Game;
        ASSERT_EQ(OpenEventsLog(game, events), FileStatus::Read);
        ASSERT_EQ(OpenGamesFile(game, games), FileStatus::Read);
        ASSERT_TRUE(SaveGame(game, saved.string()));
        EXPECT_TRUE(ShutDown(game));
    }
    testing::TestGame later;
    later.Game.Paths.DataFolder = folder.Path();
    ASSERT_EQ(OpenGame(later.Game, saved.string(), OpenGameCaller::FilePicker), FileStatus::Read);
    EXPECT_TRUE(later.Recorder.MessageBoxes.empty());
    EXPECT_EQ(later.Game.State.EventsLog.EventsLogFilePath, events.string());
    EXPECT_EQ(later.Game.State.GamesLog.GamesLogFilePath, games.string());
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
