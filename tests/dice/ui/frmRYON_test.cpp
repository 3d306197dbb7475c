#include "dice/ui/frmRYON.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "game/help_topics.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// The program as main builds it; the pad is opened from the table's menu as the player does.
struct RollPadTest : ::testing::Test {
    testing::RecordedProgram Program;
    GameState& State = Program.State;

    void SetUp() override { Program.Table.show(); }
    QAction* Entry() { return Program.Table.findChild<QAction*>("mnuRollYourOwnNumbers"); }
    frmRYON* Pad() { return qobject_cast<frmRYON*>(Program.Table.Windows().Find(SavedWindow::RollPad)); }
    frmRYON& Open(int32_t options) {
        State.WindowSettings.RollPadOptions = options;
        EXPECT_TRUE(Entry()->isEnabled());
        Entry()->trigger();
        QApplication::processEvents();
        frmRYON* pad = Pad();
        EXPECT_NE(pad, nullptr);
        return *pad;
    }
    // Clicks the middle of the cell at (column, row) of the pad's last layout.
    static void Click(frmRYON& pad, int column, int row) {
        const PadLayout& layout = pad.Layout();
        QTest::mouseClick(&pad, Qt::LeftButton, {},
                          QPoint(column * layout.CellWidth + layout.CellWidth / 2,
                                 layout.PadTop + row * layout.CellHeight + layout.CellHeight / 2));
    }
    int32_t Rolls() const { return State.Counters.RollCount[0]; }
};

TEST_F(RollPadTest, BoxClickRollsItsCombinationAndHideUnchecksTheEntry) {
    frmRYON& pad = Open(4);
    EXPECT_TRUE(State.Table.RollYourOwnNumbersOn);
    EXPECT_TRUE(State.Windows.RollPadWindow.Open);
    testing::SaveScreenshot(pad, "pad-box");
    Click(pad, 3, 2);
    EXPECT_EQ(Rolls(), 1);
    EXPECT_EQ(State.Dice.Die1, 3);
    EXPECT_EQ(State.Dice.Die2, 4);
    EXPECT_FALSE(State.Roll.ManualRollPending);
    pad.mnuHide->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Pad(), nullptr);
    EXPECT_FALSE(Entry()->isChecked());
    EXPECT_FALSE(State.Table.RollYourOwnNumbersOn);
    EXPECT_FALSE(State.Windows.RollPadWindow.Open);
}

// The pad has no minimise or maximise box: asked to minimise or maximise, as the boxes a window manager
// draws ask, it stays at its size on the screen.
TEST_F(RollPadTest, StaysInItsNormalStateWhenAskedToMinimiseOrMaximise) {
    EXPECT_EQ(testing::LeavesItsNormalState(Open(4)), "");
}

// F12 pressed in the pad closes it, as its Hide entry does, and unchecks the table's entry; F12 on
// the table opens it again.
TEST_F(RollPadTest, F12InThePadHidesItAndOnTheTableShowsIt) {
    for (int round = 0; round < 2; ++round) {
        frmRYON& pad = Open(4);
        ASSERT_TRUE(testing::PressKeyIn(pad, Qt::Key_F12));
        EXPECT_EQ(Pad(), nullptr);
        EXPECT_FALSE(Entry()->isChecked());
        EXPECT_FALSE(State.Windows.RollPadWindow.Open);
        EXPECT_TRUE(State.Roll.GameModified);
        ASSERT_TRUE(testing::PressKeyIn(Program.Table, Qt::Key_F12));
        ASSERT_NE(Pad(), nullptr);
        EXPECT_TRUE(Entry()->isChecked());
        Pad()->close();
        QApplication::processEvents();
    }
}

// F1 in the pad opens the pad's own help page, and rolls nothing.
TEST_F(RollPadTest, F1InThePadOpensItsHelpPage) {
    frmRYON& pad = Open(4);
    ASSERT_TRUE(testing::PressKeyIn(pad, Qt::Key_F1));
    ASSERT_FALSE(Program.Recorder.HelpTopics.empty());
    EXPECT_EQ(HelpPageOf(Program.Recorder.HelpTopics.back()), "roll-pad.html");
    EXPECT_EQ(Rolls(), 0);
    EXPECT_NE(Pad(), nullptr);
}

