/*
 * Runs the New, Open and Save As commands of the events log against real files in a temporary
 * folder, with message boxes and the file picker played by a recorder. A test queues its answers
 * and the picker's choice first, then calls the command, then compares bytes on disk, the log path
 * in the game state and the boxes shown. Appended lines can wait in the writer's buffer, so a test
 * that reads the file itself flushes first, unless the command is expected to write them out. The
 * log and its index must agree in length, lines and modification time, which is why several tests
 * set file times by hand.
 */
#include "logs/events_log_commands.h"
#include "game/game_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <sstream>

#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "game/events_log_file.h"
#include "logs/events_log_viewer.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv::testing {
namespace {

// The answers a test queues for the recorder's message boxes.
constexpr int Yes = 1;
constexpr int No = 2;
constexpr int Cancel = 3;

// Binary mode keeps the carriage returns, so the comparisons see the exact line ends.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Gives the time with its nanoseconds, since an index fits its log only when both parts are equal.
timespec ModificationTime(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mtim;
}

class EventsLogCommandsTest : public ::testing::Test {
protected:
    // Declared before the game, the folder is destroyed after it, so the game and its log writer
    // are gone before the folder is.
    TempFolder folder{"events-log-commands"};
    TestGame t;
    Game& game = t.Game;
    RecordingPorts& recorder = t.Recorder;
    FilePickerActions actions;

    void SetUp() override {
        game.Paths.DataFolder = folder.Path();
        game.State.EventsLog.EventsLogFilePath = DefaultLog().string();
        RegisterFilePickerActions(actions, game);
    }
    std::filesystem::path DefaultLog() const { return folder / "Events Log.txt"; }
    std::filesystem::path Index() const { return folder / "Events Log.ref"; }
    void Append(std::string_view line) { AppendEventsLog(game, line); }
    // The player picks `path` in the file picker, which performs its operation.
    void PickerChooses(const std::filesystem::path& path) {
        // The lambda runs later, inside the command, so it holds its own copy of the path. It
        // reports success only for Done; a refused target therefore looks to the command like a
        // picker closed without a choice.
        recorder.OnFilePicker = [this, path](std::string_view caption) {
            return PerformFilePickerOperation(game, actions, caption, path) == PickerOutcome::Done;
        };
    }
    // Gives the lines as the viewer reads them from disk. Without the flush, lines still in the
    // writer's buffer would be missing.
    std::vector<std::string> Screen() {
        FlushEventsLog(game);
        EventsLogScreen screen;
        ReadEventsLogScreen(game.State.EventsLog, game.Paths, 100, screen);
        return screen.Lines;
    }
};

TEST_F(EventsLogCommandsTest, NewWithTheDefaultLogAsksToRenameItFirst) {
    struct Case {
        int Answer;
        bool PickerPerforms;
        bool Started;
    };
    // No discards the log and starts a new one, and Cancel leaves everything. Yes starts one only
    // if the picker really saved the old log; a picker closed without saving counts as a cancel.
    const Case cases[] = {{No, false, true}, {Cancel, false, false}, {Yes, false, false}, {Yes, true, true}};
    for (const Case& c : cases) {
        // The trace number joins both inputs: 11 is Yes with a save, 10 is Yes without one, 20 is
        // No and 30 is Cancel.
        SCOPED_TRACE(c.Answer * 10 + c.PickerPerforms);
        game.State.EventsLog.EventsLogFilePath = DefaultLog().string();
        Append(" New game started");
        Append(" Roll #1:  7 (3.4) from RNG #1");
        // Both values differ from what a new log sets, so the checks below can tell a reset from
        // no change.
        game.State.EventsLog.EventsLogTopLine = 2;
        game.State.Roll.GameModified = false;
        const std::filesystem::path kept = folder / "kept.txt";
        // A file left at the target would bring up an overwrite question, and exactly one message
        // box is expected.
        std::filesystem::remove(kept);
        if (c.PickerPerforms)
            PickerChooses(kept);
        else
            recorder.OnFilePicker = nullptr;
        recorder.MessageBoxes.clear();
        recorder.FilePickers.clear();
        recorder.Answer(c.Answer);

        EXPECT_EQ(NewEventsLog(game), c.Started);
        // An assertion that ends the test, because the next checks read element 0.
        ASSERT_EQ(recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(
            recorder.MessageBoxes[0].Text,
            "This log needs to be re-named \rif you want to save it.\r\rDo you want to re-name it now?");
        EXPECT_EQ(recorder.MessageBoxes[0].Title, "Save Events Log?");
        EXPECT_EQ(recorder.MessageBoxes[0].HelpId, 105);
        EXPECT_EQ(recorder.MessageBoxes[0].Flags, 5134);
        EXPECT_EQ(recorder.FilePickers.size(), c.Answer == Yes ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(DefaultLog()), !c.Started);
        EXPECT_EQ(std::filesystem::exists(Index()), !c.Started);
        EXPECT_EQ(game.State.EventsLog.EventsLogTopLine, c.Started ? 1 : 2);
        EXPECT_EQ(game.State.Roll.GameModified, c.Started);
        // The path is the default one in all four cases, even after the picker has moved the old
        // log to another name.
        EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, DefaultLog().string());
        if (c.PickerPerforms) {
            // The test has not flushed, so both lines being here shows that the save wrote out the
            // buffer before moving the file.
            EXPECT_EQ(Bytes(kept), " New game started\r\n Roll #1:  7 (3.4) from RNG #1\r\n");
        }
        // The next line starts the new log.
        Append("fresh");
        FlushEventsLog(game);
        // In a log that was kept, the old lines still come before this one.
        EXPECT_EQ(Bytes(DefaultLog()).starts_with("fresh"), c.Started);
        // The writer is closed before its files are removed, so the next case opens a log of its
        // own.
        Files(game).EventsLog.Close();
        std::filesystem::remove(DefaultLog());
        std::filesystem::remove(Index());
    }
}

// With another log current, New keeps that log's file; it asks nothing while the data folder's default
// log holds nothing, and asks about that log by name while it holds lines.
TEST_F(EventsLogCommandsTest, NewWithAnotherLogKeepsThatLogAndAsksOnlyForADefaultLogWithLines) {
    const std::filesystem::path other = folder / "strategy.txt";
    for (const std::string defaultLines : {"", "old default\r\n"}) {
        SCOPED_TRACE(defaultLines);
        // Creates the file even for the empty text, so the first round has a default log that
        // exists but holds nothing.
        std::ofstream(DefaultLog(), std::ios::binary) << defaultLines;
        std::filesystem::remove(other);
        game.State.EventsLog.EventsLogFilePath = other.string();
        Append("line of the strategy");
        recorder.MessageBoxes.clear();
        // Queued in both rounds, though only the second one asks.
        recorder.Answer(No);
        EXPECT_TRUE(NewEventsLog(game));
        if (defaultLines.empty()) {
            EXPECT_TRUE(recorder.MessageBoxes.empty());
        } else {
            ASSERT_EQ(recorder.MessageBoxes.size(), 1u);
            // The path comes first in this text because the log asked about is not the current
            // one.
            EXPECT_EQ(recorder.MessageBoxes[0].Text,
                      DefaultLog().string() +
                          "\rThis log needs to be re-named \rif you want to save it.\r\rDo you "
                          "want to re-name it now?");
        }
        // Drops the answer left unused in the first round, which would otherwise still be queued
        // in the second.
        recorder.Replies.clear();
        EXPECT_EQ(Bytes(other), "line of the strategy\r\n");
        // The default log goes in both rounds: an empty one without a question, one with lines
        // because the answer was No.
        EXPECT_FALSE(std::filesystem::exists(DefaultLog()));
        EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, DefaultLog().string());
    }
}

