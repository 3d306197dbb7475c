#include "game/files_in_use.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "autobet/auto_bet_file.h"
#include "autobet/editor/editor_test_support.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "config/config_test_support.h"
#include "dice/dice_roll_recorder.h"
#include "game/events_log_file.h"
#include "game/game_files.h"
#include "game/program_files.h"
#include "support/file_text.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "vocab/dice_roll.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// A game with the files a player has open: an Events Log of his own name being written, an Auto-Bet
// script of four lines from its file with two selected, and a dice roll file of three rolls, all
// selected; the program's picker operations registered as the program registers them.
struct GameWithOpenFiles {
    testing::TempFolder Folder{"files-in-use"};
    testing::TestGame T;
    FilePickerActions Actions;
    fs::path Log = Folder / "mine.txt";
    fs::path Script = Folder / "press.bet";
    fs::path Rolls = Folder / "rolls.rol";
    fs::path Output = Folder / "out.txt";

    GameWithOpenFiles() {
        Game& game = T.Game;
        game.Paths.DataFolder = Folder.Path();
        RegisterFilePickerActions(Actions, game);
        game.State.EventsLog.EventsLogFilePath = Log.string();
        AppendEventsLog(game, " Roll #1:  7 (3.4) from RNG #1");
        AppendEventsLog(game, "      Pass (natural)");
        FlushEventsLog(game);
        ScriptStore& store = game.State.Script.Store;
        store = testing::NumberedScript(4);
        SaveAutoBetFile(FileWriteGuard(), store, Script.string(), AutoBetFileMode::Replace);
        store.AutoBetFileName = Script.string();
        store.AutoBetsUnsaved = false;
        store.Line(2).Selected = store.Line(4).Selected = true;
        const uint8_t rolls[] = {EncodeDiceRoll({4, 1}), EncodeDiceRoll({3, 4}), EncodeDiceRoll({6, 6})};
        std::ofstream(Rolls, std::ios::binary).write(reinterpret_cast<const char*>(rolls), sizeof rolls);
        EXPECT_EQ(OpenDiceRollFile(game, Rolls.string()), FileStatus::Read);
        game.State.Dice.NextRollNumber = 1;
        game.State.Dice.RollSelectionAnchor = 3;
        // The script has written a line to its output file, which stays open.
        Files(game).AutoBetOutput.Open(game.Paths.WriteGuard, Output, false);
        store.AutoBetOutputFileName = "out.txt";
        Files(game).AutoBetOutput.Write("Bankroll\t500\r\n");
    }

    // The bytes of every file the game has open, the output's once written out.
    std::vector<std::vector<uint8_t>> Bytes() const {
        std::vector<std::vector<uint8_t>> bytes;
        for (const fs::path& file : {Log, Script, Rolls, Output})
            bytes.push_back(testing::FileBytes(file));
        return bytes;
    }
};

// A picker's command, the file of the game's it is pointed at, and the refusal's title and naming.
struct InUseRefusal {
    const char* Caption;
    const char* Title;
    fs::path GameWithOpenFiles::*Target;
    const char* What;
};

