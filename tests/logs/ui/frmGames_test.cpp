#include "logs/ui/frmGames.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "common/file_picker.h"
#include "config/new_game.h"
#include "logs/games_log_test_support.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/file_picker_actions.h"

namespace rv {
namespace {

using testing::GameWith;

// Game k: k rolls, its net +k for two games in three and -k for every third.
std::vector<GameResult> ManyGames(int count) {
    std::vector<GameResult> games;
    for (int k = 1; k <= count; ++k) {
        const Money value = Money::FromUnits(static_cast<int64_t>(k) * Money::Scale);
        GameResult game = GameWith(0, value, k % 3 == 0 ? Money() - value : value, 10_m);
        game[12] = Money::FromUnits(static_cast<int64_t>((k * 7919) % 1000 - 500) * Money::Scale);
        games.push_back(game);
    }
    return games;
}

struct GamesLogWindowTest : ::testing::Test {
    testing::TempFolder Folder{"games-log-window"};
    testing::RecordedProgram Program{GamePaths{.DataFolder = Folder.Path()}};
    testing::RecordingPorts& Recorder = Program.Recorder;
    Game& TheGame = Program.Game;
    std::filesystem::path Log = Folder / "Many.glg";

    void SetUp() override {
        testing::WriteGamesLog(Log, ManyGames(1000));
        TheGame.State.GamesLog.GamesLogFilePath = Log.string();
    }
    frmGames& Open() {
        auto* window = qobject_cast<frmGames*>(Program.Table.Windows().Show(SavedWindow::GamesLog));
        EXPECT_NE(window, nullptr);
        QApplication::processEvents();
        return *window;
    }
    void Shot(frmGames& window, const std::string& name) {
        window.repaint();
        testing::SaveScreenshot(window, name);
    }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    std::vector<int64_t> RowGames(const frmGames& window) const {
        std::vector<int64_t> games;
        for (const RawDataRow& row : window.Rows())
            games.push_back(row.Game);
        return games;
    }
};

TEST_F(GamesLogWindowTest, OpensWithTheDefaultsAndKeepsItsOptionsAcrossOpenings) {
    EXPECT_TRUE(Program.Table.findChild<QAction*>("mnuGamesLog")->isEnabled());
    frmGames& window = Open();
    EXPECT_EQ(window.windowTitle(), "Games Log (many.glg)");
    EXPECT_TRUE(Program.State.Windows.GamesLogWindow.Open);
    for (QCheckBox* box : window.chkInclude)
        EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(window.optDisplay[0]->isChecked());
    EXPECT_TRUE(window.picHistogram->isVisible());
    EXPECT_FALSE(window.vscrRaw->isVisible());
    EXPECT_TRUE(window.mnuBarWidth[1]->isChecked());
    EXPECT_EQ(window.cmbView->currentText(), "# Rolls");
    EXPECT_EQ(window.cmbView->count(), 32);
    EXPECT_EQ(Text(window.lblGames[3]), "1,000");
    EXPECT_EQ(Text(window.lblGames[2]), "333");
    EXPECT_EQ(Text(window.lblCurrent[4]), "1,000.0");
    EXPECT_EQ(Text(window.txtValueCount[0]), "1");
    EXPECT_EQ(Text(window.txtValueCount[1]), "1000");
    EXPECT_EQ(Text(window.lblCurrent[15]), "1,000 games");
    Shot(window, "games_log_histogram");

    // Won cleared and the data view shown: 2 + 4 + 8 is kept at closing and restored at the next opening.
    window.chkInclude[0]->click();
    EXPECT_EQ(Text(window.lblGames[3]), "1,000");
    EXPECT_EQ(TheGame.Session.GamesLog.IncludedGameCount, 333);
    window.optDisplay[1]->click();
    window.cmbView->setCurrentIndex(31);
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TheGame.State.GamesLog.GamesLogOptions, 14);
    EXPECT_EQ(TheGame.State.GamesLog.GamesLogView, 31);
    EXPECT_FALSE(Program.State.Windows.GamesLogWindow.Open);
    frmGames& again = Open();
    EXPECT_FALSE(again.chkInclude[0]->isChecked());
    EXPECT_TRUE(again.optDisplay[1]->isChecked());
    EXPECT_TRUE(again.vscrRaw->isVisible());
    EXPECT_EQ(again.cmbView->currentText(), "Chip-Stack #19");
    again.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TheGame.State.GamesLog.GamesLogView = 32;
    EXPECT_EQ(Open().cmbView->currentText(), "# Rolls");
}

TEST_F(GamesLogWindowTest, MouseAndArrowKeysMoveTheBand) {
    frmGames& window = Open();
    window.mnuBarWidth[2]->trigger();  // Wide: 25 columns a bar
    // The histogram's picture starts one pixel inside its border.
    QTest::mouseClick(window.picHistogram, Qt::LeftButton, {}, QPoint(101, 100));
    EXPECT_EQ(window.Band().SliderX[0], 100);
    EXPECT_EQ(window.ActiveSlider(), 0);
    QTest::mouseClick(window.picHistogram, Qt::RightButton, {}, QPoint(301, 100));
    EXPECT_EQ(window.Band().SliderX, (std::array<float, 2>{100, 300}));
    EXPECT_EQ(window.ActiveSlider(), 1);
    EXPECT_EQ(Text(window.txtSDCount[1]), window.Band().Boxes.SDCount[1]);
    EXPECT_FALSE(Text(window.lblCurrent[15]).empty());
    QTest::keyClick(window.picHistogram, Qt::Key_Right);
    EXPECT_EQ(window.Band().SliderX[1], 301);
    QTest::keyClick(window.picHistogram, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window.Band().SliderX[1], 299);
    QTest::keyClick(window.picHistogram, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(window.Band().SliderX, (std::array<float, 2>{300, 324}));
    // Shift held over the histogram without a button: the band is the bar under the pointer.
    QTest::mouseMove(window.picHistogram, QPoint(61, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(61, 50), QPointF(), Qt::NoButton, Qt::NoButton,
                     Qt::ShiftModifier);
    QApplication::sendEvent(window.picHistogram, &move);
    EXPECT_EQ(window.Band().SliderX, (std::array<float, 2>{50, 74}));
    Shot(window, "games_log_histogram_band");
    // Enter in a band box figures the band exactly from the boxes.
    window.txtValueCount[0]->setFocus();
    window.txtValueCount[0]->setText("10");
    QTest::keyClick(window.txtValueCount[0], Qt::Key_Return);
    EXPECT_EQ(Text(window.txtValueCount[0]), "10");
    EXPECT_FALSE(Text(window.txtSDCount[0]).empty());
    EXPECT_FALSE(Text(window.lblCurrent[15]).empty());
}

TEST_F(GamesLogWindowTest, RawDataScrollsOverExcludedGamesAndFindsValues) {
    frmGames& window = Open();
    window.chkInclude[2]->click();  // Lost left out: every third game
    window.optDisplay[1]->click();
    EXPECT_EQ(RowGames(window),
              (std::vector<int64_t>{1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23}));
    EXPECT_EQ(window.vscrRaw->value(), 1);
    window.vscrRaw->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(RowGames(window).front(), 2);
    EXPECT_EQ(window.vscrRaw->value(), 30);
    window.vscrRaw->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(TheGame.Session.GamesLog.RawDataTopGame, 17);
    EXPECT_EQ(RowGames(window).front(), 17);
    window.vscrRaw->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(RowGames(window).front(), 16);
    Shot(window, "games_log_data");

    // Find: a lost game is not found; a won one comes to the top, and Find Next wraps.
    testing::WhenModalOpens<QInputDialog>([](QInputDialog& box) {
        box.setTextValue("600");
        box.accept();
    });
    window.mnuFind->trigger();
    ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Text, "Value not found.");
    EXPECT_EQ(Recorder.MessageBoxes[0].Title, "Search Results");
    EXPECT_EQ(TheGame.Session.GamesLog.RawDataTopGame, 16);
    testing::WhenModalOpens<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.textValue(), "600");
        box.setTextValue("8");
        box.accept();
    });
    window.mnuFind->trigger();
    EXPECT_EQ(RowGames(window).front(), 8);
    window.mnuFindPrevious->trigger();
    EXPECT_EQ(RowGames(window).front(), 8);
    // From the histogram view a search that finds a game shows the data view with the game on top.
    window.optDisplay[0]->click();
    window.vscrRaw->setValue(15000);
    window.mnuFindNext->trigger();
    EXPECT_TRUE(window.DataViewShown());
    EXPECT_TRUE(window.optDisplay[1]->isChecked());
    EXPECT_EQ(RowGames(window).front(), 8);
}

