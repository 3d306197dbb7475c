#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "autobet/auto_bet_file.h"
#include "commands/default_game_companions.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "common/file_write_guard.h"
#include "config/file_stamp.h"
#include "config_test_support.h"
#include "dice/probability_file.h"
#include "support/file_mode.h"
#include "support/fork_with_no_thread_ending.h"
#include "vocab/dice_roll.h"

namespace rv {
namespace {

using testing::FileBytes;
using testing::GameInFolder;
using testing::WriteBytes;
using testing::WriteText;

// A game whose every companion file lies in the data folder: an unsaved script and a changed
// matrix (the default game writes them), a dice roll file, an output file and both logs.
void UseEveryCompanionFile(GameInFolder& g) {
    GameState& s = g.t.Game.State;
    s.Script.Store.Lines.push_back({.Kind = LineKind::Comment, .Name = "kept"});
    s.Script.Store.AutoBetsUnsaved = true;
    s.Dice.ProbabilityModified = true;
    WriteBytes(g.PathOf("rolls.rol"), {EncodeDiceRoll({3, 4}), EncodeDiceRoll({6, 6})});
    s.Dice.DiceRollFilePath = g.PathOf("rolls.rol");
    s.Script.Store.AutoBetOutputFileName = g.PathOf("out.txt");
    WriteText(g.PathOf("Events Log.txt"), "a line\r\n");
    s.EventsLog.EventsLogFilePath = g.PathOf("Events Log.txt");
}

// Code page 1252 holds no Greek letters; a byte that is no UTF-8; a name longer than the path field.
const std::string UnusualFolderNames[] = {
    "Ελληνικός-φάκελος-με-πολύ-μακρύ-όνομα-παιχνιδιών",
    "byte-\xff-not-utf8",
    std::string(110, 'n'),
};

TEST(DataFolderLinks, AnyDataFolderNameKeepsEveryLinkOfTheDefaultGame) {
    for (const std::string& name : UnusualFolderNames) {
        GameInFolder g(name);
        UseEveryCompanionFile(g);
        ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("default.crp"))) << name;
        EXPECT_TRUE(g.t.Recorder.MessageBoxes.empty()) << name;

        // The next start, in a game of its own.
        testing::TestGame next;
        next.Game.Paths = g.t.Game.Paths;
        ASSERT_EQ(OpenGame(next.Game, g.PathOf("default.crp"), OpenGameCaller::Startup), FileStatus::Read);
        for (const MessageBoxRequest& box : next.Recorder.MessageBoxes)
            ADD_FAILURE() << name << ": " << box.Title;
        const GameState& s = next.Game.State;
        ASSERT_EQ(s.Script.Store.Lines.size(), 1u) << name;
        EXPECT_EQ(s.Script.Store.Lines[0].Name, "kept");
        EXPECT_EQ(s.Dice.DiceRollFilePath, g.PathOf("rolls.rol"));
        EXPECT_EQ(s.Dice.ProbabilityFilePath, g.PathOf("default.prb"));
        EXPECT_EQ(s.Script.Store.AutoBetOutputFileName, g.PathOf("out.txt"));
        EXPECT_EQ(s.GamesLog.GamesLogFilePath, g.PathOf("default.glg"));
        EXPECT_EQ(s.EventsLog.EventsLogFilePath, g.PathOf("Events Log.txt"));
    }
}

TEST(DataFolderLinks, ALinkTheFileCannotHoldIsToldWhenSaving) {
    GameInFolder g("unstorable-link");
    testing::TempFolder elsewhere("Ελληνικά-έξω");
    ScriptStore& store = g.t.Game.State.Script.Store;
    store.Lines.push_back({.Kind = LineKind::Comment, .Name = "mine"});
    const std::string script = (elsewhere / "σενάριο.bet").string();
    SaveAutoBetFile(FileWriteGuard(), store, script, AutoBetFileMode::Replace);
    store.AutoBetsUnsaved = false;

    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("game.crp")));
    ASSERT_EQ(g.t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(g.t.Recorder.MessageBoxes[0].Title, "Files Not Linked");
    EXPECT_NE(g.t.Recorder.MessageBoxes[0].Text.find(script), std::string::npos);

    // Opening it later says nothing more: the link was left out, not stored mangled.
    g.t.Recorder.MessageBoxes.clear();
    ASSERT_EQ(OpenGame(g.t.Game, g.PathOf("game.crp"), OpenGameCaller::Startup), FileStatus::Read);
    EXPECT_TRUE(g.t.Recorder.MessageBoxes.empty());
}