// A copy onto a file the game has open is refused before the overwrite question, naming the file:
// the file keeps its bytes and the game goes on with it (the log takes its next line, the script
// stays saved).
TEST(FilesInUse, ACopyOntoAFileTheGameHasOpenIsRefused) {
    const InUseRefusal cases[] = {
        {"Copy To Text File", "Copy To Text File", &GameWithOpenFiles::Log, "Events Log"},
        {"Copy Dice Rolls To Text File", "Copy Dice Rolls To Text File", &GameWithOpenFiles::Log,
         "Events Log"},
        {"Copy To Auto-Bet File", "Copy to Auto-Bet File", &GameWithOpenFiles::Script, "Auto-Bet File"},
    };
    for (const InUseRefusal& c : cases) {
        SCOPED_TRACE(c.Caption);
        GameWithOpenFiles g;
        const fs::path target = g.*c.Target;
        const std::string logBefore = testing::ReadText(g.Log);
        const std::string scriptBefore = testing::ReadText(g.Script);
        g.T.Recorder.Answer(1);  // Yes to "Do you want to overwrite it?", were it asked
        EXPECT_EQ(PerformFilePickerOperation(g.T.Game, g.Actions, c.Caption, target),
                  PickerOutcome::StayOpen);
        const auto& boxes = g.T.Recorder.MessageBoxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Title, c.Title);
        EXPECT_EQ(boxes[0].Text,
                  target.string() + "\ris the " + c.What + " the game has open.\r\rChoose another name.");
        EXPECT_EQ(testing::ReadText(g.Log), logBefore);
        EXPECT_EQ(testing::ReadText(g.Script), scriptBefore);
        EXPECT_EQ(g.T.Game.State.Script.Store.AutoBetFileName, g.Script.string());
        EXPECT_FALSE(g.T.Game.State.Script.Store.AutoBetsUnsaved);
        AppendEventsLog(g.T.Game, "      Field bet lost $5");
        FlushEventsLog(g.T.Game);
        EXPECT_EQ(testing::ReadText(g.Log), logBefore + "      Field bet lost $5\r\n");
    }
}

// Every picker that opens or saves a file the game then writes refuses one the game has in use
// otherwise, before any question, naming it: two owners writing one file would mix their lines. Every
// file keeps its bytes and its place in the game; the log and the script's output each go on into
// their own file.
TEST(FilesInUse, OpeningOrSavingAsAFileTheGameHasInUseOtherwiseIsRefused) {
    const InUseRefusal cases[] = {
        {"Open Events Log", "Open Events Log", &GameWithOpenFiles::Output, "Auto-Bet output file"},
        {"Open Events Log", "Open Events Log", &GameWithOpenFiles::Rolls, "Dice Roll File"},
        {"Open Games Log", "Open Games Log", &GameWithOpenFiles::Log, "Events Log"},
        {"Open Auto-Bet File", "Open Auto-Bet File", &GameWithOpenFiles::Output, "Auto-Bet output file"},
        {"Open Dice Roll File  or  Enter Name For A New File",
         "Open Dice Roll File  or  Enter Name For A New File", &GameWithOpenFiles::Script, "Auto-Bet File"},
        {"Copy To Dice Roll File", "Copy to Dice Roll File", &GameWithOpenFiles::Log, "Events Log"},
        {"Open Probability File", "Open Probability File", &GameWithOpenFiles::Rolls, "Dice Roll File"},
        {"Open Game File", "Open Game File", &GameWithOpenFiles::Script, "Auto-Bet File"},
        {"Save Game File As", "Save Game File As", &GameWithOpenFiles::Output, "Auto-Bet output file"},
        {"Select File  or  Enter New File Name", "Select File  or  Enter New File Name",
         &GameWithOpenFiles::Log, "Events Log"},
    };
    for (const InUseRefusal& c : cases) {
        SCOPED_TRACE(std::string(c.Caption) + " onto " + std::string(c.What));
        GameWithOpenFiles g;
        auto paths = [&g] {
            const GameState& state = g.T.Game.State;
            return std::vector<std::string>{
                state.EventsLog.EventsLogFilePath,  state.GamesLog.GamesLogFilePath,
                state.Script.Store.AutoBetFileName, state.Dice.DiceRollFilePath,
                state.Dice.ProbabilityFilePath,     state.Roll.GameFilePath};
        };
        const std::vector<std::string> pathsBefore = paths();
        const std::vector<std::vector<uint8_t>> bytesBefore = g.Bytes();
        const fs::path target = g.*c.Target;
        g.T.Recorder.Answer(1);  // Yes to "Do you want to overwrite it?", were it asked
        EXPECT_EQ(PerformFilePickerOperation(g.T.Game, g.Actions, c.Caption, target),
                  PickerOutcome::StayOpen);
        const auto& boxes = g.T.Recorder.MessageBoxes;
        EXPECT_EQ(boxes.size(), 1u);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].Title, c.Title);
            EXPECT_EQ(boxes[0].Text,
                      target.string() + "\ris the " + c.What + " the game has open.\r\rChoose another name.");
        }
        EXPECT_EQ(paths(), pathsBefore);
        EXPECT_EQ(g.Bytes(), bytesBefore);
        AppendEventsLog(g.T.Game, "      Field bet lost $5");
        FlushEventsLog(g.T.Game);
        Files(g.T.Game).AutoBetOutput.Write("Bankroll\t495\r\n");
        Files(g.T.Game).AutoBetOutput.Close();
        EXPECT_EQ(testing::ReadText(g.Log),
                  " Roll #1:  7 (3.4) from RNG #1\r\n      Pass (natural)\r\n"
                  "      Field bet lost $5\r\n");
        EXPECT_EQ(testing::ReadText(g.Output), "Bankroll\t500\r\nBankroll\t495\r\n");
    }
}