// New's save of the default log, asked about while the player's own log is current, goes onto any
// file but that log: it is refused as in Save As, and both logs keep their bytes.
TEST_F(EventsLogCommandsTest, NewSavingTheDefaultLogRefusesThePlayersLogAsItsTarget) {
    const std::filesystem::path mine = folder / "keep1.txt";
    std::ofstream(DefaultLog(), std::ios::binary) << "old default\r\n";
    game.State.EventsLog.EventsLogFilePath = mine.string();
    Append("line of my own");
    // Puts the line on disk before the bytes are noted; otherwise a later write of the buffer
    // would look like damage by the command.
    FlushEventsLog(game);
    const std::string mineBefore = Bytes(mine);
    PickerChooses(mine);
    recorder.Answer(Yes);  // re-name the default log now
    recorder.Answer(Yes);  // and overwrite, were it asked
    EXPECT_FALSE(NewEventsLog(game));
    // The two boxes are the rename question and the refusal. The overwrite question is not
    // reached, so the second Yes stays unused.
    ASSERT_EQ(recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(recorder.MessageBoxes[1].Title, "Save Events Log As");
    EXPECT_EQ(recorder.MessageBoxes[1].Text,
              mine.string() + "\ris the file this log is in now.\r\rChoose another name to save it under.");
    EXPECT_EQ(Bytes(mine), mineBefore);
    EXPECT_EQ(Bytes(DefaultLog()), "old default\r\n");
    EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, mine.string());
    EXPECT_TRUE(game.Session.FilePicker.LogSetAside.empty());
}

