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
#include "dice/dice_roll_recorder.h"
#include "game/events_log_file.h"
#include "game/game_files.h"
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
    }
};

// A copy onto a file the game has open is refused before the overwrite question, naming the file:
// the file keeps its bytes and the game goes on with it (the log takes its next line, the script
// stays saved).
TEST(FilesInUse, ACopyOntoAFileTheGameHasOpenIsRefused) {
    struct Case {
        const char* Caption;
        const char* Title;
        fs::path GameWithOpenFiles::*Target;
        const char* What;
    };
    const Case cases[] = {
        {"Copy To Text File", "Copy To Text File", &GameWithOpenFiles::Log, "Events Log"},
        {"Copy Dice Rolls To Text File", "Copy Dice Rolls To Text File", &GameWithOpenFiles::Log,
         "Events Log"},
        {"Copy To Auto-Bet File", "Copy to Auto-Bet File", &GameWithOpenFiles::Script, "Auto-Bet File"},
    };
    for (const Case& c : cases) {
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
