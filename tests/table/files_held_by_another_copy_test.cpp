// Two running copies of the program on data folders of their own that open one file outside both: the
// first copy, a real process of its own, holds the file it writes; this copy reads it or is refused,
// is told at the Open which file it is and that another running copy has it, and never changes a byte
// of it. Once the first copy is killed, the file is free: no lock outlives its copy.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "autobet/auto_bet_file.h"
#include "autobet/interpreter_test_support.h"
#include "autobet/phrases/phrases.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "commands/interpreter.h"
#include "common/folder_refusal.h"
#include "dice/dice_roll_recorder.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/output_file.h"
#include "logs/events_log_viewer.h"
#include "support/copy_in_child.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

struct FilesHeldByAnotherCopy : ::testing::Test {
    // This copy, on its own data folder.
    template <typename Copy>
    void Place(Copy& copy) {
        copy.Game.Paths.DataFolder = mine.Path();
        copy.Game.Paths.ProgramFolder = mine.Path();
    }
    PickerOutcome Pick(Game& game, std::string_view caption, const std::filesystem::path& path) {
        FilePickerActions actions;
        RegisterFilePickerActions(actions, game);
        return PerformFilePickerOperation(game, actions, caption, path);
    }
    testing::TempFolder theirs{"held-theirs"};
    testing::TempFolder mine{"held-mine"};
    testing::TempFolder outside{"held-outside"};
};

constexpr const char* OpenRollFile = "Open Dice Roll File  or  Enter Name For A New File";

// The first copy records three rolls into a file outside both folders and goes on holding it. This copy
// opens it, recorder on Record or Off: it plays the rolls back, records none, and is told at the Open.
TEST_F(FilesHeldByAnotherCopy, ADiceRollFileIsPlayedBackButNeverRecordedInto) {
    const std::filesystem::path rolls = outside / "r100k.rol";
    testing::CopyInChild first(theirs.Path(), [&](testing::TestGame& copy) {
        Game& game = copy.Game;
        if (OpenDiceRollFile(game, rolls.string()) != FileStatus::Read)
            return false;
        game.State.Dice.RecorderMode = RecorderModeValue::Record;
        return RecordDiceRoll(game, {1, 1}) && RecordDiceRoll(game, {2, 2}) && RecordDiceRoll(game, {3, 3});
    });
    const Bytes recorded = {EncodeDiceRoll({1, 1}), EncodeDiceRoll({2, 2}), EncodeDiceRoll({3, 3})};
    ASSERT_EQ(ReadBytes(rolls), recorded);

    for (const RecorderModeValue mode : {RecorderModeValue::Record, RecorderModeValue::Off}) {
        SCOPED_TRACE(mode == RecorderModeValue::Record ? "Record" : "Off");
        testing::TestGame copy;
        Place(copy);
        Game& game = copy.Game;
        game.State.Dice.RecorderMode = mode;
        EXPECT_EQ(Pick(game, OpenRollFile, rolls), PickerOutcome::Done);
        EXPECT_EQ(game.State.Dice.RecorderMode, RecorderModeValue::Off);
        ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Dice Roll File Read-Only");
        EXPECT_TRUE(StartsWith(copy.Recorder.MessageBoxes[0].Text,
                               rolls.string() + "\ris open in another running copy of Rolvenna"))
            << copy.Recorder.MessageBoxes[0].Text;
        EXPECT_EQ(game.State.Dice.RollTotal, 3);
        EXPECT_EQ(PlayBackDiceRoll(game).Dice, (DiceRoll{1, 1}));
        game.State.Dice.RecorderMode = RecorderModeValue::Record;
        EXPECT_FALSE(RecordDiceRoll(game, {5, 5}));
        EXPECT_EQ(ReadBytes(rolls), recorded);
    }

    // Killed, the first copy leaves the file free, and nothing beside it.
    first.Kill();
    testing::TestGame copy;
    Place(copy);
    Game& game = copy.Game;
    EXPECT_EQ(Pick(game, OpenRollFile, rolls), PickerOutcome::Done);
    EXPECT_TRUE(copy.Recorder.MessageBoxes.empty());
    game.State.Dice.NextRollNumber = 4;
    game.State.Dice.RecorderMode = RecorderModeValue::Record;
    EXPECT_TRUE(RecordDiceRoll(game, {5, 5}));
    Bytes after = recorded;
    after.push_back(EncodeDiceRoll({5, 5}));
    EXPECT_EQ(ReadBytes(rolls), after);
    EXPECT_EQ(Names(outside.Path()), (std::set<std::string>{"r100k.rol"}));
}

