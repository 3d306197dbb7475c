#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "autobet/auto_bet_file.h"
#include "commands/save_game.h"
#include "common/atomic_file_writer.h"
#include "common/file_write_guard.h"
#include "config/config_test_support.h"
#include "game/program_files.h"
#include "game/settlement_input_setters.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "table/data_folder_access.h"
#include "table/startup.h"
#include "table/table_commands.h"
#include "table/unsaved_ending.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// A run of the program on a program folder and a data folder, from its start-up.
struct ProgramRun {
    // `answer`, when given, is the player's answer to the first question start-up asks.
    ProgramRun(const fs::path& programFolder, const fs::path& dataFolder, int answer = 0) {
        if (answer != 0)
            t.Recorder.Answer(answer);
        t.Game.Paths.ProgramFolder = programFolder;
        t.Game.Paths.DataFolder = dataFolder;
        t.Recorder.OnClockRead = [this] { t.Recorder.NowMilliseconds += 1; };
        started = RunStartup(t.Game, {.ShowTableWindow = [] {}, .ShowSplash = [] {}, .GiveUp = [](auto&) {}});
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const MessageBoxRequest& box : t.Recorder.MessageBoxes)
            titles.push_back(box.Title);
        return titles;
    }
    testing::TestGame t;
    bool started = false;
};

void SaveGameWithBankroll(const fs::path& folder, Money bankroll) {
    testing::TestGame earlier;
    earlier.Game.Paths.DataFolder = folder;
    earlier.Game.Paths.ProgramFolder = folder;
    earlier.Game.State.Bets.BetAmount.Set(bet::Bankroll, bankroll);
    SetMaximumBet(earlier.Game, 2500_m);
    earlier.Game.State.GamesLog.GamesLogFilePath = (folder / "default.glg").string();
    ASSERT_TRUE(SaveGame(earlier.Game, (folder / "default.crp").string()));
}

