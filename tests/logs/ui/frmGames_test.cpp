#include "logs/ui/frmGames.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "commands/new_game.h"
#include "commands/save_game.h"
#include "logs/games_log_commands.h"
#include "logs/games_log_test_support.h"
#include "stats/ui/statistics_controls.h"
#include "support/temp_folder.h"
#include "support/ui/picker_choices.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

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

// What the player sees of the "Loading data ..." notices: each time one is painted, its name and the
// shape of the pointer then.
struct NoticePaints : QObject {
    std::vector<std::pair<std::string, Qt::CursorShape>> Painted;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QCursor* cursor = QApplication::overrideCursor();
            Painted.emplace_back(watched->objectName().toStdString(),
                                 cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
        }
        return false;
    }
};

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

// Tab reaches the histogram, whose arrow keys move the band, and in the data view the table's scroll
// bar, whose keys scroll the table.
TEST_F(GamesLogWindowTest, TabReachesTheHistogramAndTheTablesBarWhoseKeysActOnThem) {
    frmGames& window = Open();
    QApplication::setActiveWindow(&window);
    const auto tabTo = [](QWidget* control) {
        for (int press = 0; press < 60 && QApplication::focusWidget() != control; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == control;
    };
    window.cmbView->setFocus();
    ASSERT_TRUE(tabTo(window.picHistogram));
    const float marker = window.Band().SliderX[window.ActiveSlider()];
    QTest::keyClick(window.picHistogram, Qt::Key_Right);
    EXPECT_EQ(window.Band().SliderX[window.ActiveSlider()], marker + 1);

    window.optDisplay[1]->click();
    window.cmbView->setFocus();
    ASSERT_TRUE(tabTo(window.vscrRaw));
    EXPECT_EQ(RowGames(window).front(), 1);
    QTest::keyClick(window.vscrRaw, Qt::Key_Down);
    EXPECT_EQ(RowGames(window).front(), 2);
    QTest::keyClick(window.vscrRaw, Qt::Key_PageDown);
    EXPECT_EQ(RowGames(window).front(), 17);
}

// A window manager's minimise and maximise boxes leave it as it was: opened from the Auto-Bet or Steps
// window it is modal.
TEST_F(GamesLogWindowTest, StaysInItsNormalStateWhenAskedToMinimiseOrMaximise) {
    EXPECT_EQ(testing::LeavesItsNormalState(Open()), "");
}

// The break-points sort the games anew under the hourglass.
TEST(GamesLogBreakPoint, SortsTheGamesUnderTheHourglass) {
    testing::TempFolder folder{"games-log-break-point"};
    testing::RecordedProgram program(GamePaths{.DataFolder = folder.Path()}, {},
                                     testing::RecordedTime::Recorded);
    testing::WriteGamesLog(folder / "Many.glg", ManyGames(1000));
    program.State.GamesLog.GamesLogFilePath = (folder / "Many.glg").string();
    auto* window = qobject_cast<frmGames*>(program.Table.Windows().Show(SavedWindow::GamesLog));
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    // The run reads the clock as it ends.
    bool busyInTheRun = false;
    program.Recorder.OnClockRead = [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        busyInTheRun = busyInTheRun || (cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    };
    program.Recorder.Answer(0, false, "10", "5");
    window->mnuBreakPoint->trigger();
    program.Recorder.OnClockRead = nullptr;
    EXPECT_TRUE(busyInTheRun);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(window->Label1[0]->text(), "> 10");
}

// A press in the strip of the markers under the histogram takes the column x - L + 1, L being the
// histogram's left edge on the window; beyond either end it takes the end column.
// Tab and Shift+Tab walk through the four band boxes and only move the focus: the band and its count
// stay. A key typed in a box empties the box paired with it.
TEST_F(GamesLogWindowTest, TabThroughTheBandBoxesKeepsTheBand) {
    frmGames& window = Open();
    const std::array<QLineEdit*, 4> boxes = {window.txtValueCount[0], window.txtSDCount[0],
                                             window.txtValueCount[1], window.txtSDCount[1]};
    std::array<std::string, 4> band;
    for (size_t i = 0; i < boxes.size(); ++i) {
        band[i] = Text(boxes[i]);
        ASSERT_FALSE(band[i].empty()) << i;
    }
    const std::string count = Text(window.lblCurrent[15]);
    ASSERT_EQ(count, "1,000 games");
    boxes[0]->setFocus();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier},
                                         {Qt::Key_Tab, Qt::NoModifier},
                                         {Qt::Key_Tab, Qt::NoModifier},
                                         {Qt::Key_Tab, Qt::NoModifier},
                                         {Qt::Key_Backtab, Qt::ShiftModifier},
                                         {Qt::Key_Backtab, Qt::ShiftModifier}}) {
        QWidget* left = window.focusWidget();
        QTest::keyClick(left, key, modifiers);
        EXPECT_NE(window.focusWidget(), left) << "the focus moves on";
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(Text(boxes[i]), band[i]) << i;
    EXPECT_EQ(Text(window.lblCurrent[15]), count);

    boxes[2]->setFocus();
    QTest::keyClick(boxes[2], Qt::Key_5);
    EXPECT_EQ(Text(boxes[3]), "");
    EXPECT_EQ(Text(boxes[1]), band[1]);
}

