/*
 * Runs the Games Log window's Open, Save As, New and Delete Games commands on real files in a
 * temporary folder, with the player's part scripted. A CommandGame holds the game, the queued
 * message box answers and the file the player picks; a RecordedWindow notes which window steps a
 * command calls and in what order. A test writes a log, makes it current, queues the answers, runs
 * a command and then compares the files' bytes, the current path, the session's count and the
 * recorded steps. Answers and the chosen file have to be set before the command runs, since it
 * asks for them while it works.
 */
#include "logs/games_log_commands.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "games_log_test_support.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::GamesOfValues;
using testing::HeaderCount;
using testing::ReadBytes;
using testing::RecordValue;
using testing::TempFolder;
using testing::WriteGamesLog;

// The window's steps, as the commands call them, and whether the busy pointer showed through the
// statistics run.
struct RecordedWindow : GamesLogWindowSteps {
    explicit RecordedWindow(const testing::RecordingPorts& recorder) : Recorder(recorder) {}
    // Held by reference, because the pointer's depth has to be read at the moment of a step, not
    // when the window is made. The recorder must outlive the window.
    const testing::RecordingPorts& Recorder;
    // In the order of the calls, so that a comparison checks the sequence as well as the steps
    // themselves.
    std::vector<std::string> Steps;
    std::vector<bool> BusyThroughStatistics;
    void SetCaption(const std::string& caption) override { Steps.push_back("caption " + caption); }
    void EmptyBandBoxes() override { Steps.push_back("empty band"); }
    void EmptyOutcomeLabels() override { Steps.push_back("empty outcomes"); }
    void OpenGames() override { Steps.push_back("open games"); }
    void UpdateGamesPlayed() override {
        Steps.push_back("statistics");
        BusyThroughStatistics.push_back(Recorder.BusyPointerDepth > 0);
    }
};

// A game whose file picker is the program's own, its operations registered as the program registers
// them, with the player choosing `Chosen` in it (or closing it when there is none).
struct CommandGame {
    // The members are built in this order and destroyed in reverse: Window needs the recorder
    // inside T, and the folder goes last, after all that may use its files.
    TempFolder Folder{"gl-commands"};
    testing::TestGame T;
    FilePickerActions Actions;
    RecordedWindow Window{T.Recorder};
    std::filesystem::path Chosen;
    // One entry for each time the picker opens.
    std::vector<bool> BusyAsThePickerOpens;

    CommandGame() {
        // New puts its default log into the data folder, so this has to be the temporary one.
        T.Game.Paths.DataFolder = Folder.Path();
        RegisterFilePickerActions(Actions, T.Game);
        // Stands in for the player at the picker. True means that the operation was done. An empty
        // Chosen is a picker closed at once, and an operation that would keep the picker open also
        // ends as closed here, since no second file is chosen. The callback holds `this`, so a
        // CommandGame must stay where it was built.
        T.Recorder.OnFilePicker = [this](std::string_view caption) {
            BusyAsThePickerOpens.push_back(T.Recorder.BusyPointerDepth > 0);
            return !Chosen.empty() &&
                   PerformFilePickerOperation(T.Game, Actions, caption, Chosen) == PickerOutcome::Done;
        };
    }
    // A reference into the game's state, so a test can set the current log as well as read it.
    std::string& CurrentLog() { return T.Game.State.GamesLog.GamesLogFilePath; }
    // A log of games 1..count (value 0 holds the game's number), made current and counted.
    std::filesystem::path CurrentLogOf(const std::string& name, int count) {
        std::vector<Money> values;
        // Each game's number is stored as its value 0, which lets a test tell from the file which
        // games are left.
        for (int game = 1; game <= count; ++game)
            values.push_back(Money::Whole(game));
        WriteGamesLog(Folder / name, GamesOfValues(values));
        CurrentLog() = (Folder / name).string();
        // Making a file current does not count its games; Delete Games checks the typed range
        // against this count as well as against the file.
        T.Game.Session.GamesLog.GamesLogGameCount = count;
        return Folder / name;
    }
};

