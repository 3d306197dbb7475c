#include "table/data_folder_access.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

#include "autobet/auto_bet_file.h"
#include "commands/file_picker.h"
#include "commands/save_game.h"
#include "common/folder_refusal.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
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
        SaveAutoBetFile(store, script.string(), AutoBetFileMode::Replace);
        store.AutoBetFileName = script.string();
        store.AutoBetsUnsaved = false;
        ASSERT_TRUE(SaveProbabilityFile(earlier.Game, matrix.string()));
        earlier.Game.State.GamesLog.GamesLogFilePath = (outside / "games.glg").string();
        CreateEmptyGamesLog(outside / "games.glg");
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
    EXPECT_NE(copy.Recorder.MessageBoxes[0].Text.find("read-only"), std::string::npos);

    // The script, the probability file, a Games Log saved into the folder: refused.
    auto refusedWith = [&](const std::function<void()>& write) {
        try {
            write();
        } catch (const FolderRefusedError& error) {
            return error.Why() == FolderRefusal::AnotherCopy;
        }
        return false;
    };
    EXPECT_TRUE(refusedWith(
        [&] { SaveAutoBetFile(game.State.Script.Store, script.string(), AutoBetFileMode::Replace); }));
    copy.Recorder.MessageBoxes.clear();
    EXPECT_FALSE(SaveProbabilityFile(game, matrix.string()));
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Permission Denied");
    EXPECT_TRUE(refusedWith([&] { SaveGamesLogAs(game.State.GamesLog, folder / "copy.glg"); }));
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
