#include "common/ui/window_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <string>

#include "bets/ui/frmAutoPlay.h"
#include "dice/dice_roll_recorder.h"
#include "dice/ui/frmDiceRollFiles.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// A window whose destructor has begun hears nothing more: its base class still hides it, moving
// the focus, when the window is no longer whole.
struct DisconnectedWindow : ::testing::Test {
    testing::TempFolder Folder{"disconnected-window"};
    testing::RecordedProgram Program{GamePaths{.ProgramFolder = Folder.Path(), .DataFolder = Folder.Path()}};

    void SetUp() override { Program.Table.show(); }
};

// The Auto-Play window hears the application's focus changes; once disconnected, a move of the
// focus inside it no longer folds its come-out panel.
TEST_F(DisconnectedWindow, HearsNoMoreFromTheApplication) {
    StatisticsRefresh refresh{nullptr};
    frmAutoPlay window(Program.Game, refresh, &Program.Table);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(testing::WaitUntil([&] { return QApplication::activeWindow() == &window; }));
    QTest::mouseClick(window.picWorkOnComeout, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(window.ComeOutExpanded());
    DisconnectControls(window);
    window.txtNumAutoRolls->setFocus();
    ASSERT_TRUE(window.txtNumAutoRolls->hasFocus());
    EXPECT_TRUE(window.ComeOutExpanded());
}

// The Dice Roll Files list is a drawn surface whose keys the window handles; once disconnected, a
// key in the list no longer reaches the window.
TEST_F(DisconnectedWindow, HearsNoMoreFromItsDrawnSurfaces) {
    const std::string path = (Folder.Path() / "rolls.rol").string();
    std::ofstream(path, std::ios::binary) << std::string(10, static_cast<char>(EncodeDiceRoll({3, 4})));
    ASSERT_EQ(OpenDiceRollFile(Program.Game, path), FileStatus::Read);
    auto* window = qobject_cast<frmDiceRollFiles*>(Program.Table.Windows().Show(SavedWindow::DiceRollFiles));
    ASSERT_NE(window, nullptr);
    window->picDiceRolls->setFocus();
    const int32_t cursor = Program.State.Dice.NextRollNumber;
    DisconnectControls(*window);
    QTest::keyClick(window->picDiceRolls, Qt::Key_Down);
    EXPECT_EQ(Program.State.Dice.NextRollNumber, cursor);
}

}  // namespace
}  // namespace rv