// What reaches a band box: only text the box takes empties the box paired with it and the band's
// count; a paste or a key the amount rules refuse leaves the pair and the count as they were.
TEST_F(GamesLogWindowTest, OnlyWhatABandBoxTakesEmptiesItsPair) {
    frmGames& window = Open();
    QLineEdit& box = *window.txtValueCount[0];
    QLineEdit& paired = *window.txtSDCount[0];
    const auto pasteKey = [&box] { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); };
    const auto pasteMenu = [&box] { testing::PasteThroughContextMenu(box); };
    struct Case {
        const char* Name;
        std::string Clipboard;
        std::function<void()> Put;
        bool Taken;
    };
    const Case cases[] = {
        {"abc pasted by key", "abc", pasteKey, false},
        {"abc pasted from the menu", "abc", pasteMenu, false},
        {"1e5 pasted", "1e5", pasteKey, false},
        {"300 digits pasted", std::string(300, '9'), pasteKey, false},
        {"a letter typed", "", [&box] { QTest::keyClick(&box, Qt::Key_A); }, false},
        {"12 pasted by key", "12", pasteKey, true},
        {"-3 pasted from the menu", "-3", pasteMenu, true},
        {"a digit typed", "", [&box] { QTest::keyClick(&box, Qt::Key_5); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        window.EmptyBandBoxes();
        window.UpdateGamesPlayed();
        const std::string before = Text(&box);
        const std::string pair = Text(&paired);
        ASSERT_FALSE(pair.empty());
        ASSERT_EQ(Text(window.lblCurrent[15]), "1,000 games");
        box.setFocus();
        box.selectAll();
        QApplication::clipboard()->setText(QString::fromStdString(c.Clipboard));
        c.Put();
        if (c.Taken) {
            EXPECT_NE(Text(&box), before);
            EXPECT_EQ(Text(&paired), "");
            EXPECT_EQ(Text(window.lblCurrent[15]), "");
        } else {
            EXPECT_EQ(Text(&box), before);
            EXPECT_EQ(Text(&paired), pair);
            EXPECT_EQ(Text(window.lblCurrent[15]), "1,000 games");
        }
    }
}

// The caption names every log but one named exactly "default.glg", however the log came on screen:
// the window opened on it, the log opened, or linked by a game opened from the table. Save As always
// names its copy, one called default.glg in another folder too.
TEST_F(GamesLogWindowTest, OneCaptionRuleForEveryWayALogComesOnScreen) {
    const std::filesystem::path mine = Folder / "mydefault.glg";
    const std::filesystem::path other = Folder / "other" / "Default.GLG";
    std::filesystem::create_directories(other.parent_path());
    testing::WriteGamesLog(mine, ManyGames(3));
    testing::WriteGamesLog(other, ManyGames(4));
    TheGame.State.GamesLog.GamesLogFilePath = mine.string();
    QAction* tableOpen = Program.Table.findChild<QAction*>("mnuOpen");
    EXPECT_EQ(Open().windowTitle(), "Games Log (mydefault.glg)");
    // A game linked to mydefault.glg, kept with the window open.
    const std::string game = (Folder / "linked.crp").string();
    ASSERT_TRUE(SaveGame(TheGame, game));
    const auto shown = [&] {
        QApplication::processEvents();
        auto* window = qobject_cast<frmGames*>(Program.Table.Windows().Find(SavedWindow::GamesLog));
        return window != nullptr ? window->windowTitle().toStdString() : std::string("(closed)");
    };
    testing::ChooseInPickers(Program, {{other}});
    Open().mnuOpen->trigger();
    EXPECT_EQ(shown(), "Games Log");
    testing::ChooseInPickers(Program, {{game}});
    tableOpen->trigger();
    EXPECT_EQ(TheGame.State.GamesLog.GamesLogFilePath, mine.string());
    EXPECT_EQ(shown(), "Games Log (mydefault.glg)");
    EXPECT_EQ(Text(Open().lblGames[3]), "3");
    std::filesystem::create_directories(Folder / "copy");
    testing::ChooseInPickers(Program, {{Folder / "copy" / "default.glg"}});
    Open().mnuSaveAs->trigger();
    EXPECT_EQ(shown(), "Games Log (default.glg)");
}

// Games the player keeps in the data folder's default log are never emptied by New unasked, whichever
// log is current. Two games are played into default.glg and it is saved as mine.glg; default.glg is
// opened again and a third game played into it; with mine.glg current, New asks about default.glg by
// name, and Cancel, or Yes with the picker closed, keep everything. Yes with a name keeps the three
// games there before default.glg is emptied.
TEST_F(GamesLogWindowTest, NewAsksBeforeEmptyingTheDefaultLogWhicheverLogIsCurrent) {
    QAction* tableNew = Program.Table.findChild<QAction*>("mnuNew");
    const auto playGame = [&] {
        testing::RollAtTheTable(Program, 3, 4);
        Recorder.Answer(2);  // "Save Game?": No
        tableNew->trigger();
    };
    const std::filesystem::path defaultLog = Folder / "default.glg";
    const std::filesystem::path mine = Folder / "mine.glg";
    TheGame.State.GamesLog.GamesLogFilePath = defaultLog.string();
    playGame();
    playGame();
    frmGames& window = Open();
    EXPECT_EQ(Text(window.lblGames[3]), "2");
    testing::ChooseInPickers(Program, {{mine}});
    window.mnuSaveAs->trigger();
    testing::ChooseInPickers(Program, {{defaultLog}});
    window.mnuOpen->trigger();
    playGame();
    EXPECT_EQ(Text(window.lblGames[3]), "3");
    testing::ChooseInPickers(Program, {{mine}});
    window.mnuOpen->trigger();
    ASSERT_EQ(window.windowTitle(), "Games Log (mine.glg)");
    const std::vector<uint8_t> threeGames = testing::ReadBytes(defaultLog);
    const std::vector<uint8_t> twoGames = testing::ReadBytes(mine);
    ASSERT_EQ(testing::HeaderCount(threeGames), 3);
    ASSERT_EQ(testing::HeaderCount(twoGames), 2);

    struct Case {
        const char* Name;
        int Answer;
        std::deque<std::vector<std::filesystem::path>> Pickers;
    };
    for (const Case& c : {Case{"Cancel", 3, {}}, Case{"Yes, the picker closed", 1, {}}}) {
        SCOPED_TRACE(c.Name);
        Recorder.MessageBoxes.clear();
        Recorder.Answer(c.Answer);
        testing::ChooseInPickers(Program, c.Pickers);
        window.mnuNew->trigger();
        ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(Recorder.MessageBoxes[0].Title, "Save Games Log?");
        EXPECT_EQ(Recorder.MessageBoxes[0].Text, defaultLog.string() +
                                                     "\rThis log needs to be re-named \rif you want to save "
                                                     "it.\r\rDo you want to re-name it now?");
        EXPECT_EQ(testing::ReadBytes(defaultLog), threeGames);
        EXPECT_EQ(testing::ReadBytes(mine), twoGames);
        EXPECT_EQ(TheGame.State.GamesLog.GamesLogFilePath, mine.string());
        EXPECT_EQ(window.windowTitle(), "Games Log (mine.glg)");
    }
    Recorder.Answer(1);
    testing::ChooseInPickers(Program, {{Folder / "kept.glg"}});
    window.mnuNew->trigger();
    EXPECT_EQ(testing::ReadBytes(Folder / "kept.glg"), threeGames);
    EXPECT_EQ(testing::ReadBytes(mine), twoGames);
    EXPECT_EQ(testing::HeaderCount(testing::ReadBytes(defaultLog)), 0);
    EXPECT_EQ(TheGame.State.GamesLog.GamesLogFilePath, defaultLog.string());
    EXPECT_EQ(window.windowTitle(), "Games Log");
}

// Save As onto the log's own file saves nothing, so it says so and the player chooses again: in New's
// Yes, a picker left after that keeps the default log whole; Save As by itself changes nothing.
TEST_F(GamesLogWindowTest, SavingALogOntoItsOwnFileIsNoSave) {
    const std::filesystem::path defaultLog = Folder / "default.glg";
    testing::WriteGamesLog(defaultLog, ManyGames(5));
    TheGame.State.GamesLog.GamesLogFilePath = defaultLog.string();
    const std::vector<uint8_t> fiveGames = testing::ReadBytes(defaultLog);
    frmGames& window = Open();
    for (QAction* command : {window.mnuNew, window.mnuSaveAs}) {
        SCOPED_TRACE(command->objectName().toStdString());
        Recorder.MessageBoxes.clear();
        if (command == window.mnuNew)
            Recorder.Answer(1);  // Yes: re-name it now
        testing::ChooseInPickers(Program, {{defaultLog, Folder / "." / "default.glg"}});
        command->trigger();
        std::vector<std::string> titles;
        for (const MessageBoxRequest& box : Recorder.MessageBoxes)
            titles.push_back(box.Title);
        std::vector<std::string> expected = {"Save Games Log As", "Save Games Log As"};
        if (command == window.mnuNew)
            expected.insert(expected.begin(), "Save Games Log?");
        EXPECT_EQ(titles, expected);
        EXPECT_EQ(Recorder.MessageBoxes.back().Text,
                  (Folder / "." / "default.glg").string() +
                      "\ris the file this log is in now.\r\rChoose another name to save it under.");
        EXPECT_EQ(testing::ReadBytes(defaultLog), fiveGames);
        EXPECT_EQ(TheGame.State.GamesLog.GamesLogFilePath, defaultLog.string());
        EXPECT_EQ(Text(window.lblGames[3]), "5");
    }
}

TEST_F(GamesLogWindowTest, APressInTheMarkerStripPicksItsColumn) {
    frmGames& window = Open();
    const QRect histogram = window.picHistogram->geometry();
    const int stripY = histogram.bottom() + 12;
    const std::pair<int, float> presses[] = {
        {histogram.left() + 200, 201}, {histogram.left() - 30, 0}, {histogram.left() + 600, 524}};
    for (const auto& [x, column] : presses) {
        QTest::mouseClick(window.client, Qt::LeftButton, {}, QPoint(x, stripY));
        EXPECT_EQ(window.Band().SliderX[0], column) << x;
    }
    QTest::mouseClick(window.client, Qt::RightButton, {}, QPoint(histogram.left() + 300, stripY));
    EXPECT_EQ(window.Band().SliderX[1], 301);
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
    actions.LetGoOf(Folder / "default.glg");
    EXPECT_EQ(window.windowTitle(), "Games Log (many.glg)");  // another file: nothing changes
    actions.LetGoOf(Log);
    EXPECT_EQ(TheGame.State.GamesLog.GamesLogFilePath, (Folder / "default.glg").string());
    EXPECT_EQ(window.windowTitle(), "Games Log");
    EXPECT_EQ(Text(window.lblGames[3]), "7");
}

// A log whose values are too large to figure: the window names it, says so, and shows nothing of the
// log it showed before, neither figures nor raw data nor histogram; " Display Data" then shows its games.
// Amounts of hundreds of trillions, as only a damaged file holds them, show whole in the data table's value
// cells: a value that ran on into the game-number cell would lose its first digits in that cell's blue and
// read as another amount, and one that ran under the table's scroll bar would lose its last digits. The
// cells stay clear at both ends.
// A log that can no longer be read while the data table is filled: the table keeps the rows it showed,
// and the failure is recorded under the table's name.
TEST_F(GamesLogWindowTest, AReadFailureKeepsTheRowsShown) {
    frmGames& window = Open();
    window.optDisplay[1]->click();
    const std::vector<int64_t> shown = RowGames(window);
    ASSERT_EQ(shown.size(), 16u);
    std::filesystem::remove(Log);
    std::filesystem::create_directory(Log);
    window.vscrRaw->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(RowGames(window), shown);
    EXPECT_NE(TheGame.Session.Errors.LastErrorText.find("occurred, at: ErrorShowGamesRawData"),
              std::string::npos)
        << TheGame.Session.Errors.LastErrorText;
}

TEST_F(GamesLogWindowTest, HugeAmountsShowWholeInTheDataTable) {
    testing::WriteGamesLog(Log, testing::GamesOfValues({Money::FromUnits(2314885530818453536),
                                                        Money::FromUnits(2314885530818453539)}));
    frmGames& window = Open();
    window.optDisplay[1]->click();
    ASSERT_EQ(window.Rows().size(), 2u);
    EXPECT_EQ(Text(window.lblCurrent[2]), "231,488,553,081,845.3538");
    EXPECT_EQ(Text(window.lblCurrent[6]), "231,488,553,081,845.3536");
    const QImage table = window.client->grab().toImage();
    const QColor cell = table.pixelColor(97, 121);
    for (int row = 0; row < 2; ++row) {
        const int top = 121 + 15 * row;
        for (int y = top; y < top + 13; ++y) {
            for (const int x : {97, 98, 99, window.vscrRaw->x() - 3, window.vscrRaw->x() - 2})
                EXPECT_EQ(table.pixelColor(x, y), cell) << "row " << row << " at " << x << "," << y;
        }
    }
}

TEST_F(GamesLogWindowTest, AFailedRunLeavesNothingOfTheLogBefore) {
    frmGames& window = Open();
    window.optDisplay[1]->click();
    ASSERT_EQ(Text(window.lblCurrent[4]), "1,000.0");
    ASSERT_FALSE(window.Rows().empty());
    const std::filesystem::path huge = Folder / "Huge.glg";
    testing::WriteGamesLog(huge, testing::GamesOfValues({Money::Max(), 1_m, 2_m}));
    Recorder.OnFilePicker = [&](std::string_view) {
        return OpenGamesFile(TheGame, huge) == FileStatus::Read;
    };
    window.mnuOpen->trigger();
    EXPECT_EQ(window.windowTitle(), "Games Log (huge.glg)");
    ASSERT_EQ(Recorder.SystemMessages.size(), 1u);
    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(Text(window.lblCurrent[i]), "") << "lblCurrent " << i;
    EXPECT_EQ(Text(window.lblGames[3]), "");
    EXPECT_TRUE(window.Rows().empty());
    Shot(window, "games_log_failed_data");

    // The histogram view: a black picture, and no mean pointer or markers around it.
    window.optDisplay[0]->click();
    const QImage histogram = window.picHistogram->grab().toImage();
    for (int y = 0; y < histogram.height(); ++y) {
        for (int x = 0; x < histogram.width(); ++x)
            ASSERT_EQ(histogram.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    }
    const QImage client = window.client->grab().toImage();
    const QRect mean(window.picHistogram->x(), window.picHistogram->y() - 45, window.picHistogram->width(),
                     43);
    const QRect markers(window.picHistogram->x(), window.picHistogram->geometry().bottom() + 3,
                        window.picHistogram->width(), 20);
    for (const QRect& strip : {mean, markers}) {
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x)
                ASSERT_EQ(client.pixelColor(x, y), LightGrey) << x << "," << y;
        }
    }
    Shot(window, "games_log_failed_histogram");
    window.optDisplay[1]->click();
    EXPECT_EQ(RowGames(window), (std::vector<int64_t>{1, 2, 3}));
}