// The first copy writes its Events Log outside its folder. This copy opens it to view: it is told at the
// Open and records nothing into it; a recording switched back on fails naming the real cause, and Save
// As, which would move the log away from under the first copy, is refused naming the log.
TEST_F(FilesHeldByAnotherCopy, AnEventsLogIsShownButNeverWrittenNorMoved) {
    const std::filesystem::path log = outside / "events.txt";
    testing::CopyInChild first(theirs.Path(), [&](testing::TestGame& copy) {
        copy.Game.State.EventsLog.EventsLogFilePath = log.string();
        AppendEventsLog(copy.Game, "A line of the first copy");
        FlushEventsLog(copy.Game);
        return Files(copy.Game).EventsLog.HeldFailure() == nullptr;
    });
    const Bytes written = ReadBytes(log);
    ASSERT_FALSE(written.empty());

    testing::TestGame copy;
    Place(copy);
    Game& game = copy.Game;
    game.State.EventsLog.RecordEventsOn = true;
    EXPECT_EQ(Pick(game, "Open Events Log", log), PickerOutcome::Done);
    EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, log.string());
    EXPECT_FALSE(game.State.EventsLog.RecordEventsOn);
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Events Log");
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Text,
              log.string() +
                  "\ris open in another running copy of Rolvenna, which writes it: this copy shows it, and "
                  "records no events into it.\r\rRecording events has been switched off.");
    EXPECT_EQ(ReadBytes(log), written);

    copy.Recorder.MessageBoxes.clear();
    game.State.EventsLog.RecordEventsOn = true;
    AppendEventsLog(game, "A line of this copy");
    EXPECT_TRUE(ReportEventsLogFailure(game, "test"));
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    EXPECT_TRUE(
        StartsWith(copy.Recorder.MessageBoxes[0].Text,
                   "The Events Log could not be written (another running copy of Rolvenna has it), so "
                   "recording events has been switched off."))
        << copy.Recorder.MessageBoxes[0].Text;
    EXPECT_EQ(ReadBytes(log), written);

    copy.Recorder.MessageBoxes.clear();
    const std::filesystem::path moved = mine / "moved.txt";
    EXPECT_EQ(Pick(game, "Save Events Log As", moved), PickerOutcome::StayOpen);
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& box = copy.Recorder.MessageBoxes[0];
    EXPECT_EQ(box.Title, "File In Use");
    EXPECT_NE(box.Text.find("Another running copy of Rolvenna has this file"), std::string::npos) << box.Text;
    EXPECT_NE(box.Text.find("\r\r" + log.string() + "\r\r"), std::string::npos) << box.Text;
    EXPECT_EQ(box.Text.find("Save into another folder"), std::string::npos) << box.Text;
    EXPECT_EQ(ReadBytes(log), written);
    EXPECT_FALSE(std::filesystem::exists(moved));
    EXPECT_EQ(game.State.EventsLog.EventsLogFilePath, log.string());
}