// A companion file changed after its game was saved counts as changed, even when the change falls
// within the second of the save: here "default.bet" of a later save beside the earlier game file.
TEST(DataFolderLinks, ACompanionChangedWithinTheSecondOfItsSaveCountsAsChanged) {
    GameInFolder g("unfinished-save");
    ScriptStore& store = g.t.Game.State.Script.Store;
    store.Lines.push_back({.Kind = LineKind::Comment, .Name = "first"});
    store.AutoBetsUnsaved = true;
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("default.crp")));
    const std::vector<uint8_t> firstGame = FileBytes(g.PathOf("default.crp"));
    struct stat first {};
    ::stat(g.PathOf("default.bet").c_str(), &first);

    store.Lines[0].Name = "second";
    store.AutoBetsUnsaved = true;
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("default.crp")));
    // The first game file back beside the second script, both saves in the same second.
    WriteBytes(g.PathOf("default.crp"), firstGame);
    const timespec times[2] = {
        first.st_atim, {.tv_sec = first.st_mtim.tv_sec, .tv_nsec = (first.st_mtim.tv_nsec + 1) % 1000000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, g.PathOf("default.bet").c_str(), times, 0), 0);

    testing::TestGame next;
    next.Game.Paths = g.t.Game.Paths;
    ASSERT_EQ(OpenGame(next.Game, g.PathOf("default.crp"), OpenGameCaller::Startup), FileStatus::Read);
    ASSERT_EQ(next.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(next.Recorder.MessageBoxes[0].Title, "Altered Auto-Bet File");
}

// The script and the matrix a default game carries, changed and saved: "default.bet" and
// "default.prb" hold them beside "default.crp".
void SaveDefaultGameWithScript(GameInFolder& g, const std::string& comment) {
    ScriptStore& store = g.t.Game.State.Script.Store;
    store.Lines = {{.Kind = LineKind::Comment, .Name = comment}};
    store.AutoBetsUnsaved = true;
    g.t.Game.State.Dice.ProbabilityModified = true;
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("default.crp")));
}

// How the next start finds the default game: with no message, and with the script `comment`.
void ExpectNextStartFinds(const GameInFolder& g, const std::string& comment) {
    testing::TestGame next;
    next.Game.Paths = g.t.Game.Paths;
    ASSERT_EQ(OpenGame(next.Game, g.PathOf("default.crp"), OpenGameCaller::Startup), FileStatus::Read);
    for (const MessageBoxRequest& box : next.Recorder.MessageBoxes)
        ADD_FAILURE() << box.Title;
    const ScriptStore& store = next.Game.State.Script.Store;
    ASSERT_EQ(store.ScriptLineCount(), 1);
    EXPECT_EQ(store.Line(1).Name, comment);
    for (const char* waiting : {"default.bet.saving", "default.prb.saving"})
        EXPECT_FALSE(std::filesystem::exists(g.Folder / waiting)) << waiting;
}