// A figure too wide for its box at 9 points is shrunk until it fits; a later narrow one is 9 points again.
TEST_F(GamesLogWindowTest, WideFiguresAreShrunkToFitTheirBoxes) {
    const Money trillions = Money::FromUnits(2'000'000'000'000 * Money::Scale);
    testing::WriteGamesLog(Log, testing::GamesOfValues({trillions, trillions + 1_m, trillions,
                                                        trillions + 1_m, trillions + 1000_m}));
    frmGames& window = Open();
    window.optDisplay[1]->click();
    EXPECT_EQ(Text(window.lblCurrent[3]), "2,000,000,000,000.0 to 2,000,000,000,001.0");
    for (size_t i = 0; i < 15; ++i) {
        const QLabel* label = window.lblCurrent[i];
        EXPECT_LT(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
            << "lblCurrent " << i << ": " << Text(label);
    }
    EXPECT_LT(window.lblCurrent[3]->font().pointSizeF(), 9);
    EXPECT_EQ(window.lblCurrent[10]->font().pointSizeF(), 9);  // the skew, 1.5
    Shot(window, "games_log_wide_figures");
    window.cmbView->setCurrentIndex(12);  // "Chip-Stack #0": every game 0
    EXPECT_EQ(Text(window.lblCurrent[3]), "0");
    EXPECT_EQ(window.lblCurrent[3]->font().pointSizeF(), 9);
}

// Reading more than a thousand games shows the hourglass and "Loading data ..." while it lasts: over the
// histogram, or on the window in the data view.
TEST_F(GamesLogWindowTest, ALogOfMoreThanAThousandGamesLoadsUnderTheHourglass) {
    frmGames& window = Open();
    QLabel* overHistogram = window.findChild<QLabel*>("lblLoadingHistogram");
    QLabel* onWindow = window.findChild<QLabel*>("lblLoadingWindow");
    ASSERT_NE(overHistogram, nullptr);
    ASSERT_NE(onWindow, nullptr);
    EXPECT_EQ(overHistogram->text(), "Loading data ...");
    NoticePaints notices;
    overHistogram->installEventFilter(&notices);
    onWindow->installEventFilter(&notices);
    window.chkInclude[0]->click();  // a thousand games: no notice
    EXPECT_TRUE(notices.Painted.empty());

    testing::WriteGamesLog(Log, ManyGames(1001));
    using Painted = std::pair<std::string, Qt::CursorShape>;
    for (const bool data : {false, true}) {
        SCOPED_TRACE(data ? "data view" : "histogram view");
        window.optDisplay[data ? 1 : 0]->click();
        notices.Painted.clear();
        window.chkInclude[0]->click();
        const Painted expected{data ? "lblLoadingWindow" : "lblLoadingHistogram", Qt::WaitCursor};
        EXPECT_NE(std::find(notices.Painted.begin(), notices.Painted.end(), expected), notices.Painted.end());
        EXPECT_EQ(Text(window.lblGames[3]), "1,001");
        EXPECT_TRUE(overHistogram->isHidden());
        EXPECT_TRUE(onWindow->isHidden());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A long run that fails takes the hourglass down before the program's own message box tells why.
TEST(GamesLogWindowMessage, AFailedLongRunIsToldWithTheNormalPointer) {
    testing::TempFolder folder{"games-log-failed-long"};
    testing::RecordedProgram program(GamePaths{.DataFolder = folder.Path()}, {.Dialogs = true});
    std::vector<GameResult> games = ManyGames(1001);
    games[500][0] = Money::Max();
    testing::WriteGamesLog(folder / "Huge.glg", games);
    program.Game.State.GamesLog.GamesLogFilePath = (folder / "Huge.glg").string();
    std::optional<bool> hourglass;
    testing::WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Games Log Error");
        hourglass = QApplication::overrideCursor() != nullptr;
        box.accept();
    });
    program.Table.Windows().Show(SavedWindow::GamesLog);
    ASSERT_TRUE(testing::WaitUntil([&] { return hourglass.has_value(); }));
    EXPECT_FALSE(*hourglass);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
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
