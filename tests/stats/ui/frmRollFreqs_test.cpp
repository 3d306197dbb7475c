/*
 * Opens the roll frequencies window in a recorded program and checks its labels, its picture of
 * gaps, its probability button and its printout. Dice are set by hand and rolled through the
 * normal command, so the counters fill as they do in play. The window takes its stored choice on
 * opening, so tests that start from a certain outcome set that choice before calling Open. Changes
 * made while it is open reach it with a refresh.
 */
#include "stats/ui/frmRollFreqs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "commands/roll_dice.h"
#include "common/color.h"
#include "support/ui/drop_down_check.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

struct RollFreqsWindow : ::testing::Test {
    testing::RecordedProgram Program;
    GameState& State = Program.State;

    // Makes one roll with chosen dice. The pending flag is what marks the roll as a manual one,
    // and it is set again for each roll along with both dice.
    void RollPad(int die1, int die2) {
        State.Settings.NoticeFlags = 0;
        State.Dice.Die1 = die1;
        State.Dice.Die2 = die2;
        State.Roll.ManualRollPending = true;
        RollDice(Program.Game);
    }
    // Shows the window the way the program does, through the table's windows, and lets Qt work off
    // its waiting events so that the labels can be read at once.
    frmRollFreqs& Open() {
        auto* window = qobject_cast<frmRollFreqs*>(Program.Table.Windows().Show(SavedWindow::RollFreqs));
        EXPECT_NE(window, nullptr);
        QCoreApplication::processEvents();
        return *window;
    }
};

TEST_F(RollFreqsWindow, TheChosenOutcomesFiguresAndGaps) {
    frmRollFreqs& window = Open();
    EXPECT_EQ(window.windowTitle(), "Roll Frequencies");
    ASSERT_EQ(window.cmbFreqNum->count(), 88);
    EXPECT_EQ(window.cmbFreqNum->currentText(), "Number 2 (1-1)");
    EXPECT_TRUE(window.cmdProbable->isHidden());
    EXPECT_EQ(window.lblProbable->text(), "True probable %:");
    EXPECT_EQ(window.lblActualPercent->text(), "0");
    EXPECT_EQ(window.lblAverage->text(), "0");

    // Ten rolls, a 7 on the third.
    for (int roll = 1; roll <= 10; ++roll) {
        if (roll == 3)
            RollPad(3, 4);
        else
            RollPad(2, 2);
    }
    window.cmbFreqNum->setCurrentIndex(33);
    EXPECT_EQ(window.cmbFreqNum->currentText(), "Any 7");
    EXPECT_EQ(State.WindowSettings.RollFreqsChoice, 33);
    EXPECT_EQ(window.lblTotalRollsAll->text(), "10");
    EXPECT_EQ(window.lblTotalRolls->text(), "1");
    // One 7 in ten rolls is 10.00 %. It came on roll 3, so it lies 10 - 3 = 7 rolls back, and its
    // only gap, counted from the start of the game, is 3. Six of the 36 combinations make the true
    // 16.67.
    EXPECT_EQ(window.lblActualPercent->text(), "10.00");
    EXPECT_EQ(window.lblLastRolled->text(), "7");
    EXPECT_EQ(window.lblAverage->text(), "3.00");
    EXPECT_EQ(window.lblIdealPercent->text(), "16.67");
    EXPECT_EQ(window.Figures().GapCounts[3], 1);

    // The hard 4 came on consecutive rolls: its count stands beside gap 1 in light blue.
    window.cmbFreqNum->setCurrentIndex(6);
    EXPECT_EQ(window.cmbFreqNum->currentText(), "Hard 4 (2-2)");
    EXPECT_EQ(window.lblTotalRolls->text(), "9");
    // The hard 4 fell on rolls 1, 2 and 4 to 10. Roll 1 counts as a gap of 1 from the start, roll
    // 2 follows at once, and rolls 5 to 10 add six more; only roll 4 has a gap of 2.
    EXPECT_EQ(window.Figures().GapCounts[1], 8);
    QCoreApplication::processEvents();
    const QImage gaps = window.picGaps->grab().toImage();
    bool blue = false;
    // The row is measured from the lower edge of the picture, 25 text lines up, so it moves with
    // the height of the window's font.
    const int rowTop = gaps.height() - 25 * QFontMetrics(window.font()).height();
    for (int x = 3 + 20; x < 3 + 70 && !blue; ++x) {
        for (int y = rowTop; y < rowTop + 15 && !blue; ++y)
            blue = gaps.pixel(x, y) == qRgb(0, 0, 255);
    }
    EXPECT_TRUE(blue);
    testing::SaveScreenshot(window, "roll_frequencies_hard4");

    // Rolls go on: the refresh brings the figures up.
    RollPad(2, 2);
    // The window does not follow a roll at once, hence the wait instead of a direct comparison.
    EXPECT_TRUE(testing::WaitUntil([&] { return window.lblTotalRolls->text() == "10"; }));
}