// Saves cut short by a kill leave their temporary files beside the data folder's files and the files
// the game links; the next start removes them, and nothing of the player's: a file that only bears the
// pattern of a temporary file (a copy from elsewhere, a backup), of that very process even, stays.
TEST(StartupFiles, RemovesWhatSavesCutShortByAKillLeft) {
    testing::TempFolder data("startup-kill");
    testing::TempFolder elsewhere("startup-kill-scripts");
    const fs::path script = elsewhere / "Evening.bet";
    {
        testing::TestGame earlier;
        earlier.Game.Paths.DataFolder = data.Path();
        ScriptStore& store = earlier.Game.State.Script.Store;
        store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'evening"});
        SaveAutoBetFile(FileWriteGuard(), store, script.string(), AutoBetFileMode::Replace);
        store.AutoBetFileName = script.string();
        store.AutoBetsUnsaved = false;
        ASSERT_TRUE(SaveGame(earlier.Game, (data / "default.crp").string()));
    }
    const std::vector<uint8_t> game = testing::FileBytes(data / "default.crp");
    const std::vector<uint8_t> scriptBytes = testing::FileBytes(script);

    // The saves of a run are killed after their bytes are written, before they are put in place.
    const pid_t saving = ::fork();
    if (saving == 0) {
        ProgramRun run(data.Path(), data.Path());
        AtomicFileWriter gameSave(run.t.Game.Paths.WriteGuard, data / "default.crp");
        gameSave.Write(std::vector<uint8_t>(3000, 1));
        AtomicFileWriter scriptSave(run.t.Game.Paths.WriteGuard, script);
        scriptSave.Write(std::vector<uint8_t>(10, 2));
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(saving, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string killed = std::to_string(saving);
    const std::vector<fs::path> players = {
        data / ("notes.rv-tmp." + killed + ".1"), data / ("my game.crp.rv-tmp." + killed + ".2"),
        elsewhere / ("Evening.bet.rv-tmp." + killed + ".7"), data / "plans.rv-tmp.txt"};
    for (const fs::path& file : players)
        std::ofstream(file, std::ios::binary) << "the player's";
    // As a kill at the list's own rename leaves it: the next list beside the list.
    const fs::path nextList = data / std::string(TemporaryFileListNextName);
    std::ofstream(nextList, std::ios::binary) << testing::ReadText(data / std::string(TemporaryFileListName));
    auto leftovers = [&players](const fs::path& folder) {
        int count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            count += StateOfTemporaryFile(entry.path()) == TemporaryFileState::Abandoned &&
                     std::find(players.begin(), players.end(), entry.path()) == players.end();
        return count;
    };
    ASSERT_EQ(leftovers(data.Path()), 1);
    ASSERT_EQ(leftovers(elsewhere.Path()), 1);

    ProgramRun next(data.Path(), data.Path());
    ASSERT_TRUE(next.started);
    EXPECT_EQ(leftovers(data.Path()), 0);
    EXPECT_EQ(leftovers(elsewhere.Path()), 0);
    EXPECT_EQ(testing::FileBytes(data / "default.crp"), game);
    EXPECT_EQ(testing::FileBytes(script), scriptBytes);
    for (const fs::path& file : players)
        EXPECT_EQ(testing::ReadText(file), "the player's") << file;
    EXPECT_FALSE(fs::exists(nextList));
    EXPECT_EQ(next.t.Game.State.Script.Store.AutoBetFileName, script.string());
}

// The temporary files of the writer's pattern in `folder`.
int TemporaryFilesIn(const fs::path& folder) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        count += StateOfTemporaryFile(entry.path()) != TemporaryFileState::NotATemporaryFile;
    return count;
}

// Waits for the byte a child process writes to `pipe` once it stands where the test wants it; false
// when none comes (a hang, or the child failed).
bool ChildIsReady(int pipe) {
    pollfd ready{.fd = pipe, .events = POLLIN, .revents = 0};
    char byte = 0;
    return ::poll(&ready, 1, 60000) == 1 && ::read(pipe, &byte, 1) == 1;
}

// A kill during a save leaves a temporary file beside a file the game does not link: a game saved
// under a name in another folder, a roll file that was being pasted into in a run whose game was not
// saved since. The run kept them on its list, and the next start removes them, wherever they are; the
// files keep their bytes. A temporary file of a copy still running stays until that copy has ended.
TEST(StartupFiles, RemovesWhatAKillLeftBesideFilesTheGameDoesNotLink) {
    testing::TempFolder data("startup-kill-list");
    testing::TempFolder elsewhere("startup-kill-elsewhere");
    const fs::path named = elsewhere / "evening.crp";
    const fs::path rolls = elsewhere / "rolls.rol";
    std::ofstream(named, std::ios::binary) << "the evening's game";
    std::ofstream(rolls, std::ios::binary) << std::string(3000, '\x11');

    const pid_t killed = ::fork();
    if (killed == 0) {
        ProgramRun run(data.Path(), data.Path());
        AtomicFileWriter gameSave(run.t.Game.Paths.WriteGuard, named);
        gameSave.Write(std::vector<uint8_t>(3000, 1));
        AtomicFileWriter paste(run.t.Game.Paths.WriteGuard, rolls);
        paste.Write(std::vector<uint8_t>(5000, 2));
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(killed, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(TemporaryFilesIn(elsewhere.Path()), 2);
    {
        ProgramRun next(data.Path(), data.Path());
        ASSERT_TRUE(next.started);
        EXPECT_EQ(TemporaryFilesIn(elsewhere.Path()), 0);
        EXPECT_EQ(testing::ReadText(named), "the evening's game");
        EXPECT_EQ(testing::ReadText(rolls), std::string(3000, '\x11'));
        EXPECT_FALSE(fs::exists(data / std::string(TemporaryFileListName)));
    }

    // A copy holds the data folder and is saving; a second copy opened read-only meanwhile leaves its
    // temporary file alone, and the start after that copy was killed removes it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t running = ::fork();
    if (running == 0) {
        ProgramRun run(data.Path(), data.Path());
        AtomicFileWriter gameSave(run.t.Game.Paths.WriteGuard, named);
        gameSave.Write(std::vector<uint8_t>(3000, 3));
        (void)!::write(ready[1], "r", 1);
        ::pause();
        ::_exit(0);
    }
    ASSERT_TRUE(ChildIsReady(ready[0]));
    {
        ProgramRun readOnly(data.Path(), data.Path(), 1);  // Yes: open this copy read-only
        ASSERT_TRUE(readOnly.started);
        ASSERT_TRUE(DataFolderIsReadOnly(readOnly.t.Game.Paths));
        EXPECT_EQ(TemporaryFilesIn(elsewhere.Path()), 1);
        RemovePrivateDataFolder(readOnly.t.Game.Paths);
    }
    ::kill(running, SIGKILL);
    ::waitpid(running, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(TemporaryFilesIn(elsewhere.Path()), 1);
    ProgramRun last(data.Path(), data.Path());
    EXPECT_EQ(TemporaryFilesIn(elsewhere.Path()), 0);
    EXPECT_EQ(testing::ReadText(named), "the evening's game");
}

// A program folder that cannot be written holds the game of the runs before: the run goes on from
// it, and the player is told once where the saves go now; the game there is left as it was.
TEST(StartupFiles, AGameInTheProgramFolderGoesOnAndTheSavesGoToTheDataFolder) {
    testing::TempFolder program("startup-program");
    testing::TempFolder data("startup-data");
    SaveGameWithBankroll(program.Path(), 730_m);
    const std::vector<uint8_t> left = testing::FileBytes(program / "default.crp");

    ProgramRun first(program.Path(), data.Path());
    ASSERT_TRUE(first.started);
    EXPECT_EQ(first.t.Game.State.Bets.BetAmount[bet::Bankroll], 730_m);
    EXPECT_EQ(first.t.Game.State.Settings.MaximumBet, 2500_m);
    ASSERT_EQ(first.Titles(), std::vector<std::string>{"Data Folder"});
    const std::string& told = first.t.Recorder.MessageBoxes[0].Text;
    EXPECT_NE(told.find(program.Path().string()), std::string::npos) << told;
    EXPECT_NE(told.find(data.Path().string()), std::string::npos) << told;
    // Its logs grow in the data folder.
    EXPECT_EQ(first.t.Game.State.GamesLog.GamesLogFilePath, (data / "default.glg").string());
    EXPECT_TRUE(ShutDown(first.t.Game));
    EXPECT_EQ(testing::FileBytes(program / "default.crp"), left);

    ProgramRun second(program.Path(), data.Path());
    EXPECT_EQ(second.t.Game.State.Bets.BetAmount[bet::Bankroll], 730_m);
    EXPECT_TRUE(second.Titles().empty());
}

// Something other than a file where "default.crp" belongs is named at the start and at the close,
// with what is lost. A player who answered the close's question knows, and the next start does not tell
// him again; an ending nobody answered is recorded, and the next start shows it, once.
TEST(StartupFiles, AFolderInPlaceOfTheDefaultGameIsNamedAtTheStartAndTheClose) {
    testing::TempFolder data("startup-folder-game");
    const fs::path defaultGame = data / "default.crp";
    const fs::path recordPath = data / std::string(UnsavedEndingFileName);
    fs::create_directory(defaultGame);

    ProgramRun first(data.Path(), data.Path());
    ASSERT_TRUE(first.started);
    ASSERT_EQ(first.Titles(), std::vector<std::string>{"Not a File"});
    EXPECT_EQ(first.t.Recorder.MessageBoxes[0].Text.rfind(
                  defaultGame.string() + "\r\ris not a file but a folder", 0),
              0u)
        << first.t.Recorder.MessageBoxes[0].Text;

    first.t.Recorder.MessageBoxes.clear();
    first.t.Recorder.Answer(2);  // No: end without the game
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(ShutDown(first.t.Game));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(first.Titles(), std::vector<std::string>{"Game Not Saved"});
    const std::string& asked = first.t.Recorder.MessageBoxes[0].Text;
    EXPECT_NE(asked.find(defaultGame.string()), std::string::npos) << asked;
    EXPECT_NE(asked.find("not a file but a folder"), std::string::npos) << asked;
    EXPECT_NE(asked.find("the play since the game was last saved is lost"), std::string::npos) << asked;
    EXPECT_TRUE(fs::is_directory(defaultGame));
    EXPECT_FALSE(fs::exists(recordPath));

    // The next start names the folder again, and nothing of the ending the player answered.
    ProgramRun second(data.Path(), data.Path());
    ASSERT_EQ(second.Titles(), std::vector<std::string>{"Not a File"});
    ::testing::internal::CaptureStderr();
    second.t.Game.Session.EndingRequested = true;
    EndRunUnasked(second.t.Game);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(defaultGame.string()), std::string::npos) << said;
    const std::string record = testing::ReadText(recordPath);
    EXPECT_NE(record.find(defaultGame.string()), std::string::npos) << record;

    fs::remove(defaultGame);
    ProgramRun third(data.Path(), data.Path());
    ASSERT_EQ(third.Titles(), std::vector<std::string>{"Game Not Saved"});
    EXPECT_EQ(third.t.Recorder.MessageBoxes[0].Text, record);
    EXPECT_EQ(third.t.Game.Session.Errors.LastErrorText, record);
    EXPECT_FALSE(fs::exists(recordPath));
    EXPECT_TRUE(ShutDown(third.t.Game));
    ProgramRun fourth(data.Path(), data.Path());
    EXPECT_TRUE(fourth.Titles().empty());
}

// A full disk at the close: the player makes room and saves again, or ends knowing the game is lost
// (and is not told again); an ending that asks nobody ends, and says so on standard error and in the
// record the next start shows.
TEST(StartupFiles, AFullDiskAtTheCloseLetsThePlayerMakeRoomOrEndKnowingly) {
    enum class Ending { MakeRoom, EndWithout, Unasked };
    for (const Ending ending : {Ending::MakeRoom, Ending::EndWithout, Ending::Unasked}) {
        SCOPED_TRACE(static_cast<int>(ending));
        testing::TempFolder data("startup-full-disk");
        ProgramRun run(data.Path(), data.Path());
        run.t.Game.State.Bets.BetAmount.Set(bet::Bankroll, 777_m);
        run.t.Recorder.MessageBoxes.clear();
        // The disk has room for a small file, not for the game.
        std::optional<testing::FileSizeLimit> fullDisk(std::in_place, 8192);
        if (ending == Ending::MakeRoom) {
            run.t.Recorder.WhileDialogUp = [&] { fullDisk.reset(); };
            run.t.Recorder.Answer(1);
        } else {
            run.t.Recorder.Answer(2);
        }
        ::testing::internal::CaptureStderr();
        if (ending == Ending::Unasked) {
            run.t.Game.Session.EndingRequested = true;
            EndRunUnasked(run.t.Game);
        } else
            EXPECT_TRUE(ShutDown(run.t.Game));
        const std::string said = ::testing::internal::GetCapturedStderr();
        fullDisk.reset();
        const fs::path record = data / std::string(UnsavedEndingFileName);
        if (ending == Ending::Unasked)
            EXPECT_TRUE(run.Titles().empty());
        else
            EXPECT_EQ(run.Titles(), std::vector<std::string>{"Game Not Saved"});
        if (ending == Ending::Unasked) {
            EXPECT_FALSE(fs::exists(data / "default.crp"));
            EXPECT_NE(said.find("The disk is full."), std::string::npos) << said;
            EXPECT_NE(testing::ReadText(record).find("The disk is full."), std::string::npos);
        } else {
            // The player was asked: he knows, and nothing is left to tell him again.
            EXPECT_TRUE(said.empty()) << said;
            EXPECT_FALSE(fs::exists(record));
            EXPECT_EQ(fs::exists(data / "default.crp"), ending == Ending::MakeRoom);
        }
        ProgramRun next(data.Path(), data.Path());
        EXPECT_EQ(next.t.Game.State.Bets.BetAmount[bet::Bankroll],
                  ending == Ending::MakeRoom ? 777_m : 500_m);
        EXPECT_EQ(next.Titles(), ending == Ending::Unasked ? std::vector<std::string>{"Game Not Saved"}
                                                           : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace rv
