#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "commands/file_picker.h"
#include "commands/save_game.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "table/table_picture.h"
#include "table/ui/frmCrapTable.h"
#include "table/ui/key_in_box.h"
#include "table/ui/table_layout_widget.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

struct OpenGameTableFixture : ::testing::Test {
    OpenGameTableFixture() {
        t.Game.Paths.DataFolder = folder.Path();
        t.Game.Paths.ProgramFolder = folder.Path();
    }
    void SetUp() override {
        t.Table.show();
        QApplication::processEvents();
    }
    QImage Picture() {
        t.Table.picLayout->repaint();
        return t.Table.picLayout->CurrentImage();
    }
    // Game > Open, the player choosing `path` in the picker.
    void OpenFromTheMenu(const std::string& path) {
        t.Recorder.OnFilePicker = [this, path](std::string_view caption) {
            return caption == "Open Game File" &&
                   PerformFilePickerOperation(t.Game, t.App.Qt.Dialogs.PickerActions(), caption, path) ==
                       PickerOutcome::Done;
        };
        t.Table.findChild<QAction*>("mnuOpen")->trigger();
    }

    testing::TempFolder folder{"open-game-table"};
    testing::RecordedProgram t;
};

// A game with other check values and another Field colour is opened: the chips of the rack and the
// tray carry the opened game's values and the Field its colour at once, as they do once the
// Configure window has rebuilt the table.
TEST_F(OpenGameTableFixture, TheTableShowsTheOpenedGameAtOnce) {
    const std::string path = (folder.Path() / "other.crp").string();
    {
        testing::RecordedProgram other;
        other.Game.Paths = t.Game.Paths;
        const Money values[5] = {2_m, 10_m, 50_m, 250_m, 1000_m};
        for (int32_t slot = 0; slot < 5; ++slot)
            SetChipValue(other.Game, bet::BettingUnit + slot, values[slot]);
        SetMinimumBet(other.Game, 2_m);
        other.State.Settings.TableColor[5] = 0x0000FF;  // the Field lettering in red
        ASSERT_TRUE(SaveGame(other.Game, path));
    }
    t.State.Roll.GameModified = false;
    const QImage before = Picture();

    OpenFromTheMenu(path);
    ASSERT_EQ(t.State.Bets.BetAmount[bet::BettingUnit], 2_m);
    ASSERT_EQ(t.State.Settings.TableColor[5], 0x0000FF);
    const QImage opened = Picture();
    EXPECT_TRUE(opened != before) << "the table still shows the game before";

    // What the table shows once everything is made anew from the opened game.
    TablePicture& picture = t.Table.Picture();
    picture.BuildChipAndDiceImages(t.State);
    picture.LayoutRedrawNeeded = true;
    EXPECT_TRUE(opened == Picture()) << "the table shows chips or colours of the game before";
}

// A game saved with key-in bet amounts on opens with the box on the table, the mark checked and
// the box taking the keys; one saved with it off closes the box.
TEST_F(OpenGameTableFixture, TheKeyInBoxFollowsTheOpenedGame) {
    const std::string withKeyIn = (folder.Path() / "key-in.crp").string();
    const std::string without = (folder.Path() / "no-key-in.crp").string();
    ASSERT_TRUE(SaveGame(t.Game, without));
    t.State.Table.KeyInBetAmountsOn = true;
    ASSERT_TRUE(SaveGame(t.Game, withKeyIn));
    t.State.Table.KeyInBetAmountsOn = false;

    QAction* mark = t.Table.findChild<QAction*>("mnuKeyInBetAmounts");
    OpenFromTheMenu(withKeyIn);
    ASSERT_TRUE(t.State.Table.KeyInBetAmountsOn);
    EXPECT_TRUE(mark->isChecked());
    EXPECT_TRUE(t.Table.txtEnterBet->isVisible());
    EXPECT_EQ(t.Table.focusWidget(), t.Table.txtEnterBet);
    EXPECT_FALSE(t.State.Roll.GameModified);

    OpenFromTheMenu(without);
    EXPECT_FALSE(mark->isChecked());
    EXPECT_FALSE(t.Table.txtEnterBet->isVisible());
}

// The default game saved with a normal table window opens it normal again, also when the player
// maximised the table before opening the game from the picker.
TEST_F(OpenGameTableFixture, TheDefaultGameSetsAMaximisedTableBackToNormal) {
    const std::string path = (folder.Path() / "default.crp").string();
    ASSERT_TRUE(SaveGame(t.Game, path));
    t.Table.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(t.Table.isMaximized());
    OpenFromTheMenu(path);
    QApplication::processEvents();
    EXPECT_FALSE(t.Table.isMaximized());
}

}  // namespace
}  // namespace rv