TEST_F(EventsLogCommandsTest, OpenMakesAnotherFileTheLogAndNeverTrustsTheOldIndex) {
    Append("first of the default log");
    Append("second of the default log");
    FlushEventsLog(game);
    // A foreign text file that happens to carry the index's time: the index would fit its length but
    // not its lines.
    const std::filesystem::path other = folder / "other.txt";
    // The default log's second line starts at position 27, after 24 characters and a two-byte line
    // end. This file has 39 bytes and its fourth line starts at position 7, so 27 falls in the
    // middle of that line.
    std::ofstream(other, std::ios::binary) << "x\ny\nz\nthe fourth line of the other log\n";
    const timespec time = ModificationTime(Index());
    // The pair is access time, then modification time, as utimensat takes them.
    const std::array<timespec, 2> times = {time, time};
    ::utimensat(AT_FDCWD, other.c_str(), times.data(), 0);

    game.State.EventsLog.EventsLogTopLine = 2;
    PickerChooses(other);
    EXPECT_TRUE(OpenEventsLogCommand(game));
    EXPECT_FALSE(std::filesystem::exists(Index()));
    EXPECT_EQ(recorder.FilePickers, std::vector<std::string>{"Open Events Log|*.txt"});
    EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, other.string());
    EXPECT_EQ(game.State.EventsLog.EventsLogTopLine, 1);
    EXPECT_TRUE(game.State.Roll.GameModified);
    // Four whole lines, ended by a bare line feed in the file, show that nothing was cut at the
    // old positions.
    EXPECT_EQ(Screen(), (std::vector<std::string>{"x", "y", "z", "the fourth line of the other log"}));
    // New lines go to the opened log.
    Append("appended");
    EXPECT_EQ(Screen().back(), "appended");
}