TEST_F(RollFreqsWindow, TrueAndSkewedProbability) {
    State.Dice.UseProbabilityMatrix = true;
    State.Dice.DiceProbability.Value(1, 6) = 20000;  // 7 comes a fifth of the time
    State.WindowSettings.RollFreqsChoice = 33;
    frmRollFreqs& window = Open();
    // The button shows only while the probability matrix is in use. The window then opens with the
    // skewed value, and each press changes between the skewed and the true one.
    EXPECT_FALSE(window.cmdProbable->isHidden());
    EXPECT_EQ(window.cmdProbable->text(), "Skewed probable %:");
    EXPECT_EQ(window.lblIdealPercent->text(), "20");
    testing::SaveScreenshot(window, "roll_frequencies_skewed");
    window.cmdProbable->click();
    EXPECT_EQ(window.cmdProbable->text(), "True probable %:");
    EXPECT_EQ(window.lblIdealPercent->text(), "16.67");
    // Enter on the focused button presses it, as Space does.
    window.cmdProbable->setFocus();
    QTest::keyClick(window.cmdProbable, Qt::Key_Return);
    EXPECT_EQ(window.lblIdealPercent->text(), "20");

    // The matrix no longer in use: the button goes, the true value shows.
    State.Dice.UseProbabilityMatrix = false;
    // Changing the state does not touch the open window; this refresh is what makes it look at the
    // matrix setting again.
    Program.Game.Ports.Table.RefreshAllWindows();
    EXPECT_TRUE(window.cmdProbable->isHidden());
    EXPECT_EQ(window.lblIdealPercent->text(), "16.67");
}

TEST_F(RollFreqsWindow, AStoredChoiceOutsideTheListSelectsTheFirstEntry) {
    // The list has entries 0 to 87, so 88 is the first value past its end and -1 the first before
    // its start. The corrected choice is also written back to the settings.
    for (int32_t stored : {88, -1}) {
        State.WindowSettings.RollFreqsChoice = stored;
        frmRollFreqs& window = Open();
        EXPECT_EQ(window.cmbFreqNum->currentIndex(), 0) << stored;
        EXPECT_EQ(State.WindowSettings.RollFreqsChoice, 0);
        // The window is closed and its events worked off, so that the next stored value is met by
        // a new opening.
        window.close();
        QCoreApplication::processEvents();
    }
}

// The outcome list opens below its box, twenty rows high; a second click on the box closes it and
// the chosen outcome stays.
TEST_F(RollFreqsWindow, ASecondClickOnTheOutcomeBoxClosesItsListWithoutAPick) {
    frmRollFreqs& window = Open();
    EXPECT_EQ(window.cmbFreqNum->maxVisibleItems(), 20);
    EXPECT_EQ(testing::SecondClickClosesTheList(*window.cmbFreqNum), "");
    EXPECT_EQ(window.cmbFreqNum->currentText(), "Number 2 (1-1)");
    EXPECT_EQ(State.WindowSettings.RollFreqsChoice, 0);
    // Closing the list without a pick must not mark the game as changed.
    EXPECT_FALSE(State.Roll.GameModified);
}

TEST_F(RollFreqsWindow, PrintsTheFiguresAndTheGaps) {
    // Only the second of the five rolls has a 6 on die 1, so that face has one hit with a gap of
    // 2.
    for (int roll = 1; roll <= 5; ++roll)
        RollPad(roll == 2 ? 6 : 1, 1);
    State.WindowSettings.RollFreqsChoice = 81;  // "Die 1, face 6"
    frmRollFreqs& window = Open();
    // The answer has to wait in the recorder before the menu is triggered, because the print
    // question comes up during that call.
    Program.Recorder.Answer(1);
    window.mnuPrint->trigger();
    ASSERT_EQ(Program.Recorder.Documents, std::vector<std::string>{"Rolvenna Roll Frequencies"});
    std::vector<std::string> texts;
    for (const auto& printed : Program.Recorder.Printed)
        texts.push_back(printed.Text);
    // One face of a die has a true chance of 1 in 6, the 16.67 expected here. The padding blanks
    // belong to the printed texts, as the comparison is exact.
    for (const char* expected : {"Roll Frequencies for Die 1, face 6", "Total game rolls:", "  5",
                                 "True probable %:", "  16.67", " 2 ", " 200 ", "+", " 1 "})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_EQ(Program.Recorder.Pages, 1);
}

}  // namespace
}  // namespace rv