TEST_F(GamesLogWindowTest, BreakPointsRenameTheOutcomesAndSortTheGames) {
    frmGames& window = Open();
    Recorder.Answer(0, false, "100", "-50");
    window.mnuBreakPoint->trigger();
    EXPECT_EQ(Text(window.Label1[0]), "> 100");
    EXPECT_EQ(Text(window.Label1[1]), "-50 - 100");
    EXPECT_EQ(Text(window.Label1[2]), "< -50");
    // Won above 100: games 101..1000 not divisible by 3; lost below -50: every third from 51 on.
    EXPECT_EQ(Text(window.lblGames[0]), "600");
    EXPECT_EQ(Text(window.lblGames[2]), "317");
    // Opened again, the window names the rows by the break-points still in force.
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmGames& again = Open();
    EXPECT_EQ(Text(again.Label1[0]), "> 100");
    EXPECT_EQ(Text(again.lblGames[0]), "600");
    Recorder.Answer(0, false, "0", "0");
    again.mnuBreakPoint->trigger();
    EXPECT_EQ(Text(again.Label1[0]), "Won");
    EXPECT_EQ(Text(again.Label1[1]), "Broke-even");
    again.mnuHelp->trigger();
    EXPECT_EQ(Recorder.HelpTopics.back(), 302);
}

