#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autobet/auto_bet_file.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "common/atomic_file_writer.h"
#include "common/file_write_guard.h"
#include "config/config_test_support.h"
#include "game/events_log_file.h"
#include "game/program_files.h"
#include "game/settlement_input_setters.h"
#include "support/complaint_of_child.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/fork_with_no_thread_ending.h"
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
    const pid_t saving = testing::ForkWithNoThreadEnding();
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

    const pid_t killed = testing::ForkWithNoThreadEnding();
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
    const pid_t running = testing::ForkWithNoThreadEnding();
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

// "LastError.txt" in the data folder is a name the player may give his own file: an Events Log the
// default game links, or a text file, even one in the words of a record of an unsaved ending. Start-up
// leaves it as it is and shows nothing.
TEST(StartupFiles, APlayersFileNamedLastErrorIsNeitherShownNorRemoved) {
    enum class Kind { LinkedEventsLog, TextFile, InTheWordsOfARecord };
    for (const Kind kind : {Kind::LinkedEventsLog, Kind::TextFile, Kind::InTheWordsOfARecord}) {
        SCOPED_TRACE(static_cast<int>(kind));
        testing::TempFolder data("startup-last-error");
        const fs::path file = data / "LastError.txt";
        if (kind == Kind::LinkedEventsLog) {
            ProgramRun earlier(data.Path(), data.Path());
            EventsLogState& log = earlier.t.Game.State.EventsLog;
            log.EventsLogFilePath = file.string();
            log.RecordEventsOn = true;
            AppendEventsLog(earlier.t.Game, " Roll #1:  7 (3.4) from RNG #1");
            ASSERT_TRUE(ShutDown(earlier.t.Game));
        } else {
            std::ofstream(file, std::ios::binary)
                << (kind == Kind::TextFile
                        ? std::string("'press after a win\r\n")
                        : "Rolvenna could not save the game when it ended, to:\r\r" +
                              (data / "default.crp").string() +
                              "\r\rThe disk is full.\r\rThe play since the game was last saved was lost.");
        }
        const std::string bytes = testing::ReadText(file);

        ProgramRun next(data.Path(), data.Path());
        ASSERT_TRUE(next.started);
        EXPECT_TRUE(next.Titles().empty());
        EXPECT_EQ(testing::ReadText(file), bytes);
        if (kind == Kind::LinkedEventsLog) {
            EXPECT_EQ(bytes, " Roll #1:  7 (3.4) from RNG #1\r\n");
            EXPECT_EQ(next.t.Game.State.EventsLog.EventsLogFilePath, file.string());
        }
    }
}