// A default-game save killed half-way through the game file, after it wrote the script and the
// matrix: the next start finds the previous game with its own script and matrix, the pair it saved,
// and tells of no changed file.
TEST(DataFolderLinks, ADefaultSaveKilledHalfWayLeavesThePreviousGameWithItsOwnCompanions) {
    GameInFolder g("killed-save");
    SaveDefaultGameWithScript(g, "first");
    // The save runs in a child process of its own, which the system kills once a file grows past a
    // size that the companions keep within and the game file does not.
    const pid_t child = testing::ForkWithNoThreadEnding();
    if (child == 0) {
        const rlimit noCore{.rlim_cur = 0, .rlim_max = 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{.rlim_cur = 16 * 1024, .rlim_max = RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SaveDefaultGameWithScript(g, "second");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    ExpectNextStartFinds(g, "first");
}

// A default-game save killed after the game file, before its companions took their place: the next
// start puts them there and finds the new game with its own script.
TEST(DataFolderLinks, ADefaultSaveKilledAfterTheGameFileIsFinishedByTheNextStart) {
    GameInFolder g("killed-after-game-file");
    SaveDefaultGameWithScript(g, "first");
    const std::vector<uint8_t> firstScript = FileBytes(g.PathOf("default.bet"));
    const std::vector<uint8_t> firstMatrix = FileBytes(g.PathOf("default.prb"));
    SaveDefaultGameWithScript(g, "second");
    // What the kill leaves: the new companions still waiting (with their own times), the old ones in
    // their place.
    for (const char* name : {"default.bet", "default.prb"})
        std::filesystem::rename(g.Folder / name, g.Folder / (std::string(name) + ".saving"));
    WriteBytes(g.PathOf("default.bet"), firstScript);
    WriteBytes(g.PathOf("default.prb"), firstMatrix);
    ExpectNextStartFinds(g, "second");
    EXPECT_TRUE(std::filesystem::exists(g.Folder / "default.bet"));
    EXPECT_TRUE(std::filesystem::exists(g.Folder / "default.prb"));
}

// A companion that cannot take its place (a folder stands there) once the game file is written: the
// game is saved, the player is told which file waits, and the game is no longer marked unsaved.
TEST(DataFolderLinks, ACompanionLeftWaitingAfterTheGameFileIsToldAndTheGameIsSaved) {
    GameInFolder g("companion-in-the-way");
    std::filesystem::create_directory(g.Folder / "default.bet");
    std::filesystem::create_directory(g.Folder / "default.bet" / "inside");
    GameState& state = g.t.Game.State;
    state.Roll.GameModified = true;
    SaveDefaultGameWithScript(g, "kept");

    EXPECT_FALSE(state.Roll.GameModified);
    EXPECT_FALSE(state.Dice.ProbabilityModified);
    EXPECT_EQ(state.Script.Store.AutoBetFileName, g.PathOf("default.bet"));
    EXPECT_TRUE(std::filesystem::exists(g.Folder / "default.prb"));
    EXPECT_TRUE(std::filesystem::is_regular_file(g.Folder / "default.bet.saving"));
    const auto& boxes = g.t.Recorder.MessageBoxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, "Game Saved");
    EXPECT_NE(boxes[0].Text.find(g.PathOf("default.bet")), std::string::npos) << boxes[0].Text;
    EXPECT_EQ(boxes[0].Text.find("default.prb"), std::string::npos) << boxes[0].Text;

    // Once the way is clear, the next start puts the script in its place.
    std::filesystem::remove_all(g.Folder / "default.bet");
    ExpectNextStartFinds(g, "kept");
}

// The default game's script and matrix reached through a symbolic link go into the file the link
// names, which keeps its permissions, and the link stays; the next start finds them through it, also
// when the save was cut short before they took their place. One that is read-only is kept as it was,
// its bytes and permissions, and the player told; "default.crp" is saved all the same and links it as
// it is.
TEST(DataFolderLinks, TheDefaultSaveWritesThroughLinksAndKeepsReadOnlyCompanions) {
    namespace fs = std::filesystem;
    for (const std::string name : {"default.bet", "default.prb"}) {
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(name + (readOnly ? " read-only" : " linked"));
            GameInFolder g(readOnly ? "read-only-companion" : "linked-companion");
            SaveDefaultGameWithScript(g, "first");
            const fs::path place = g.Folder / name;
            fs::path file = place;
            if (readOnly) {
                ASSERT_EQ(::chmod(place.c_str(), 0444), 0);
            } else {
                fs::create_directory(g.Folder / "mine");
                file = g.Folder / "mine" / name;
                fs::remove(place);
                fs::create_symlink(fs::path("mine") / name, place);
                WriteBytes(file.string(), {'o', 'l', 'd'});
                ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
            }
            const std::vector<uint8_t> before = FileBytes(file.string());
            const std::vector<uint8_t> gameBefore = FileBytes(g.PathOf("default.crp"));
            g.t.Recorder.MessageBoxes.clear();
            SaveDefaultGameWithScript(g, "second");

            EXPECT_NE(FileBytes(g.PathOf("default.crp")), gameBefore);
            EXPECT_EQ(fs::is_symlink(place), !readOnly);
            EXPECT_EQ(testing::FileMode(file), readOnly ? 0444u : 0640u);
            const auto& boxes = g.t.Recorder.MessageBoxes;
            if (readOnly) {
                EXPECT_EQ(FileBytes(file.string()), before);
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].Title, "Files Kept");
                EXPECT_NE(boxes[0].Text.find(place.string() +
                                             "\r    (The file is read-only: it was not replaced.)"),
                          std::string::npos)
                    << boxes[0].Text;
            } else {
                EXPECT_TRUE(boxes.empty());
                if (name == "default.prb") {
                    EXPECT_EQ(FileBytes(file.string()),
                              ProbabilityFileBytes(g.t.Game.State.Dice.DiceProbability));
                }
                EXPECT_EQ(std::distance(fs::directory_iterator(g.Folder / "mine"), {}), 1);
            }
            // The read-only script stays the first one, and the game links it as it is: no message.
            ExpectNextStartFinds(g, readOnly && name == "default.bet" ? "first" : "second");
            if (readOnly)
                continue;
            // A save cut short after the game file leaves the new file waiting beside the one the link
            // names; the next start puts it there.
            SaveDefaultGameWithScript(g, "third");
            fs::rename(file, WaitingCompanionPath(file));
            WriteBytes(file.string(), before);
            ExpectNextStartFinds(g, "third");
            EXPECT_TRUE(fs::is_symlink(place));
            EXPECT_FALSE(fs::exists(WaitingCompanionPath(file)));
        }
    }
}