TEST_F(GamesLogWindowTest, FinishedGamesRefreshTheWindowAndHyperDriveOnlyMarksItStale) {
    frmGames& window = Open();
    testing::WriteGamesLog(Log, ManyGames(1001));
    NewGame(TheGame, false);
    EXPECT_EQ(Text(window.lblGames[3]), "1,001");
    TheGame.State.Roll.HyperDriveOn = true;
    testing::WriteGamesLog(Log, ManyGames(1002));
    NewGame(TheGame, false);
    EXPECT_EQ(Text(window.lblGames[3]), "1,001");
    TheGame.State.Roll.HyperDriveOn = false;
    // The window's timer figures it again.
    EXPECT_TRUE(testing::WaitUntil([&] { return Text(window.lblGames[3]) == "1,002"; }))
        << Text(window.lblGames[3]);
}

TEST_F(GamesLogWindowTest, DeletingTheCurrentLogInThePickerShowsTheDefaultLog) {
    frmGames& window = Open();
    ASSERT_EQ(window.windowTitle(), "Games Log (many.glg)");
    testing::WriteGamesLog(Folder / "default.glg", ManyGames(7));
    FilePickerActions actions;
    RegisterFilePickerActions(actions, TheGame);
    (*actions.FindDeleteHook("Open Games Log"))(Folder / "default.glg");
    EXPECT_EQ(window.windowTitle(), "Games Log (many.glg)");  // another file: nothing changes
    (*actions.FindDeleteHook("Open Games Log"))(Log);
    EXPECT_EQ(TheGame.State.GamesLog.GamesLogFilePath, (Folder / "default.glg").string());
    EXPECT_EQ(window.windowTitle(), "Games Log");
    EXPECT_EQ(Text(window.lblGames[3]), "7");
}

TEST_F(GamesLogWindowTest, PrintsWithNothingIncludedOnlyTellSo) {
    frmGames& window = Open();
    for (QCheckBox* box : window.chkInclude)
        box->click();
    window.mnuPrintHistogram->trigger();
    window.mnuPrintRawData->trigger();
    ASSERT_EQ(Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Text, "There are no games selected for printing.");
    EXPECT_EQ(Recorder.MessageBoxes[0].Title, "Games Log");
    EXPECT_TRUE(Recorder.Printed.empty());
}

}  // namespace
}  // namespace rv