TEST_F(RollPadTest, EveryDisplayRollsThePickedDice) {
    frmRYON& pad = Open(1);
    pad.resize(330, 60);
    QApplication::processEvents();
    ASSERT_EQ(pad.Layout().Orientation, PadOrientation::Wide);
    testing::SaveScreenshot(pad, "pad-numbers-wide");
    Click(pad, 6, 0);
    EXPECT_EQ(State.Dice.Die1 + State.Dice.Die2, 8);

    pad.mnuDisplayRYON[1]->trigger();
    pad.resize(120, 300);
    QApplication::processEvents();
    testing::SaveScreenshot(pad, "pad-triangle-tall");
    Click(pad, 1, 6);  // the second cell of the line of 8
    EXPECT_EQ(State.Dice.Die1, 5);
    EXPECT_EQ(State.Dice.Die2, 3);

    pad.mnuDisplayRYON[3]->trigger();
    pad.resize(180, 60);
    QApplication::processEvents();
    Click(pad, 1, 1);  // the second die first: no roll yet
    EXPECT_EQ(Rolls(), 2);
    EXPECT_EQ(pad.PickedDie2(), 2);
    Click(pad, 5, 0);
    testing::SaveScreenshot(pad, "pad-faces-wide");
    EXPECT_EQ(Rolls(), 3);
    EXPECT_EQ(State.Dice.Die1, 6);
    EXPECT_EQ(State.Dice.Die2, 2);
    EXPECT_EQ(pad.PickedDie2(), 0);
    EXPECT_EQ(State.WindowSettings.RollPadOptions, 8);
}

TEST_F(RollPadTest, StoredOptionsOpenTriangleWithCounterAndHyperDriveButton) {
    State.WindowSettings.RollPadColors = 3;
    frmRYON& pad = Open(48);
    EXPECT_TRUE(pad.mnuDisplayRYON[1]->isChecked());
    EXPECT_TRUE(pad.mnuColor[0]->isChecked());
    EXPECT_TRUE(pad.cmdHyperDrive->isVisible());
    EXPECT_FALSE(pad.cmdRandomRoll->isVisible());
    EXPECT_EQ(pad.cmdHyperDrive->text(), "Start Hyper-&Drive");
    EXPECT_EQ(pad.cmdHyperDrive->y(), 14);
    EXPECT_EQ(pad.Layout().PadTop, 14 + pad.cmdHyperDrive->height());
    pad.mnuRandomButton->trigger();
    EXPECT_TRUE(pad.cmdRandomRoll->isVisible());
    EXPECT_EQ(State.WindowSettings.RollPadOptions, 2 + 16 + 32 + 64);
    testing::SaveScreenshot(pad, "pad-triangle-buttons");
    pad.cmdRandomRoll->click();
    EXPECT_EQ(Rolls(), 1);
}

// A click on the pad while a roll or a run is going on must never start a roll inside it.
TEST_F(RollPadTest, ClickDuringARunningRollIsIgnored) {
    frmRYON& pad = Open(4);
    for (bool* running :
         {&State.Roll.RollInProgress, &State.Roll.HyperDriveOn, &State.Script.AutoBetRunning}) {
        *running = true;
        Click(pad, 0, 0);
        *running = false;
        EXPECT_EQ(Rolls(), 0);
        EXPECT_FALSE(State.Roll.ManualRollPending);
    }
}

TEST_F(RollPadTest, RandomRollDuringHyperDriveAnsweredNoRollsNothing) {
    frmRYON& pad = Open(4 + 64);
    State.Roll.HyperDriveOn = true;
    State.Roll.KeepRolling = true;
    Program.Recorder.Answer(2);  // No
    pad.cmdRandomRoll->click();
    ASSERT_EQ(Program.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Program.Recorder.MessageBoxes[0].Title, "Hyper-Drive Active");
    EXPECT_TRUE(State.Roll.KeepRolling);
    EXPECT_EQ(Rolls(), 0);
    State.Roll.HyperDriveOn = false;
}

// The pad's buttons, when shown, are reached by Tab in the order they stand and pressed by Space or
// Enter; F12 on a focused button still hides the pad.
TEST_F(RollPadTest, TabReachesTheButtonsAndSpaceOrEnterPressesThem) {
    frmRYON& pad = Open(4 + 32 + 64);
    ASSERT_TRUE(testing::TabTo(pad, *pad.cmdHyperDrive));
    ASSERT_TRUE(testing::PressKeyIn(pad, Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), pad.cmdRandomRoll);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        ASSERT_TRUE(testing::PressKeyIn(pad, key));
    EXPECT_EQ(Rolls(), 3);
    ASSERT_TRUE(testing::PressKeyIn(pad, Qt::Key_F12));
    EXPECT_EQ(Pad(), nullptr);
}

TEST_F(RollPadTest, HyperDriveButtonRunsUntilStopped) {
    frmRYON& pad = Open(4 + 32);
    // The run stops itself after some rolls through the Auto-Play roll count.
    State.AutoPlay.AutoRollCount = 50;
    State.AutoPlay.AutoRollsLeft = 50;
    pad.cmdHyperDrive->click();
    EXPECT_FALSE(State.Roll.HyperDriveOn);
    EXPECT_EQ(Rolls(), 50);
    EXPECT_EQ(pad.cmdHyperDrive->text(), "Start Hyper-&Drive");
}

}  // namespace
}  // namespace rv