TEST(DataFolderLinks, StampsOfOlderGameFilesStillMatch) {
    EXPECT_TRUE(SameFileTimeStamp("2024-05-06 07:08:09.123456789", "2024-05-06 07:08:09"));
    EXPECT_FALSE(SameFileTimeStamp("2024-05-06 07:08:10.000000000", "2024-05-06 07:08:09"));
    EXPECT_FALSE(SameFileTimeStamp("2024-05-06 07:08:09.123456789", "2024-05-06 07:08:09.123456788"));
}

TEST(DataFolderLinks, AFullDiskIsNamedWhenSaving) {
    GameInFolder g("full-disk");
    const std::string path = g.PathOf("game.crp");
    // A file-size limit stands in for the full disk, in a child process of its own.
    const pid_t child = testing::ForkWithNoThreadEnding();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = 4096, .rlim_max = RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = SaveGame(g.t.Game, path);
        const auto& boxes = g.t.Recorder.MessageBoxes;
        const bool named = boxes.size() == 1 && boxes[0].Title == "Disk Full" &&
                           boxes[0].Text.find("The disk is full") != std::string::npos &&
                           boxes[0].Text.find(path) != std::string::npos;
        ::_exit(!saved && named ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DataFolderLinks, AFolderThatRefusesTheSaveIsNamedWithTheCause) {
    // The save runs in a child process as a user without special rights: root may write anywhere.
    constexpr uid_t Nobody = 65534;
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* What;
        bool OwnedBySaver;
        mode_t Mode;
        const char* Cause;
    };
    const Case cases[] = {
        {"read-only folder of the player's", true, 0555, "The folder is read-only"},
        {"folder of another user", false, 0755, "The folder belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (!c.OwnedBySaver && !root)
            continue;  // a folder of another user can only be made by root
        GameInFolder g("refusing-folder");
        const std::filesystem::path folder = g.Folder / "saves";
        std::filesystem::create_directories(folder);
        if (root) {
            ASSERT_EQ(::chown(folder.c_str(), c.OwnedBySaver ? Nobody : 0, 0), 0);
        }
        ASSERT_EQ(::chmod(folder.c_str(), c.Mode), 0);
        const std::string path = (folder / "game.crp").string();
        const pid_t child = testing::ForkWithNoThreadEnding();
        if (child == 0) {
            if (root && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
                ::_exit(2);
            const bool saved = SaveGame(g.t.Game, path);
            const auto& boxes = g.t.Recorder.MessageBoxes;
            const bool named = boxes.size() == 1 && boxes[0].Title == "Permission Denied" &&
                               boxes[0].Text.starts_with(c.Cause) &&
                               boxes[0].Text.find(folder.string()) != std::string::npos;
            ::_exit(!saved && named ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_FALSE(std::filesystem::exists(path));
        ::chmod(folder.c_str(), 0755);
    }
}

}  // namespace
}  // namespace rv