// Reads the numbers that CurrentLogOf stored. It goes by the header's count, so records left over
// behind the last counted game do not appear.
std::vector<int> GameNumbers(const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    std::vector<int> numbers;
    for (int32_t game = 1; game <= HeaderCount(bytes); ++game)
        numbers.push_back(static_cast<int>(RecordValue(bytes, game, 0).FloorWhole()));
    return numbers;
}

TEST(GamesLogCommands, DeleteGamesRanges) {
    struct Case {
        std::string First, Second;
        std::vector<int> Left;
        bool Refused;
    };
    // A 0 in either box means the other number alone, and two numbers may come in either order: 7
    // and 3 delete 3 to 7. Halves go to the even number, so 2.5 deletes game 2 and 3.5 deletes
    // game 4. A range that reaches past the last game, like 3 to 12, is refused as a whole and not
    // cut to 3 to 10.
    for (const Case& c : {
             Case{"0", "0", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
             Case{"5", "0", {1, 2, 3, 4, 6, 7, 8, 9, 10}, false},
             Case{"0", "5", {1, 2, 3, 4, 6, 7, 8, 9, 10}, false},
             Case{"7", "3", {1, 2, 8, 9, 10}, false},
             Case{"2.5", "0", {1, 3, 4, 5, 6, 7, 8, 9, 10}, false},
             Case{"3.5", "0", {1, 2, 3, 5, 6, 7, 8, 9, 10}, false},
             Case{"3", "12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
             Case{"-2", "0", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
             Case{"1", "10", {}, false},
         }) {
        SCOPED_TRACE(c.First + " and " + c.Second);
        CommandGame g;
        const std::filesystem::path log = g.CurrentLogOf("strat.glg", 10);
        // Queued before the command runs; the two texts are what the player types into the number
        // boxes.
        g.T.Recorder.Answer(0, false, c.First, c.Second);
        EXPECT_EQ(DeleteGamesCommand(g.T.Game, g.Window), !c.Refused);
        EXPECT_EQ(GameNumbers(log), c.Left);
        // The header and ten records, 11 in all, even after the games 1 to 10 are deleted: only
        // the count and the order of the records change.
        EXPECT_EQ(std::filesystem::file_size(log), 11 * RecordSize);  // never shortened
        const MessageBoxRequest& ask = g.T.Recorder.MessageBoxes[0];
        EXPECT_EQ(ask.Text, "Enter the game number or range of game \rnumbers that you'd like to delete:\r");
        EXPECT_EQ(ask.Title, "Delete Games");
        EXPECT_EQ(ask.HelpId, 302);
        EXPECT_EQ(ask.Flags, 201);
        EXPECT_EQ(ask.FirstNumberText, "0");
        EXPECT_EQ(ask.SecondNumberText, "0");
        // A refusal adds a second box after the question and calls no window step, so the window
        // goes on showing the old figures.
        if (c.Refused) {
            ASSERT_EQ(g.T.Recorder.MessageBoxes.size(), 2u);
            EXPECT_EQ(g.T.Recorder.MessageBoxes[1].Text, "No games deleted.  Entry out of range.");
            EXPECT_EQ(g.T.Recorder.MessageBoxes[1].Flags, 513);
            EXPECT_TRUE(g.Window.Steps.empty());
        } else {
            EXPECT_EQ(g.T.Game.Session.GamesLog.GamesLogGameCount, static_cast<int64_t>(c.Left.size()));
            // The caption is left alone, since the current log is still the same file.
            EXPECT_EQ(g.Window.Steps, (std::vector<std::string>{"empty band", "statistics"}));
        }
    }
}

// Open and Save As show the busy pointer until the picker is up; Delete Games from the typed range
// through the statistics run. Each leaves the normal pointer.
TEST(GamesLogCommands, TheBusyPointerShowsWhileTheCommandsWork) {
    CommandGame g;
    g.CurrentLogOf("strat.glg", 10);
    g.Chosen = g.Folder / "kept.glg";
    // The copy kept.glg is now the current log, so the Open that follows really changes the log.
    ASSERT_TRUE(SaveGamesLogAsCommand(g.T.Game, g.Window));
    g.Chosen = g.Folder / "strat.glg";
    ASSERT_TRUE(OpenGamesLogCommand(g.T.Game, g.Window));
    EXPECT_EQ(g.BusyAsThePickerOpens, (std::vector<bool>{true, true}));
    // Open has already run the statistics once; without clearing, its entry would stand before
    // that of Delete Games.
    g.Window.BusyThroughStatistics.clear();
    g.T.Recorder.Answer(0, false, "4", "0");
    ASSERT_TRUE(DeleteGamesCommand(g.T.Game, g.Window));
    EXPECT_EQ(g.Window.BusyThroughStatistics, (std::vector<bool>{true}));
    // Every command has to undo its own busy pointer: a depth above 0 would leave the pointer
    // busy.
    EXPECT_EQ(g.T.Recorder.BusyPointerDepth, 0);
}

TEST(GamesLogCommands, AGameAppendedAfterDeletingTheLastOverwritesItsRecord) {
    CommandGame g;
    const std::filesystem::path log = g.CurrentLogOf("default.glg", 3);
    // Deleting game 3 of 3 moves no record. The count falls to 2 and the old record 3 stays in the
    // file.
    g.T.Recorder.Answer(0, false, "3", "0");
    ASSERT_TRUE(DeleteGamesCommand(g.T.Game, g.Window));
    EXPECT_EQ(std::filesystem::file_size(log), 4 * RecordSize);
    EXPECT_EQ(RecordValue(ReadBytes(log), 3, 0), 3_m);  // left over, no longer counted
    // The roll count becomes value 0 of the appended record, so this game shows up as number 9.
    g.T.Game.State.Counters.RollCount[0] = 9;
    ASSERT_EQ(AppendGameToGamesFile(FileWriteGuard(), g.T.Game.State, log.string()),
              GamesLogAppend::Recorded);
    // The new record went into place 3, right after the last counted game, so the file did not
    // grow.
    EXPECT_EQ(std::filesystem::file_size(log), 4 * RecordSize);
    EXPECT_EQ(GameNumbers(log), (std::vector<int>{1, 2, 9}));
}

TEST(GamesLogCommands, DeletingFromALogThatHoldsFewerGamesThanCountedDeletesNothing) {
    CommandGame g;
    const std::filesystem::path log = g.CurrentLogOf("strat.glg", 4);
    // Replaces the 4 that CurrentLogOf set, so the range 3 to 6 fits the session's count but not
    // the file.
    g.T.Game.Session.GamesLog.GamesLogGameCount = 10;  // counted before another program trimmed it
    g.T.Recorder.Answer(0, false, "3", "6");
    EXPECT_FALSE(DeleteGamesCommand(g.T.Game, g.Window));
    // Games 3 and 4 are in the file and in the range, yet they stay: a range that is only partly
    // there deletes nothing.
    EXPECT_EQ(GameNumbers(log), (std::vector<int>{1, 2, 3, 4}));
    // The refusal also brings the session's count in line with the file.
    EXPECT_EQ(g.T.Game.Session.GamesLog.GamesLogGameCount, 4);
    EXPECT_EQ(g.T.Recorder.MessageBoxes.back().Text, "No games deleted.  Entry out of range.");
}

// The caption names the copy whatever its name: a copy called default.glg in another folder is a
// log of the player's own, not the program's.
TEST(GamesLogCommands, SaveAsCopiesTheLogAndGoesOnInTheCopy) {
    // The second copy has the log's own name apart from case, but lies in another folder, so it is
    // a different file and may be written.
    for (const std::string copy : {"kept.glg", "Other/Default.glg"}) {
        CommandGame g;
        const std::filesystem::path log = g.CurrentLogOf("default.glg", 3);
        std::filesystem::create_directory(g.Folder / "Other");
        const std::vector<uint8_t> before = ReadBytes(log);
        g.Chosen = g.Folder / copy;
        EXPECT_TRUE(SaveGamesLogAsCommand(g.T.Game, g.Window)) << copy;
        EXPECT_EQ(ReadBytes(g.Folder / copy), before) << copy;
        EXPECT_EQ(ReadBytes(log), before) << copy;
        // The current path keeps the case of the chosen name; only the caption is in lower case.
        EXPECT_EQ(g.CurrentLog(), (g.Folder / copy).string());
        const std::string name = copy == "kept.glg" ? "kept.glg" : "default.glg";
        // The caption is the only step. The copy holds the same games, so the figures need no new
        // run.
        EXPECT_EQ(g.Window.Steps, (std::vector<std::string>{"caption Games Log (" + name + ")"}));
        EXPECT_EQ(g.T.Recorder.FilePickers, (std::vector<std::string>{"Save Games Log As|*.glg"}));
    }
}

// Saving the log onto itself is no save: the picker says so before it asks anything and stays open;
// closed then, the command ends with nothing changed.
TEST(GamesLogCommands, SaveAsOntoItselfIsNoSave) {
    CommandGame g;
    const std::filesystem::path log = g.CurrentLogOf("strat.glg", 3);
    const std::vector<uint8_t> before = ReadBytes(log);
    // The picked file is the current log itself.
    g.Chosen = log;
    EXPECT_FALSE(SaveGamesLogAsCommand(g.T.Game, g.Window));
    // One box only: a question about overwriting would have added another.
    ASSERT_EQ(g.T.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(g.T.Recorder.MessageBoxes[0].Title, "Save Games Log As");
    EXPECT_EQ(g.T.Recorder.MessageBoxes[0].Flags, MsgOk | MsgInformation);
    EXPECT_EQ(ReadBytes(log), before);
    EXPECT_EQ(g.CurrentLog(), log.string());
    EXPECT_TRUE(g.Window.Steps.empty());
    // The operation by itself refuses the copy too.
    EXPECT_EQ(SaveGamesLogAs(g.T.Game.State.GamesLog, FileWriteGuard(), log), FileStatus::Refused);
    EXPECT_EQ(ReadBytes(log), before);
}

TEST(GamesLogCommands, SaveAsWithoutACurrentFileMakesAnEmptyLog) {
    CommandGame g;
    // Only the path is set; no file is written there, so there is nothing to copy.
    g.CurrentLog() = (g.Folder / "default.glg").string();
    g.Chosen = g.Folder / "new.glg";
    EXPECT_TRUE(SaveGamesLogAsCommand(g.T.Game, g.Window));
    // One record long: a header without games is a whole, valid log.
    EXPECT_EQ(ReadBytes(g.Folder / "new.glg").size(), RecordSize);
    EXPECT_EQ(ReadGamesLogCount(g.Folder / "new.glg"), 0);
    EXPECT_EQ(g.CurrentLog(), (g.Folder / "new.glg").string());
}

TEST(GamesLogCommands, OpenTakesOnlyAGamesLog) {
    CommandGame g;
    g.CurrentLogOf("default.glg", 2);
    // Far beyond both logs, to show that opening brings the top game down to the new log's last
    // one, 3.
    g.T.Game.Session.GamesLog.RawDataTopGame = 50;
    WriteGamesLog(g.Folder / "Strat.glg", GamesOfValues({1_m, 2_m, 3_m}));
    g.Chosen = g.Folder / "Strat.glg";
    EXPECT_TRUE(OpenGamesLogCommand(g.T.Game, g.Window));
    EXPECT_EQ(g.CurrentLog(), (g.Folder / "Strat.glg").string());
    // The figures come last, after the old outcomes and band are emptied and the new games are
    // opened.
    EXPECT_EQ(g.Window.Steps, (std::vector<std::string>{"caption Games Log (strat.glg)", "empty outcomes",
                                                        "empty band", "open games", "statistics"}));
    EXPECT_EQ(g.T.Game.Session.GamesLog.GamesLogGameCount, 3);
    EXPECT_EQ(g.T.Game.Session.GamesLog.RawDataTopGame, 3);
    EXPECT_EQ(g.T.Recorder.FilePickers, (std::vector<std::string>{"Open Games Log|*.glg"}));

    // A file of another kind keeps the picker open; closing it then ends the command.
    testing::WriteFileBytes(g.Folder / "notes.glg", std::vector<uint8_t>(300, 'n'));
    const FileStatus refused = OpenGamesFile(g.T.Game, g.Folder / "notes.glg");
    EXPECT_EQ(refused, FileStatus::Refused);
    // The operation is found by the picker's caption, so this text has to match the one it was
    // registered under.
    EXPECT_EQ(PerformFilePickerOperation(g.T.Game, g.Actions, "Open Games Log", g.Folder / "notes.glg"),
              PickerOutcome::StayOpen);
    EXPECT_EQ(g.CurrentLog(), (g.Folder / "Strat.glg").string());
    g.Chosen.clear();
    // The successful Open above left its steps here; they would hide whether the closed picker
    // adds any.
    g.Window.Steps.clear();
    EXPECT_FALSE(OpenGamesLogCommand(g.T.Game, g.Window));
    EXPECT_TRUE(g.Window.Steps.empty());
}

// After Open the caption is plain only for a log named "default.glg", wherever it lies; a name that
// merely ends so is a log of its own.
TEST(GamesLogCommands, OpenNamesEveryLogButDefaultInTheCaption) {
    struct Case {
        const char* Name;
        const char* Caption;
    };
    // The whole name is compared, without regard to case: Default.GLG counts as the default log
    // and mydefault.glg does not.
    for (const Case c :
         {Case{"mydefault.glg", "caption Games Log (mydefault.glg)"},
          Case{"Default.GLG", "caption Games Log"}, Case{"Strat.glg", "caption Games Log (strat.glg)"}}) {
        CommandGame g;
        g.CurrentLogOf("default.glg", 2);
        std::filesystem::create_directory(g.Folder / "other");
        // Another folder than the data folder, so the name alone decides about the caption.
        WriteGamesLog(g.Folder / "other" / c.Name, GamesOfValues({1_m}));
        g.Chosen = g.Folder / "other" / c.Name;
        ASSERT_TRUE(OpenGamesLogCommand(g.T.Game, g.Window)) << c.Name;
        ASSERT_FALSE(g.Window.Steps.empty()) << c.Name;
        EXPECT_EQ(g.Window.Steps.front(), c.Caption) << c.Name;
    }
}

TEST(GamesLogCommands, NewQuestionsAndTheFreshDefaultLog) {
    struct Case {
        const char* Name;
        const char* Current;
        // Also used as the number queued for the question box; -1 queues nothing.
        int Answer;  // -1: no question expected; 1 Yes, 2 No, 3 Cancel
        bool PickerSaves;
        bool Started;
    };
    // Only a default log with games in it is asked about, for New empties that file. With
    // strat.glg current there is no default log yet, and strat.glg itself is not touched.
    for (const Case& c : {
             Case{"a named log, no default log: nothing asked", "strat.glg", -1, false, true},
             Case{"default log, No: its games go", "default.glg", 2, false, true},
             Case{"default log, Cancel", "default.glg", 3, false, false},
             Case{"default log, Yes, picker closed", "default.glg", 1, false, false},
             Case{"default log, Yes, saved", "default.glg", 1, true, true},
         }) {
        SCOPED_TRACE(c.Name);
        CommandGame g;
        const std::filesystem::path log = g.CurrentLogOf(c.Current, 2);
        const std::vector<uint8_t> before = ReadBytes(log);
        if (c.Answer > 0)
            g.T.Recorder.Answer(c.Answer);
        if (c.PickerSaves)
            g.Chosen = g.Folder / "kept.glg";
        EXPECT_EQ(NewGamesLogCommand(g.T.Game, g.Window), c.Started);
        if (c.Answer > 0) {
            const MessageBoxRequest& ask = g.T.Recorder.MessageBoxes.at(0);
            EXPECT_EQ(
                ask.Text,
                "This log needs to be re-named \rif you want to save it.\r\rDo you want to re-name it now?");
            EXPECT_EQ(ask.Title, "Save Games Log?");
            EXPECT_EQ(ask.HelpId, 105);
            EXPECT_EQ(ask.Flags, 5134);
        } else {
            EXPECT_TRUE(g.T.Recorder.MessageBoxes.empty());
        }
        const std::filesystem::path fresh = g.Folder / "default.glg";
        // Cancel and a picker closed after Yes end alike: New stops before it empties anything.
        if (!c.Started) {
            EXPECT_EQ(ReadBytes(log), before);
            EXPECT_EQ(g.CurrentLog(), log.string());
            EXPECT_TRUE(g.Window.Steps.empty());
            continue;
        }
        EXPECT_EQ(g.CurrentLog(), fresh.string());
        // A fresh log is exactly this header, byte for byte, whatever the default log held before.
        const std::array<uint8_t, RecordSize> empty = EmptyGamesLogHeader();
        EXPECT_EQ(ReadBytes(fresh), std::vector<uint8_t>(empty.begin(), empty.end()));
        // Where the default log was itself current it has just been emptied, so only another log
        // can be compared with its old bytes.
        if (log != fresh) {
            EXPECT_EQ(ReadBytes(log), before);
        }
        if (c.PickerSaves) {
            EXPECT_EQ(ReadBytes(g.Folder / "kept.glg"), before);
        }
        // Saving runs first and shows the copy's name; New then makes the fresh default log
        // current and goes back to the plain caption. The other order would save an already
        // emptied log.
        std::vector<std::string> steps = {"caption Games Log", "empty band", "statistics"};
        if (c.PickerSaves)
            steps.insert(steps.begin(), "caption Games Log (kept.glg)");
        EXPECT_EQ(g.Window.Steps, steps);
        EXPECT_EQ(g.T.Game.Session.GamesLog.GamesLogGameCount, 0);
        // The first game is 1 even in an empty log, so the top game goes to 1 and not to the count
        // of 0.
        EXPECT_EQ(g.T.Game.Session.GamesLog.RawDataTopGame, 1);
    }
}

// While another log is current, New still empties the data folder's default log: a single game in it,
// or a count that cannot be read, is asked about, and Cancel leaves both logs as they were.
TEST(GamesLogCommands, NewAsksAboutTheDefaultLogWhileAnotherIsCurrent) {
    std::vector<uint8_t> unreadableCount;
    {
        const std::array<uint8_t, RecordSize> header = EmptyGamesLogHeader();
        unreadableCount.assign(header.begin(), header.end());
        // A negative number cannot be a count of games, so the rest of the header is right and
        // only the count is unreadable.
        const int32_t negative = -1;
        std::memcpy(unreadableCount.data() + GamesLogCountOffset, &negative, sizeof negative);
    }
    for (const bool oneGame : {true, false}) {
        SCOPED_TRACE(oneGame ? "one game" : "a count that cannot be read");
        CommandGame g;
        const std::filesystem::path fresh = g.Folder / "default.glg";
        if (oneGame)
            WriteGamesLog(fresh, GamesOfValues({7_m}));
        else
            testing::WriteFileBytes(fresh, unreadableCount);
        const std::vector<uint8_t> freshBefore = ReadBytes(fresh);
        // Made after the default log and under another name, so the default log stays as it was
        // written.
        const std::filesystem::path log = g.CurrentLogOf("strat.glg", 2);
        const std::vector<uint8_t> logBefore = ReadBytes(log);
        g.T.Recorder.Answer(3);  // Cancel
        EXPECT_FALSE(NewGamesLogCommand(g.T.Game, g.Window));
        // A single question, about the default log. The two games of strat.glg raise none, since
        // New leaves that file alone.
        ASSERT_EQ(g.T.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(g.T.Recorder.MessageBoxes[0].Title, "Save Games Log?");
        EXPECT_EQ(ReadBytes(fresh), freshBefore);
        EXPECT_EQ(ReadBytes(log), logBefore);
        EXPECT_EQ(g.CurrentLog(), log.string());
    }
}

// New's save of the default log, asked about while the player's own log is current, goes onto any
// file but that log: it is refused as in Save As, and both logs keep their games.
TEST(GamesLogCommands, NewSavingTheDefaultLogRefusesThePlayersLogAsItsTarget) {
    CommandGame g;
    WriteGamesLog(g.Folder / "default.glg", GamesOfValues({7_m, 8_m}));
    const std::vector<uint8_t> defaultBefore = ReadBytes(g.Folder / "default.glg");
    const std::filesystem::path mine = g.CurrentLogOf("g1.glg", 1);
    const std::vector<uint8_t> mineBefore = ReadBytes(mine);
    // The target is not the file being saved but the current log; writing there would replace the
    // player's games with those of the default log.
    g.Chosen = mine;
    g.T.Recorder.Answer(1);  // re-name the default log now
    g.T.Recorder.Answer(1);  // and overwrite, were it asked
    EXPECT_FALSE(NewGamesLogCommand(g.T.Game, g.Window));
    // The first question and the refusal, without one about overwriting: the second queued answer
    // is never asked for.
    ASSERT_EQ(g.T.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(g.T.Recorder.MessageBoxes[1].Title, "Save Games Log As");
    EXPECT_EQ(g.T.Recorder.MessageBoxes[1].Text,
              mine.string() + "\ris the file this log is in now.\r\rChoose another name to save it under.");
    EXPECT_EQ(ReadBytes(mine), mineBefore);
    EXPECT_EQ(ReadBytes(g.Folder / "default.glg"), defaultBefore);
    EXPECT_EQ(g.CurrentLog(), mine.string());
    // Must be empty when the command ends, even though nothing was saved.
    EXPECT_TRUE(g.T.Game.Session.FilePicker.LogSetAside.empty());
}

TEST(GamesLogCommands, NewDuringAGameWithRollsTellsWhereTheGameWillGo) {
    CommandGame g;
    g.CurrentLogOf("strat.glg", 0);
    // Four rolls make this a game in progress that will be recorded when it ends; this is what
    // brings up the note.
    g.T.Game.State.Counters.RollCount[0] = 4;
    // The note only informs: no answer is queued, and New goes on and succeeds.
    ASSERT_TRUE(NewGamesLogCommand(g.T.Game, g.Window));
    ASSERT_EQ(g.T.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& note = g.T.Recorder.MessageBoxes[0];
    EXPECT_EQ(
        note.Text,
        "Note:  There's currently a game in progress which will be added to this new Games Log when it's "
        "finished.\r\rIf you don't want this to happen, then you should first select \"New\" from the Game "
        "menu on the main game table, then return here to start a new Games Log again.");
    EXPECT_EQ(note.Title, "Game in progress will be added to new Games Log");
    EXPECT_EQ(note.HelpId, 302);
    EXPECT_EQ(note.Flags, 1);
    // Ends the game as the note says and writes it to whatever log is current now, which has to be
    // the new default.glg and not strat.glg.
    ASSERT_EQ(AppendGameToGamesFile(FileWriteGuard(), g.T.Game.State, g.CurrentLog()),
              GamesLogAppend::Recorded);
    EXPECT_EQ(GameNumbers(g.Folder / "default.glg").size(), 1u);
}

}  // namespace
}  // namespace rv