// A picker opening the game's own file of its kind again is no refusal: the Events Log opens again.
TEST(FilesInUse, TheFileOfThePickersOwnKindOpensAgain) {
    GameWithOpenFiles g;
    EXPECT_EQ(PerformFilePickerOperation(g.T.Game, g.Actions, "Open Events Log", g.Log), PickerOutcome::Done);
    EXPECT_TRUE(g.T.Recorder.MessageBoxes.empty());
    EXPECT_EQ(g.T.Game.State.EventsLog.EventsLogFilePath, g.Log.string());
}

// The files the program keeps for itself in the data folder are no picker's: saving or copying onto
// one, or opening one as a log, is refused naming it, and it keeps its bytes.
TEST(FilesInUse, TheProgramsOwnFilesAreRefusedByThePickers) {
    for (const ProgramFile& own : ProgramFiles) {
        if (own.Name == EventsLogIndexFileName)
            continue;  // the index is the open log's, told as such
        for (const char* caption : {"Save Events Log As", "Copy To Text File", "Open Events Log"}) {
            SCOPED_TRACE(std::string(caption) + " onto " + std::string(own.Name));
            GameWithOpenFiles g;
            const fs::path target = g.Folder / std::string(own.Name);
            std::ofstream(target, std::ios::binary) << "kept";
            g.T.Recorder.Answer(1);
            EXPECT_EQ(PerformFilePickerOperation(g.T.Game, g.Actions, caption, target),
                      PickerOutcome::StayOpen);
            ASSERT_EQ(g.T.Recorder.MessageBoxes.size(), 1u);
            EXPECT_EQ(g.T.Recorder.MessageBoxes[0].Text,
                      target.string() + "\ris the " + std::string(own.What) +
                          " Rolvenna keeps for itself.\r\rChoose another name.");
            EXPECT_EQ(testing::ReadText(target), "kept");
            EXPECT_EQ(g.T.Game.State.EventsLog.EventsLogFilePath, g.Log.string());
        }
    }
}

// The current Events Log deleted from any picker is let go of first, so the game's next line makes
// it again rather than going into a file that is gone.
TEST(FilesInUse, TheEventsLogDeletedFromAnyPickerIsClosedFirst) {
    GameWithOpenFiles g;
    g.T.Recorder.Answer(1);  // Yes to "Are you sure you want to delete"
    ASSERT_TRUE(DeletePickedFile(g.T.Game, g.Actions, g.Log));
    EXPECT_FALSE(fs::exists(g.Log));
    AppendEventsLog(g.T.Game, "      Field bet lost $5");
    FlushEventsLog(g.T.Game);
    EXPECT_EQ(testing::ReadText(g.Log), "      Field bet lost $5\r\n");
}

}  // namespace
}  // namespace rv
