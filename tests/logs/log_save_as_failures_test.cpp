#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "game/events_log_file.h"
#include "game/game_files.h"
#include "games_log_test_support.h"
#include "logs/events_log_commands.h"
#include "logs/games_log_commands.h"
#include "logs/games_log_file.h"
#include "support/file_mode.h"
#include "support/file_size_limit.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;

// The Games Log window's steps, which these tests do not look at.
struct QuietWindow : GamesLogWindowSteps {
    void SetCaption(const std::string&) override {}
    void EmptyBandBoxes() override {}
    void EmptyOutcomeLabels() override {}
    void OpenGames() override {}
    void UpdateGamesPlayed() override {}
};

enum class LogKind { Events, Games };

// A game whose current log of each kind holds lines or games, with the program's own file picker in
// which the player chooses `Chosen` and answers Yes to "Do you want to overwrite it?".
struct LogGame {
    testing::TempFolder Folder{"log-save-as-failures"};
    testing::TestGame T;
    FilePickerActions Actions;
    QuietWindow Window;
    fs::path Chosen;

    LogGame() {
        T.Game.Paths.DataFolder = Folder.Path();
        RegisterFilePickerActions(Actions, T.Game);
        T.Recorder.OnFilePicker = [this](std::string_view caption) {
            return PerformFilePickerOperation(T.Game, Actions, caption, Chosen) == PickerOutcome::Done;
        };
        T.Game.State.EventsLog.EventsLogFilePath = (Folder / EventsLogFileName).string();
        for (int line = 1; line <= 200; ++line)
            AppendEventsLog(T.Game, " Roll #" + std::to_string(line) + ":  7 (3.4) from RNG #1");
        FlushEventsLog(T.Game);
        Files(T.Game).EventsLog.Close();
        testing::WriteGamesLog(Folder / "default.glg", testing::GamesOfValues({1_m, 2_m, 3_m}));
        T.Game.State.GamesLog.GamesLogFilePath = (Folder / "default.glg").string();
    }
    fs::path CurrentLog(LogKind kind) const {
        return kind == LogKind::Events ? fs::path(T.Game.State.EventsLog.EventsLogFilePath)
                                       : fs::path(T.Game.State.GamesLog.GamesLogFilePath);
    }
    bool SaveAs(LogKind kind) {
        T.Recorder.Answer(1);  // overwrite it
        return kind == LogKind::Events ? SaveEventsLogAsCommand(T.Game)
                                       : SaveGamesLogAsCommand(T.Game, Window);
    }
};

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// On a full disk the file Save As was to replace keeps its bytes and the log stays where it was; the
// player is told the disk is full, with the file named. The Events Log is saved onto another file
// system, where it is copied rather than moved.
TEST(LogSaveAsFailures, AFullDiskKeepsTheReplacedFileAndTheLog) {
    for (const LogKind kind : {LogKind::Events, LogKind::Games}) {
        SCOPED_TRACE(kind == LogKind::Events ? "Events Log" : "Games Log");
        LogGame g;
        const fs::path memory = "/dev/shm";
        if (kind == LogKind::Events && !fs::is_directory(memory))
            GTEST_SKIP() << "no second file system";
        g.Chosen = kind == LogKind::Events ? memory / ("rv-kept-" + std::to_string(::getpid()) + ".txt")
                                           : g.Folder / "kept.glg";
        WriteFile(g.Chosen, "the player's own file\r\n");
        const fs::path log = g.CurrentLog(kind);
        const std::vector<uint8_t> logBefore = ReadBytes(log);
        bool saved = true;
        {
            testing::FileSizeLimit full(16);
            saved = g.SaveAs(kind);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadBytes(g.Chosen), Bytes("the player's own file\r\n"));
        EXPECT_EQ(ReadBytes(log), logBefore);
        EXPECT_EQ(g.CurrentLog(kind), log);
        const auto& boxes = g.T.Recorder.MessageBoxes;
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].Title, "Disk Full");
        EXPECT_NE(boxes[1].Text.find(g.Chosen.string()), std::string::npos) << boxes[1].Text;
        // Nothing of the copy is left beside the file.
        for (const fs::directory_entry& entry : fs::directory_iterator(g.Chosen.parent_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(g.Chosen.filename().string() + "."))
                << entry.path();
        fs::remove(g.Chosen);
    }
}