TEST_F(EventsLogCommandsTest, ADamagedIndexOfTheOpenedLogIsRebuilt) {
    const std::filesystem::path other = folder / "damaged.txt";
    std::ofstream(other, std::ios::binary) << "one\r\ntwo\r\nthree\r\n";
    PickerChooses(other);
    ASSERT_TRUE(OpenEventsLogCommand(game));
    // Counting leaves an index on disk, which the resize below needs, since resize_file throws for
    // a missing file.
    EXPECT_EQ(CountCurrentEventsLogLines(game.State.EventsLog, game.Paths), 3);
    // Damaged afterwards: cut short and with the log's time again.
    std::filesystem::resize_file(Index(), 12);
    // The time is set after the cut, because resizing changes it. With equal times, only the
    // contents can give the damage away: 12 bytes are one and a half records of 8.
    const timespec time = ModificationTime(other);
    const std::array<timespec, 2> times = {time, time};
    ::utimensat(AT_FDCWD, Index().c_str(), times.data(), 0);
    EXPECT_EQ(Screen(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(CountCurrentEventsLogLines(game.State.EventsLog, game.Paths), 3);
}

TEST_F(EventsLogCommandsTest, SaveAsMovesTheLogWithItsTimeAndTheIndexStillFits) {
    Append("one");
    Append("two");  // still in the writer's buffer
    const std::filesystem::path renamed = folder / "saved run.txt";
    std::ofstream(renamed, std::ios::binary) << "to be replaced\r\n";
    recorder.Answer(Yes);  // overwrite it
    PickerChooses(renamed);
    EXPECT_TRUE(SaveEventsLogAsCommand(game));
    EXPECT_EQ(recorder.MessageBoxes.at(0).Title, "Save Events Log As");
    EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, renamed.string());
    EXPECT_FALSE(std::filesystem::exists(DefaultLog()));
    // The replaced file's text is gone, and the line that was still buffered has come along.
    EXPECT_EQ(Bytes(renamed), "one\r\ntwo\r\n");
    // The index keeps its own name, so it fits the renamed log only if the move preserved the
    // modification time.
    EXPECT_TRUE(EventsLogIndexMatches(renamed, Index()));
    Append("three");
    EXPECT_EQ(Screen(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(EventsLogCommandsTest, SaveAsAcrossFileSystemsCopiesWithTheTimeAndRemovesTheOld) {
    const std::filesystem::path memory = "/dev/shm";
    if (!std::filesystem::is_directory(memory))
        GTEST_SKIP() << "no second file system";
    // The target lies outside the temporary folder, and the process id keeps runs at the same time
    // from sharing a file.
    const std::filesystem::path target = memory / ("rv-events-log-" + std::to_string(::getpid()) + ".txt");
    Append("across");
    FlushEventsLog(game);
    // A time long past and permission bits no new file gets, so that a copy that took neither is seen.
    const timespec before = {.tv_sec = 1'000'000'000, .tv_nsec = 123'456'789};
    const std::array<timespec, 2> times = {before, before};
    ASSERT_EQ(::utimensat(AT_FDCWD, DefaultLog().c_str(), times.data(), 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, Index().c_str(), times.data(), 0), 0);  // the index still fits
    // Read and write for the owner, nothing for the group, read for others. Changing the mode
    // leaves the modification time alone, so it can follow the calls above.
    ASSERT_EQ(::chmod(DefaultLog().c_str(), 0604), 0);
    PickerChooses(target);
    ASSERT_TRUE(SaveEventsLogAsCommand(game));
    EXPECT_EQ(Bytes(target), "across\r\n");
    EXPECT_FALSE(std::filesystem::exists(DefaultLog()));
    const timespec after = ModificationTime(target);
    EXPECT_EQ(after.tv_sec, before.tv_sec);
    EXPECT_EQ(after.tv_nsec, before.tv_nsec);
    struct stat copied {};
    ASSERT_EQ(::stat(target.c_str(), &copied), 0);
    // The mask strips the file type and leaves the permission bits.
    EXPECT_EQ(copied.st_mode & 07777, 0604u);
    EXPECT_TRUE(EventsLogIndexMatches(target, Index()));
    // The temporary folder does not clean up this target, so the test closes the writer and
    // removes the file itself.
    Files(game).EventsLog.Close();
    std::filesystem::remove(target);
}

// Saving the log onto itself is no save: the picker says so before it asks anything and stays open;
// closed then, the command ends with nothing changed.
TEST_F(EventsLogCommandsTest, SaveAsOntoTheCurrentLogIsNoSave) {
    Append("kept line");
    game.State.Roll.GameModified = false;
    PickerChooses(DefaultLog());
    EXPECT_FALSE(SaveEventsLogAsCommand(game));
    // The single box is the refusal; no overwrite question was asked.
    ASSERT_EQ(recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(recorder.MessageBoxes[0].Title, "Save Events Log As");
    EXPECT_FALSE(game.State.Roll.GameModified);
    EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, DefaultLog().string());
    EXPECT_EQ(Screen(), std::vector<std::string>{"kept line"});
    EXPECT_EQ(Bytes(DefaultLog()), "kept line\r\n");
    // Called directly, without the picker and its check, the save still refuses its own file.
    EXPECT_EQ(SaveEventsLogAs(game, DefaultLog()), FileStatus::Refused);
    EXPECT_EQ(Bytes(DefaultLog()), "kept line\r\n");
}

TEST_F(EventsLogCommandsTest, SaveAsWithoutALogAdoptsTheNameForANewOne) {
    const std::filesystem::path target = folder / "next.txt";
    std::ofstream(target, std::ios::binary) << "old contents\r\n";
    recorder.Answer(Yes);
    PickerChooses(target);
    EXPECT_TRUE(SaveEventsLogAsCommand(game));
    // With no log to move, the save only removes the old file and takes over its name. The file
    // comes back with the next line written, without the old contents.
    EXPECT_FALSE(std::filesystem::exists(target));
    Append("new");
    FlushEventsLog(game);
    EXPECT_EQ(Bytes(target), "new\r\n");
}

TEST_F(EventsLogCommandsTest, SwitchesToggleAndSelectAllLeavesTheMasterSwitch) {
    EventsLogState& log = game.State.EventsLog;
    SelectAllEvents(game.State, true);
    // The master switch starts off, so selecting all events must leave it off.
    EXPECT_FALSE(log.RecordEventsOn);
    EXPECT_TRUE(log.RecordRollsOn && log.RecordBetChangesOn && log.RecordBetsWonOn && log.RecordBetsLostOn &&
                log.RecordChipStackChangesOn && log.RecordPassesMissesOn && log.RecordShooterChangesOn &&
                log.RecordBankrollChangesOn);
    EXPECT_FALSE(log.ClearLogOnNewGameOn || log.ScrollNewRollsToTopOn);
    EXPECT_TRUE(game.State.Roll.GameModified);
    ToggleEventsLogSwitch(game.State, EventsLogSwitch::RecordEventsActive);
    ToggleEventsLogSwitch(game.State, EventsLogSwitch::KeepLatestRollOnTop);
    ToggleEventsLogSwitch(game.State, EventsLogSwitch::RecordRolls);
    EXPECT_TRUE(log.RecordEventsOn && log.ScrollNewRollsToTopOn);
    // Selecting all had turned this one on, so the toggle turns it off.
    EXPECT_FALSE(log.RecordRollsOn);
    SelectAllEvents(game.State, false);
    // Now the master switch is on, and clearing all events leaves it on, which covers the other
    // direction.
    EXPECT_TRUE(log.RecordEventsOn);
    EXPECT_FALSE(log.RecordBetsWonOn || log.RecordBankrollChangesOn);
}

}  // namespace
}  // namespace rv::testing