// A full disk at the close: the player makes room and saves again, goes back to the table (Cancel, or
// Esc, which closes the box without a button) with the game as it was, or ends knowing the game is lost
// (and is not told again). An ending that asks nobody, or that comes while the question is up, ends, and
// says so on standard error and in the record the next start shows. The last saved game keeps its bytes
// unless the save went through.
TEST(StartupFiles, AFullDiskAtTheCloseLetsThePlayerMakeRoomGoBackOrEndKnowingly) {
    enum class Ending { MakeRoom, EndWithout, GoBack, Escape, Unasked, EndingWhileAsked };
    for (const Ending ending : {Ending::MakeRoom, Ending::EndWithout, Ending::GoBack, Ending::Escape,
                                Ending::Unasked, Ending::EndingWhileAsked}) {
        SCOPED_TRACE(static_cast<int>(ending));
        testing::TempFolder data("startup-full-disk");
        SaveGameWithBankroll(data.Path(), 600_m);
        const std::string lastSaved = testing::ReadText(data / "default.crp");
        ProgramRun run(data.Path(), data.Path());
        run.t.Game.State.Bets.BetAmount.Set(bet::Bankroll, 777_m);
        run.t.Recorder.MessageBoxes.clear();
        // The disk has room for a small file, not for the game.
        std::optional<testing::FileSizeLimit> fullDisk(std::in_place, 8192);
        switch (ending) {
            case Ending::MakeRoom:
                run.t.Recorder.WhileDialogUp = [&] { fullDisk.reset(); };
                run.t.Recorder.Answer(1);
                break;
            case Ending::EndWithout:
                run.t.Recorder.Answer(2);
                break;
            case Ending::GoBack:
                run.t.Recorder.Answer(3);
                break;
            case Ending::Escape:
                run.t.Recorder.Answer(-1);
                break;
            case Ending::EndingWhileAsked:
                // The box goes unanswered, as the window closes it when the run ends.
                run.t.Recorder.WhileDialogUp = [&] { run.t.Game.Session.EndingRequested = true; };
                run.t.Recorder.Answer(-1);
                break;
            case Ending::Unasked:
                break;
        }
        ::testing::internal::CaptureStderr();
        bool closed = false;
        if (ending == Ending::Unasked) {
            run.t.Game.Session.EndingRequested = true;
            EndRunUnasked(run.t.Game);
            closed = true;
        } else {
            closed = ShutDown(run.t.Game);
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        fullDisk.reset();
        const fs::path record = data / std::string(UnsavedEndingFileName);
        const bool backAtTable = ending == Ending::GoBack || ending == Ending::Escape;
        const bool recorded = ending == Ending::Unasked || ending == Ending::EndingWhileAsked;
        EXPECT_EQ(closed, !backAtTable);
        if (ending == Ending::Unasked)
            EXPECT_TRUE(run.Titles().empty());
        else
            EXPECT_EQ(run.Titles(), std::vector<std::string>{"Game Not Saved"});
        if (ending != Ending::Unasked) {
            const std::string& asked = run.t.Recorder.MessageBoxes[0].Text;
            EXPECT_NE(asked.find("The disk is full.\r\rIf Rolvenna ends now, the play since the game was "
                                 "last saved is lost.\r\rMake room on the disk, and answer Yes to save it "
                                 "again. Cancel goes back to the table, where Save As keeps the game in "
                                 "another folder. No ends Rolvenna without saving it."),
                      std::string::npos)
                << asked;
            EXPECT_EQ(run.t.Recorder.MessageBoxes[0].Flags,
                      MsgYes | MsgNo | MsgCancel | MsgStop | MsgDefaultYes);
        }
        EXPECT_EQ(testing::ReadText(data / "default.crp") == lastSaved, ending != Ending::MakeRoom);
        if (recorded) {
            EXPECT_NE(said.find("The disk is full."), std::string::npos) << said;
            EXPECT_NE(testing::ReadText(record).find("The disk is full."), std::string::npos);
        } else {
            // The player was asked: he knows, and nothing is left to tell him again.
            EXPECT_TRUE(said.empty()) << said;
            EXPECT_FALSE(fs::exists(record));
        }
        // Back at the table, the run goes on with its files; the next close, with room, keeps the game.
        EXPECT_EQ(fs::exists(data / "active.tmp"), backAtTable);
        if (backAtTable) {
            EXPECT_EQ(run.t.Game.State.Bets.BetAmount[bet::Bankroll], 777_m);
            run.t.Recorder.MessageBoxes.clear();
            EXPECT_TRUE(ShutDown(run.t.Game));
            EXPECT_TRUE(run.Titles().empty());
        }
        ProgramRun next(data.Path(), data.Path());
        EXPECT_EQ(next.t.Game.State.Bets.BetAmount[bet::Bankroll],
                  ending == Ending::MakeRoom || backAtTable ? 777_m : 600_m);
        EXPECT_EQ(next.Titles(),
                  recorded ? std::vector<std::string>{"Game Not Saved"} : std::vector<std::string>{});
    }
}

// Runs `body` in a child process as a user without special rights (root may write anywhere), and
// returns what it found wrong; empty when nothing.
std::string RunWithoutSpecialRights(const std::function<std::string()>& body) {
    constexpr uid_t Nobody = 65534;
    const testing::ChildComplaint child = testing::ComplaintOfChild([&]() -> std::string {
        if (::geteuid() != 0 || (::setgid(Nobody) == 0 && ::setuid(Nobody) == 0))
            return body();
        return "could not become a user without special rights";
    });
    if (!child.EndedWith(0))
        return child.Complaint + "; the child ended with status " + std::to_string(child.Status);
    return child.Complaint;
}

// A data folder the player cannot write into (mode 0555): the start says so, naming the folder and the
// cause. At the close the question says what to do: Cancel goes back to the table, where Save As keeps
// the game in another folder; the next close says where the game is saved, and once the folder is
// writable again Yes keeps the game in it too.
TEST(StartupFiles, ADataFolderThePlayerCannotWriteIsToldAtTheStartAndAtTheClose) {
    constexpr uid_t Nobody = 65534;
    testing::TempFolder data("startup-read-only-data");
    testing::TempFolder elsewhere("startup-read-only-elsewhere");
    SaveGameWithBankroll(data.Path(), 600_m);
    const std::string lastSaved = testing::ReadText(data / "default.crp");
    if (::geteuid() == 0) {
        for (const fs::path& path : {data.Path(), elsewhere.Path(), data / "default.crp"})
            ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    }
    ASSERT_EQ(::chmod(data.Path().c_str(), 0555), 0);
    const fs::path kept = elsewhere / "kept.crp";
    const std::string complaint = RunWithoutSpecialRights([&]() -> std::string {
        std::string wrong;
        const auto expect = [&](bool holds, const std::string& what) {
            if (!holds)
                wrong += what + "\n";
        };
        const auto tells = [](const MessageBoxRequest& box, const std::string& words) {
            return box.Text.find(words) != std::string::npos;
        };
        ProgramRun run(data.Path(), data.Path());
        expect(run.Titles() == std::vector<std::string>{"Data Folder Not Writable"},
               "the start told nothing");
        if (!run.t.Recorder.MessageBoxes.empty())
            expect(tells(run.t.Recorder.MessageBoxes[0], data.Path().string() + "\r\rIt is read-only."),
                   "the start's notice: " + run.t.Recorder.MessageBoxes[0].Text);
        expect(run.t.Game.State.Bets.BetAmount[bet::Bankroll] == 600_m, "the last game was not opened");

        // No to "Save Game?", then Cancel: back at the table.
        run.t.Game.State.Bets.BetAmount.Set(bet::Bankroll, 777_m);
        run.t.Game.State.Roll.GameModified = true;
        run.t.Recorder.MessageBoxes.clear();
        run.t.Recorder.Answer(2);
        run.t.Recorder.Answer(3);
        expect(!ShutDown(run.t.Game), "Cancel closed the program");
        expect(run.Titles() == std::vector<std::string>{"Save Game?", "Game Not Saved"},
               "the close's questions");
        if (run.t.Recorder.MessageBoxes.size() == 2)
            expect(tells(run.t.Recorder.MessageBoxes[1],
                         "The folder is read-only: the file could not be written.\r\rIf Rolvenna ends now, "
                         "the play since the game was last saved is lost.\r\rMake the folder writable, and "
                         "answer Yes to save it again. Cancel goes back to the table"),
                   "the question: " + run.t.Recorder.MessageBoxes[1].Text);

        // Save As into another folder, then the close again: the game is named where it is saved, and
        // Yes, once the folder is writable, keeps it in the data folder as well.
        run.t.Recorder.OnFilePicker = [&](std::string_view) {
            run.t.Game.State.Roll.GameFilePath = kept.string();
            return true;
        };
        SaveGameAsCommand(run.t.Game);
        run.t.Recorder.MessageBoxes.clear();
        run.t.Recorder.WhileDialogUp = [&] { ::chmod(data.Path().c_str(), 0755); };
        run.t.Recorder.Answer(1);
        expect(ShutDown(run.t.Game), "Yes did not close the program");
        expect(run.Titles() == std::vector<std::string>{"Game Not Saved"}, "the second close's questions");
        if (!run.t.Recorder.MessageBoxes.empty())
            expect(tells(run.t.Recorder.MessageBoxes[0], "The game is saved in:\r\r" + kept.string()),
                   "the second question: " + run.t.Recorder.MessageBoxes[0].Text);
        return wrong;
    });
    ::chmod(data.Path().c_str(), 0755);
    EXPECT_EQ(complaint, "");
    EXPECT_NE(testing::ReadText(data / "default.crp"), lastSaved);
    EXPECT_FALSE(fs::exists(data / std::string(UnsavedEndingFileName)));
    ProgramRun next(data.Path(), data.Path());
    EXPECT_EQ(next.t.Game.State.Bets.BetAmount[bet::Bankroll], 777_m);
    EXPECT_TRUE(next.Titles().empty());
    testing::TestGame saved;
    saved.Game.Paths.DataFolder = elsewhere.Path();
    ASSERT_EQ(OpenGame(saved.Game, kept.string(), OpenGameCaller::FilePicker), FileStatus::Read);
    EXPECT_EQ(saved.Game.State.Bets.BetAmount[bet::Bankroll], 777_m);
}

}  // namespace
}  // namespace rv