// A folder that refuses the file is told as what it is, with the folder named; the file there and the
// log keep their bytes. The save runs in a child process as a user without special rights, since
// root may write anywhere.
TEST(LogSaveAsFailures, AReadOnlyFolderIsNamedWithTheCause) {
    constexpr uid_t Nobody = 65534;
    const bool root = ::geteuid() == 0;
    for (const LogKind kind : {LogKind::Events, LogKind::Games}) {
        SCOPED_TRACE(kind == LogKind::Events ? "Events Log" : "Games Log");
        LogGame g;
        const fs::path folder = g.Folder / "saves";
        fs::create_directories(folder);
        g.Chosen = folder / (kind == LogKind::Events ? "kept.txt" : "kept.glg");
        WriteFile(g.Chosen, "the player's own file\r\n");
        const fs::path log = g.CurrentLog(kind);
        const std::vector<uint8_t> logBefore = ReadBytes(log);
        if (root) {
            for (const fs::path& path : {g.Folder.Path(), folder, log, g.Chosen})
                ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
        }
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        const pid_t child = testing::ForkWithNoThreadEnding();
        if (child == 0) {
            if (root && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
                ::_exit(2);
            const bool saved = g.SaveAs(kind);
            const auto& boxes = g.T.Recorder.MessageBoxes;
            const bool named = boxes.size() == 2 && boxes[1].Title == "Permission Denied" &&
                               boxes[1].Text.starts_with("The folder is read-only") &&
                               boxes[1].Text.find(folder.string()) != std::string::npos;
            ::_exit(!saved && named && g.CurrentLog(kind) == log ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(ReadBytes(g.Chosen), Bytes("the player's own file\r\n"));
        EXPECT_EQ(ReadBytes(log), logBefore);
    }
}

// Save As onto a read-only file is refused before the question "Do you want to overwrite it?", with
// the file and the cause; the file keeps its bytes and permissions, and the log stays where it was.
TEST(LogSaveAsFailures, AReadOnlyFileIsRefusedBeforeTheQuestion) {
    for (const LogKind kind : {LogKind::Events, LogKind::Games}) {
        SCOPED_TRACE(kind == LogKind::Events ? "Events Log" : "Games Log");
        LogGame g;
        g.Chosen = g.Folder / (kind == LogKind::Events ? "kept.txt" : "kept.glg");
        WriteFile(g.Chosen, "the player's own file\r\n");
        ASSERT_EQ(::chmod(g.Chosen.c_str(), 0444), 0);
        const fs::path log = g.CurrentLog(kind);
        const std::vector<uint8_t> logBefore = ReadBytes(log);
        EXPECT_FALSE(g.SaveAs(kind));
        const auto& boxes = g.T.Recorder.MessageBoxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Title, "Permission Denied");
        EXPECT_EQ(boxes[0].Text,
                  "The file is read-only: it was not replaced.\r\r" + g.Chosen.string() +
                      "\r\rSave under another name, or make the file writable, and try again.");
        EXPECT_EQ(ReadBytes(g.Chosen), Bytes("the player's own file\r\n"));
        EXPECT_EQ(testing::FileMode(g.Chosen), 0444u);
        EXPECT_EQ(ReadBytes(log), logBefore);
        EXPECT_EQ(g.CurrentLog(kind), log);
    }
}

// Save As onto a symbolic link puts the log into the file the link names, which the next lines (or
// games) then go to; the link stays a link. The Events Log is moved there, or, when it has no file
// yet, the file there is emptied for it.
TEST(LogSaveAsFailures, ALinkIsWrittenThrough) {
    for (const LogKind kind : {LogKind::Events, LogKind::Games}) {
        for (const bool logWritten : {true, false}) {
            if (kind == LogKind::Games && !logWritten)
                continue;
            SCOPED_TRACE(std::string(kind == LogKind::Events ? "Events Log" : "Games Log") +
                         (logWritten ? "" : " not written yet"));
            LogGame g;
            const std::string extension = kind == LogKind::Events ? ".txt" : ".glg";
            fs::create_directory(g.Folder / "mine");
            const fs::path file = g.Folder / "mine" / ("kept" + extension);
            WriteFile(file, "the player's own file\r\n");
            g.Chosen = g.Folder / ("link" + extension);
            fs::create_symlink(fs::path("mine") / file.filename(), g.Chosen);
            const fs::path log = g.CurrentLog(kind);
            const std::vector<uint8_t> logBefore = ReadBytes(log);
            if (!logWritten)
                fs::remove(log);
            EXPECT_TRUE(g.SaveAs(kind));
            EXPECT_TRUE(fs::is_symlink(g.Chosen));
            EXPECT_EQ(fs::read_symlink(g.Chosen), fs::path("mine") / file.filename());
            EXPECT_EQ(std::distance(fs::directory_iterator(g.Folder / "mine"), {}), logWritten ? 1 : 0);
            if (logWritten) {
                EXPECT_EQ(ReadBytes(file), logBefore);
            }
            // What the game writes next goes to the same file.
            const size_t size = logWritten ? logBefore.size() : 0;
            if (kind == LogKind::Events) {
                AppendEventsLog(g.T.Game, " Roll #201:  7 (3.4) from RNG #1");
                FlushEventsLog(g.T.Game);
                EXPECT_GT(fs::file_size(file), size);
            } else {
                g.T.Game.State.Counters.RollCount[0] = 3;
                EXPECT_EQ(AppendGameToGamesFile(g.T.Game.Paths.WriteGuard, g.T.Game.State,
                                                g.CurrentLog(kind).string()),
                          GamesLogAppend::Recorded);
                EXPECT_EQ(testing::HeaderCount(ReadBytes(file)), 4);
            }
            EXPECT_TRUE(fs::is_symlink(g.Chosen));
        }
    }
}

}  // namespace
}  // namespace rv