// The first copy's script writes an output file. This copy's script opening it to be emptied is aborted
// with the file and the cause, and the file keeps every byte.
TEST_F(FilesHeldByAnotherCopy, AScriptsOutputFileIsNeitherEmptiedNorWritten) {
    const std::filesystem::path output = outside / "output.txt";
    std::ofstream(output, std::ios::binary) << "first copy's output\t";
    testing::CopyInChild first(theirs.Path(), [&](testing::TestGame& copy) {
        Files(copy.Game).AutoBetOutput.Open(copy.Game.Paths.WriteGuard, output, true);
        return Files(copy.Game).AutoBetOutput.IsOpen();
    });
    const Bytes before = ReadBytes(output);

    testing::ScriptGame copy;
    Place(copy);
    copy.Game.State.Script.AutoBetActive = true;
    copy.Action(static_cast<int32_t>(phrases::ActionCode::OpenClearOutputFile), 0, Money(), 0, 0,
                output.string());
    RunAutoBet(copy.Game);
    EXPECT_FALSE(Files(copy.Game).AutoBetOutput.IsOpen());
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    const std::string& text = copy.Recorder.MessageBoxes[0].Text;
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Auto-Bet Abort");
    EXPECT_NE(text.find(output.string()), std::string::npos) << text;
    EXPECT_NE(text.find("Another running copy of Rolvenna has this file"), std::string::npos) << text;
    EXPECT_EQ(ReadBytes(output), before);

    // Killed, the first copy leaves the file to this one.
    first.Kill();
    copy.Recorder.MessageBoxes.clear();
    RunAutoBet(copy.Game);
    EXPECT_TRUE(copy.Recorder.MessageBoxes.empty());
    EXPECT_TRUE(Files(copy.Game).AutoBetOutput.IsOpen());
    EXPECT_EQ(ReadBytes(output), Bytes{});
}

// The first copy has a script open. This copy opens it too: it is told at the Open, runs and shows the
// script, and its Save is refused naming the file and the cause, the file keeping every byte, until the
// first copy is gone.
TEST_F(FilesHeldByAnotherCopy, AScriptIsShownButNeverSavedOver) {
    const std::filesystem::path script = outside / "shared.bet";
    {
        testing::TestGame author;
        Place(author);
        ScriptStore& store = author.Game.State.Script.Store;
        store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'the first copy's"});
        SaveAutoBetFile(author.Game.Paths.WriteGuard, store, script.string(), AutoBetFileMode::Replace);
    }
    const Bytes before = ReadBytes(script);
    testing::CopyInChild first(theirs.Path(), [&](testing::TestGame& copy) {
        std::string path = script.string();
        return OpenAutoBetFile(copy.Game, path, AutoBetFileMode::Replace) > 0 &&
               copy.Recorder.MessageBoxes.empty();
    });

    testing::TestGame copy;
    Place(copy);
    Game& game = copy.Game;
    EXPECT_EQ(Pick(game, "Open Auto-Bet File", script), PickerOutcome::Done);
    ScriptStore& store = game.State.Script.Store;
    ASSERT_EQ(store.ScriptLineCount(), 1);
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "Auto-Bet File In Use");
    EXPECT_TRUE(StartsWith(copy.Recorder.MessageBoxes[0].Text,
                           script.string() + "\ris open in another running copy of Rolvenna"))
        << copy.Recorder.MessageBoxes[0].Text;

    copy.Recorder.MessageBoxes.clear();
    store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'this copy's"});
    store.AutoBetsUnsaved = true;
    EXPECT_EQ(SaveAutoBets(game), SaveAutoBetsOutcome::Failed);
    ASSERT_EQ(copy.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(copy.Recorder.MessageBoxes[0].Title, "File In Use");
    EXPECT_NE(copy.Recorder.MessageBoxes[0].Text.find("\r\r" + script.string() + "\r\r"), std::string::npos);
    EXPECT_EQ(ReadBytes(script), before);
    EXPECT_TRUE(store.AutoBetsUnsaved);

    // Once the first copy is gone, the save goes through, and the new file is this copy's to hold.
    first.Kill();
    copy.Recorder.MessageBoxes.clear();
    EXPECT_EQ(SaveAutoBets(game), SaveAutoBetsOutcome::Saved);
    EXPECT_TRUE(copy.Recorder.MessageBoxes.empty());
    EXPECT_NE(ReadBytes(script), before);
    FileWriteGuard another;
    EXPECT_TRUE(another.HeldByAnotherCopy(script));
}

}  // namespace
}  // namespace rv
