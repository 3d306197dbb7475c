#include "logs/ui/frmBankroll.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "autobet/editor/ui/frmAutoBet.h"
#include "bets/place_bet.h"
#include "commands/roll_dice.h"
#include "common/color.h"
#include "dice/ui/frmRYON.h"
#include "game/game.h"
#include "kit/ui/fonts.h"
#include "logs/bankroll_graph_text.h"
#include "logs/ui/bankroll_graph_picture.h"
#include "logs/ui/graph_picture_button.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

QRgb PaletteRgb(int index) {
    const Rgb color = PaletteColor(index);
    return qRgb(color.Red, color.Green, color.Blue);
}

struct BankrollWindow : ::testing::Test {
    BankrollWindow() {
        Game.Paths.DataFolder = Folder.Path();
        GameState& state = Game.State;
        state.Settings.NoticeFlags = 0;
        state.Settings.SnapMouseOn = false;
        state.Bets.BetAmount.Set(bet::Bankroll, 100'000_m);
        state.AutoPlay.WinningBetsHandling = 2;  // keep the same bet
        state.AutoPlay.LosingBetsHandling = 3;
        PlaceBet(Game, bet::PassLine, 100_m);
    }
    frmBankroll& Open() {
        Program.Table.findChild<QAction*>("mnuBankroll")->trigger();
        auto* window = dynamic_cast<frmBankroll*>(Program.Table.Windows().Find(SavedWindow::Bankroll));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Plays rolls in Hyper-Drive as the benchmark does, then lets the window catch up.
    void Play(frmBankroll& window, int32_t rolls) {
        Game.State.AutoPlay.AutoRollsLeft = rolls;
        Game.State.AutoPlay.AutoRollCount = 0;
        CommandHyperDriveActive(Game);
        window.UpdateAfterRolls();
    }
    // Every point of the graph has its pixel in the line colour where its row says.
    void ExpectPointsDrawn(frmBankroll& window) {
        const BankrollHistory& history = Game.State.Bankroll;
        const QImage& image = window.pictureBankrollGraph->Image();
        const QRgb line = PaletteRgb(GraphColors(history.GraphColorScheme).Line);
        ASSERT_GT(history.BankrollPointCount, 0);
        for (int32_t point = 1; point <= history.BankrollPointCount; ++point) {
            const int32_t row = GraphRow(history.GraphTop, history.GraphScale, history.BankrollPoint[point]);
            if (row >= 0 && row <= GraphLastRow) {
                EXPECT_EQ(image.pixel(point - 1, row), line) << "point " << point;
            }
        }
    }

    testing::TempFolder Folder{"bankroll-window"};
    testing::RecordedProgram Program;
    rv::Game& Game = Program.Game;
    testing::RecordingPorts& Recorder = Program.Recorder;
};

TEST_F(BankrollWindow, OpensFromTheTableMenuWithItsControlsAndMenus) {
    QAction* entry = Program.Table.findChild<QAction*>("mnuBankroll");
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->text(), "&Bankroll / Hyper-Drive ...");
    frmBankroll& window = Open();
    EXPECT_EQ(window.windowTitle(), "Bankroll");
    EXPECT_TRUE(Game.State.Windows.BankrollWindow.Open);
    EXPECT_EQ(window.cmdHyperDriveActive->text(), "Start Hyper-&Drive");
    EXPECT_FALSE(window.lblAutoPrint->isVisible());
    EXPECT_EQ(window.lblMovingAverage->text(), "120 roll moving average");
    const BankrollHistory& history = Game.State.Bankroll;
    EXPECT_EQ(window.lblScale[0]->text().toStdString(), WholeNumberText(history.GraphTop.ToDouble()));
    EXPECT_EQ(window.lblScale[6]->text().toStdString(),
              WholeNumberText((history.GraphTop - 300_m).ToDouble()));
    EXPECT_EQ(window.lblRollsLeft->text(), "1");
    EXPECT_EQ(window.lblRollsRight->text(), "525");
    EXPECT_EQ(window.clientArea->size(), QSize(640, 440));

    std::vector<std::string> captions;
    for (QAction* title : window.menuBar->actions()) {
        captions.push_back(title->text().toStdString());
        if (QMenu* menu = title->menu()) {
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator())
                    captions.push_back("  " + item->text().toStdString());
                if (QMenu* sub = item->menu()) {
                    for (QAction* subItem : sub->actions())
                        captions.push_back("    " + subItem->text().toStdString());
                }
            }
        }
    }
    const std::vector<std::string> expected = {"&Print",
                                               "  &Auto-Print",
                                               "  Print &Now",
                                               "&Options",
                                               "  Graph &Adjustments",
                                               "    &Manual",
                                               "    Automatic with &Expanding Scale",
                                               "    Automatic with &Snap-back Scale",
                                               "  Set Graph &Style",
                                               "    &Plain",
                                               "    &Striped",
                                               "    S&olid",
                                               "  Set Graph &Color",
                                               "    &Cyan",
                                               "    &Black",
                                               "    &White",
                                               "    &Red",
                                               "    &Green",
                                               "    &Yellow",
                                               "    Bl&ue",
                                               "    Gr&ay",
                                               "  Display &Grid Lines",
                                               "  Display &Reference Lines",
                                               "  Display &Moving Average",
                                               "  Set M&oving Average ...",
                                               "  Show A&uto-Bet Messages",
                                               "&Statistics",
                                               "  &Games Log ...",
                                               "  &Events Log ...",
                                               "  &Summary ...",
                                               "  Roll &Totals ...",
                                               "  Roll &Frequencies ...",
                                               "  Bet R&esults ...",
                                               "  Bet T&rends ...",
                                               "  &Chip Stacks ...",
                                               "  F&lags ...",
                                               "&Help"};
    EXPECT_EQ(captions, expected);
    // Snap-back is ticked, striped and cyan, as a new game has them.
    EXPECT_TRUE(window.mnuAutoAdjustType[2]->isChecked());
    EXPECT_TRUE(window.mnuGraphType[1]->isChecked());
    EXPECT_TRUE(window.mnuSetColor[0]->isChecked());

    window.mnuHelp->trigger();
    EXPECT_EQ(Recorder.HelpTopics, std::vector<int32_t>{310});
    window.close();
    QApplication::processEvents();
    EXPECT_FALSE(Game.State.Windows.BankrollWindow.Open);
}

// The caption down the graph's left side is laid out by the font it is drawn in: the face that stands in
// for Arial where Liberation Sans is missing, or a larger one, still shows every letter.
TEST_F(BankrollWindow, TheVerticalCaptionShowsEveryLetterInTheFontInUse) {
    frmBankroll& window = Open();
    QLabel* caption = window.findChild<QLabel*>("Label7");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "B\nA\nN\nK\nR\nO\nL\nL");
    QFont dejaVu("DejaVu Sans");
    dejaVu.setPointSizeF(9.75);
    dejaVu.setBold(true);
    for (const QFont& font : {ArialFont(9.75), dejaVu, ArialFont(14)}) {
        SCOPED_TRACE(font.toString().toStdString());
        caption->setFont(font);
        const QRect inside = caption->contentsRect();
        EXPECT_TRUE(
            inside.contains(caption->fontMetrics().boundingRect(inside, Qt::AlignHCenter, caption->text())));
        EXPECT_LT(caption->geometry().bottom(), window.picDownScaleUp->geometry().top());
    }
}

TEST_F(BankrollWindow, HyperDriveStartsAndStopsWithItsButtonAndTheGraphFollowsTheRun) {
    frmBankroll& window = Open();
    QPushButton* button = window.cmdHyperDriveActive;
    std::string captionWhileRunning;
    // The player presses the button again once the run is well under way.
    const testing::WhenItHolds pressAgain([&] { return Game.State.Counters.RollCount[0] > 100; },
                                          [&] {
                                              captionWhileRunning = button->text().toStdString();
                                              QTest::mouseClick(button, Qt::LeftButton);
                                          });
    // Started from the keys: Enter on the focused button presses it, as Space does.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(captionWhileRunning, "Stop Hyper-&Drive");
    EXPECT_EQ(button->text(), "Start Hyper-&Drive");
    EXPECT_FALSE(Game.State.Roll.HyperDriveOn);
    const int32_t rolls = Game.State.Counters.RollCount[0];
    EXPECT_GT(rolls, 100);
    EXPECT_TRUE(Recorder.MessageBoxes.empty());

    window.UpdateAfterRolls();
    ExpectPointsDrawn(window);
    // The average was kept by the roll while the window showed it.
    const BankrollHistory& history = Game.State.Bankroll;
    const int32_t last = history.BankrollPointCount;
    EXPECT_EQ(
        history.MovingAveragePoint[last],
        ComputeBankrollAverage(history, false, last, 120, rolls, Game.State.Bets.BetAmount[bet::Bankroll]));
    EXPECT_EQ(window.lblTotalRolls->text().toStdString(), TotalRollsText(rolls));
}

// Both Hyper-Drive buttons, the window's and the pad's, say "Stop" until the run's closing questions
// are answered (the stop reason, then the graph printing), also while the windows refresh meanwhile.
TEST_F(BankrollWindow, TheHyperDriveButtonsChangeBackOnlyAfterTheClosingQuestions) {
    frmBankroll& window = Open();
    Program.Table.findChild<QAction*>("mnuRollYourOwnNumbers")->trigger();
    auto* pad = dynamic_cast<frmRYON*>(Program.Table.Windows().Find(SavedWindow::RollPad));
    ASSERT_NE(pad, nullptr);
    Game.State.Bankroll.GraphAutoPrintOn = true;
    Game.State.AutoPlay.AutoRollsLeft = 50;
    Game.State.AutoPlay.AutoRollCount = 0;
    std::vector<std::string> shown;
    Recorder.WhileDialogUp = [&] {
        // What the refresh of the open windows does while a box waits.
        pad->UpdateAfterRolls();
        window.UpdateAfterRolls();
        shown.push_back(Recorder.MessageBoxes.back().Title + ": " +
                        window.cmdHyperDriveActive->text().toStdString() + ", " +
                        pad->cmdHyperDrive->text().toStdString());
    };
    Recorder.Answer(0);  // "Stopped by roll count on Auto-Play screen."
    Recorder.Answer(2);  // "Would you like to print the last graph now?": No
    CommandHyperDriveActive(Game);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Hyper-Drive Stopped: Stop Hyper-&Drive, Stop Hyper-&Drive",
                         "Bankroll Graph Auto-Print Active: Stop Hyper-&Drive, Stop Hyper-&Drive"}));
    EXPECT_EQ(window.cmdHyperDriveActive->text(), "Start Hyper-&Drive");
    EXPECT_EQ(pad->cmdHyperDrive->text(), "Start Hyper-&Drive");
}

// A Hyper-Drive run leaves the level line to the window instead of figuring it at every roll: after the
// run every point's level is exact, also with the window hidden so that no refresh read it meanwhile,
// and the graphs the run ended leave no levels behind.
TEST_F(BankrollWindow, AfterAHyperDriveRunTheLevelLineIsExactThoughTheRollsLeftIt) {
    frmBankroll& window = Open();
    window.hide();
    Game.State.AutoPlay.AutoRollsLeft = 1300;
    Game.State.AutoPlay.AutoRollCount = 0;
    CommandHyperDriveActive(Game);
    const BankrollHistory& history = Game.State.Bankroll;
    const int32_t rolls = Game.State.Counters.RollCount[0];
    const int32_t count = history.BankrollPointCount;
    ASSERT_EQ(rolls, 1300);
    ASSERT_EQ(count, 1300 - 2 * GraphPoints);
    for (int32_t point = 1; point <= count; ++point)
        ASSERT_EQ(history.MovingAveragePoint[static_cast<size_t>(point)],
                  ComputeBankrollAverage(history, false, point, 120, rolls - (count - point),
                                         history.BankrollPoint[static_cast<size_t>(point)]))
            << "point " << point;
    for (int32_t point = count + 1; point <= GraphPoints; ++point)
        ASSERT_EQ(history.MovingAveragePoint[static_cast<size_t>(point)], Money()) << "point " << point;
}

// The graph's full redraw goes on past a step that fails and records the failure under its own name;
// a roll's point off the area under automatic adjustment redraws the whole graph around it.
TEST_F(BankrollWindow, TheFullRedrawRecordsItsFailuresUnderItsName) {
    BankrollHistory& history = Game.State.Bankroll;
    history.GraphAdjustType = 0;
    // The amounts of the lower scale labels lie beyond the end of the range.
    history.GraphTop = Money::Min() + 1_m;
    frmBankroll& window = Open();
    EXPECT_TRUE(window.isVisible());
    const std::string& error = Game.Session.Errors.LastErrorText;
    EXPECT_TRUE(error.ends_with(" occurred, at: Reset Bankroll Graph")) << error;
    EXPECT_EQ(window.lblScale[0]->text().toStdString(), WholeNumberText(history.GraphTop.ToDouble()));

    history.GraphAdjustType = 1;
    history.GraphTop = 0_m;
    Play(window, 1);
    // The redraw fitted the graph to the point and drew it, labels and all.
    EXPECT_GE(history.GraphTop, Game.State.Bets.BetAmount[bet::Bankroll]);
    EXPECT_EQ(window.lblScale[0]->text().toStdString(), WholeNumberText(history.GraphTop.ToDouble()));
    ExpectPointsDrawn(window);
}

TEST_F(BankrollWindow, EveryBandStyleDrawsItsStrokesUnderTheLine) {
    frmBankroll& window = Open();
    Play(window, 3000);
    const BankrollHistory& history = Game.State.Bankroll;
    for (int style = 0; style < 3; ++style) {
        window.mnuGraphType[static_cast<size_t>(style)]->trigger();
        EXPECT_EQ(history.GraphStyle, style);
        EXPECT_TRUE(window.mnuGraphType[static_cast<size_t>(style)]->isChecked());
        ExpectPointsDrawn(window);
        testing::SaveScreenshot(window, "frmBankroll_style" + std::to_string(style));
    }
    window.mnuSetColor[7]->trigger();
    EXPECT_EQ(history.GraphColorScheme, 7);
    ExpectPointsDrawn(window);
    // The grid is light grey on grey.
    EXPECT_EQ(window.pictureBankrollGraph->Image().pixel(0, 50) == PaletteRgb(7) ||
                  window.pictureBankrollGraph->Image().pixel(524, 50) == PaletteRgb(7),
              true);
    testing::SaveScreenshot(window, "frmBankroll_gray");
}

TEST_F(BankrollWindow, ScaleButtonsStepTheScaleAndMoveTheTop) {
    frmBankroll& window = Open();
    window.mnuAutoAdjustType[0]->trigger();  // manual: nothing moves by itself
    BankrollHistory& history = Game.State.Bankroll;
    QTest::mouseClick(window.picLargerUp, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(history.GraphScale, 2_m);
    EXPECT_EQ(history.GraphSnapBackScale, 2_m);
    const Money top = history.GraphTop;
    QTest::mouseClick(window.picUpScaleUp, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(history.GraphTop, top + 100_m);
    window.picDownScaleUp->setFocus();
    QTest::keyClick(window.picDownScaleUp, Qt::Key_Space);
    EXPECT_EQ(history.GraphTop, top);
    QTest::mouseClick(window.picSmallerUp, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(history.GraphScale, 1_m);
    EXPECT_EQ(window.lblScale[0]->text().toStdString(), WholeNumberText(history.GraphTop.ToDouble()));
}

TEST_F(BankrollWindow, ReferenceLinesFollowTheMouseKeysAndShift) {
    frmBankroll& window = Open();
    Play(window, 400);
    window.mnuDisplayRefLines->trigger();
    EXPECT_TRUE(Game.State.Bankroll.GraphRefLinesOn);
    EXPECT_TRUE(window.HScroll1->isVisible());
    BankrollGraphSession& session = Game.Session.BankrollGraph;
    EXPECT_EQ(window.HScroll1->value(), 174);

    // The left button drags line 1, the right button line 2 (the picture has a one-pixel border).
    QTest::mousePress(window.pictureBankrollGraph, Qt::LeftButton, {}, QPoint(11, 100));
    EXPECT_EQ(session.RefLineX[0], 10);
    QTest::mouseRelease(window.pictureBankrollGraph, Qt::LeftButton, {}, QPoint(11, 100));
    QTest::mousePress(window.pictureBankrollGraph, Qt::RightButton, {}, QPoint(101, 100));
    EXPECT_EQ(session.RefLineX[1], 100);
    QTest::mouseRelease(window.pictureBankrollGraph, Qt::RightButton, {}, QPoint(101, 100));
    EXPECT_EQ(window.Picture1->text(), "11");
    EXPECT_EQ(window.Picture2->text(), "101");
    EXPECT_EQ(window.Picture3->text().toStdString().substr(0, 11), "Rolls:  90 ");

    // Shift with line 2 brings line 1 to the same point, marking the other curve.
    QTest::mousePress(window.pictureBankrollGraph, Qt::RightButton, Qt::ShiftModifier, QPoint(201, 100));
    EXPECT_EQ(session.RefLineX[0], 200);
    EXPECT_EQ(session.RefLineX[1], 200);
    EXPECT_NE(session.RefLineOnLevel[0], session.RefLineOnLevel[1]);
    EXPECT_EQ(window.Picture3->text().toStdString().substr(0, 10), "Rolls:  0 ");
    QTest::mouseRelease(window.pictureBankrollGraph, Qt::RightButton, Qt::ShiftModifier, QPoint(201, 100));
    testing::SaveScreenshot(window, "frmBankroll_reflines");

    // The arrow keys on a roll-number box step its line, stopping at column 1 and at 524.
    window.HScroll1->setValue(1);
    window.Picture1->setFocus();
    QTest::keyClick(window.Picture1, Qt::Key_Left);
    EXPECT_EQ(session.RefLineX[0], 1);
    QTest::keyClick(window.Picture1, Qt::Key_Right);
    EXPECT_EQ(session.RefLineX[0], 2);
    window.HScroll1->setValue(524);
    QTest::keyClick(window.Picture1, Qt::Key_Right);
    EXPECT_EQ(session.RefLineX[0], 524);
    // A click in the box puts the line at the same share of the graph.
    QTest::mouseClick(window.Picture1, Qt::LeftButton, {}, QPoint(0, 5));
    EXPECT_EQ(session.RefLineX[0], 0);

    window.mnuDisplayRefLines->trigger();
    EXPECT_FALSE(window.HScroll1->isVisible());
    EXPECT_FALSE(window.Picture3->isVisible());
}

// After a click on the graph the clicked line's scroll bar has the focus, and its keys step the line the
// way they point: Right, Down and Page Down to later rolls.
TEST_F(BankrollWindow, KeysOnALinesBarStepItTheWayTheyPoint) {
    frmBankroll& window = Open();
    Play(window, 400);
    window.mnuDisplayRefLines->trigger();
    BankrollGraphSession& session = Game.Session.BankrollGraph;
    struct Case {
        Qt::Key Key;
        int32_t Step;
    };
    const Case cases[] = {{Qt::Key_Right, 1}, {Qt::Key_Left, -1},     {Qt::Key_Down, 1},
                          {Qt::Key_Up, -1},   {Qt::Key_PageDown, 25}, {Qt::Key_PageUp, -25}};
    for (int line = 0; line < 2; ++line) {
        const Qt::MouseButton button = line == 0 ? Qt::LeftButton : Qt::RightButton;
        QTest::mousePress(window.pictureBankrollGraph, button, {}, QPoint(201, 100));
        QTest::mouseRelease(window.pictureBankrollGraph, button, {}, QPoint(201, 100));
        QWidget* bar = line == 0 ? window.HScroll1 : window.HScroll2;
        ASSERT_EQ(window.focusWidget(), bar) << "line " << line + 1;
        for (const Case& c : cases) {
            const int32_t before = session.RefLineX[static_cast<size_t>(line)];
            QTest::keyClick(bar, c.Key);
            EXPECT_EQ(session.RefLineX[static_cast<size_t>(line)], before + c.Step)
                << "line " << line + 1 << ", key " << QKeySequence(c.Key).toString().toStdString();
        }
    }
}

// The roll-number box covers the middle of its line's bar: the wheel turned over it moves the line as
// over the bar itself.
TEST_F(BankrollWindow, TheWheelOverALinesRollNumberBoxMovesTheLine) {
    frmBankroll& window = Open();
    Play(window, 400);
    window.mnuDisplayRefLines->trigger();
    BankrollGraphSession& session = Game.Session.BankrollGraph;
    const auto turn = [](QWidget* over, int angle) {
        const QPointF at = over->rect().center();
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    for (size_t line = 0; line < 2; ++line) {
        QWidget* bar = line == 0 ? window.HScroll1 : window.HScroll2;
        QWidget* box = line == 0 ? window.Picture1 : window.Picture2;
        for (const int angle : {-120, 120}) {
            const int32_t start = session.RefLineX[line];
            turn(bar, angle);
            const int32_t step = session.RefLineX[line] - start;
            ASSERT_NE(step, 0) << "line " << line + 1;
            turn(box, angle);
            EXPECT_EQ(session.RefLineX[line] - start, 2 * step) << "line " << line + 1 << ", angle " << angle;
        }
    }
}

// A scale button acts on its own press and release only: the Enter that chose a menu command or answered
// a question is released over the focused button and does nothing there, nor does a press given up.
TEST_F(BankrollWindow, AScaleButtonActsOnlyOnThePressItSaw) {
    frmBankroll& window = Open();
    window.mnuAutoAdjustType[0]->trigger();  // manual: nothing moves by itself
    const Money& scale = Game.State.Bankroll.GraphScale;
    ASSERT_EQ(scale, 1_m);
    GraphPictureButton* larger = window.picLargerUp;
    // The focus moves between the buttons only in the active window.
    window.activateWindow();
    ASSERT_TRUE(testing::WaitUntil([&window] { return QApplication::activeWindow() == &window; }));
    struct Case {
        const char* Name;
        std::function<void()> Act;
    };
    const Case cases[] = {
        {"Enter released", [&] { QTest::keyRelease(larger, Qt::Key_Return); }},
        {"keypad Enter released", [&] { QTest::keyRelease(larger, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Space released", [&] { QTest::keyRelease(larger, Qt::Key_Space); }},
        {"Space pressed, Enter released",
         [&] {
             QTest::keyPress(larger, Qt::Key_Space);
             QTest::keyRelease(larger, Qt::Key_Return);
         }},
        {"Space pressed, the mouse released",
         [&] {
             QTest::keyPress(larger, Qt::Key_Space);
             QTest::mouseRelease(larger, Qt::LeftButton, {}, QPoint(10, 10));
         }},
        {"Space pressed, the focus moved on, Space released",
         [&] {
             QTest::keyPress(larger, Qt::Key_Space);
             window.picSmallerUp->setFocus();
             QTest::keyRelease(window.picSmallerUp, Qt::Key_Space);
             larger->setFocus();
             QTest::keyRelease(larger, Qt::Key_Space);
         }},
    };
    for (const Case& c : cases) {
        // Each case starts with the focus coming to the button, so that no press is left from the last.
        window.picSmallerUp->setFocus();
        larger->setFocus();
        ASSERT_TRUE(larger->hasFocus()) << c.Name;
        c.Act();
        EXPECT_EQ(scale, 1_m) << c.Name;
    }
    EXPECT_FALSE(larger->IsPressed());
    QTest::keyClick(larger, Qt::Key_Return);
    EXPECT_EQ(scale, 2_m);
}

// Where the two lines meet, the line drawn last shows: the one just moved, or line 2 once the whole
// graph is drawn again.
TEST_F(BankrollWindow, TheLineDrawnLastShowsOverTheOther) {
    frmBankroll& window = Open();
    Play(window, 400);
    window.mnuDisplayRefLines->trigger();
    const GraphColorSet& colors = GraphColors(Game.State.Bankroll.GraphColorScheme);
    ASSERT_NE(colors.RefLine1, colors.RefLine2);
    const auto topOfColumn100 = [&] {
        return window.pictureBankrollGraph->grab().toImage().pixel(1 + 100, 1);
    };
    QTest::mousePress(window.pictureBankrollGraph, Qt::RightButton, {}, QPoint(101, 100));
    QTest::mouseRelease(window.pictureBankrollGraph, Qt::RightButton, {}, QPoint(101, 100));
    QTest::mousePress(window.pictureBankrollGraph, Qt::LeftButton, {}, QPoint(101, 100));
    QTest::mouseRelease(window.pictureBankrollGraph, Qt::LeftButton, {}, QPoint(101, 100));
    EXPECT_EQ(topOfColumn100(), PaletteRgb(colors.RefLine1));
    QTest::mousePress(window.pictureBankrollGraph, Qt::RightButton, {}, QPoint(101, 100));
    QTest::mouseRelease(window.pictureBankrollGraph, Qt::RightButton, {}, QPoint(101, 100));
    EXPECT_EQ(topOfColumn100(), PaletteRgb(colors.RefLine2));
    QTest::mousePress(window.pictureBankrollGraph, Qt::LeftButton, {}, QPoint(101, 100));
    QTest::mouseRelease(window.pictureBankrollGraph, Qt::LeftButton, {}, QPoint(101, 100));
    EXPECT_EQ(topOfColumn100(), PaletteRgb(colors.RefLine1));
    window.ResetBankrollGraph(false);
    EXPECT_EQ(topOfColumn100(), PaletteRgb(colors.RefLine2));
}

TEST_F(BankrollWindow, TheMovingAverageLengthIsBroughtIntoRange) {
    frmBankroll& window = Open();
    struct Case {
        const char* Typed;
        int32_t Stored;
        const char* Caption;
    };
    for (const Case& c : {Case{"600", 525, "525 roll moving average"}, Case{"-5", 0, "All rolls average"},
                          Case{"12.5", 12, "12 roll moving average"}}) {
        Recorder.Answer(0, false, c.Typed);
        window.mnuSetAverage->trigger();
        EXPECT_EQ(Game.State.Bankroll.GraphAverageRolls, c.Stored);
        EXPECT_EQ(window.lblMovingAverage->text().toStdString(), c.Caption);
    }
    EXPECT_EQ(Recorder.MessageBoxes.back().Title, "Set Bankroll Moving Average");
    EXPECT_EQ(Recorder.MessageBoxes.back().Flags, 137);
    Recorder.Answer(3);  // Cancel
    window.mnuSetAverage->trigger();
    EXPECT_EQ(Game.State.Bankroll.GraphAverageRolls, 12);
}

TEST_F(BankrollWindow, SettingsComeBackWhenTheWindowOpens) {
    Game.State.Roll.HyperDriveThrottle = 12;  // damaged
    Game.State.Bankroll.GraphAutoPrintOn = true;
    Game.State.Settings.NoticeFlags = 16 + 5;
    frmBankroll& window = Open();
    EXPECT_EQ(Game.State.Roll.HyperDriveThrottle, 0);
    EXPECT_TRUE(window.lblAutoPrint->isVisible());
    EXPECT_TRUE(window.mnuAutoPrint->isChecked());
    EXPECT_TRUE(window.mnuShowLoggedMessages->isChecked());
    window.mnuShowLoggedMessages->trigger();
    EXPECT_EQ(Game.State.Settings.NoticeFlags, 5);
    window.hscrThrottle->setValue(3);
    EXPECT_EQ(Game.State.Roll.HyperDriveThrottle, 3);
}

// The speed bar runs from "slow" at the left to "fast" at the right: each arrow, the track on each side
// of the handle and the arrow keys move the handle, and the speed, the way they point.
TEST_F(BankrollWindow, TheSpeedBarGoesTheWayItsArrowsPoint) {
    Game.State.Roll.HyperDriveThrottle = 5;
    frmBankroll& window = Open();
    QScrollBar* bar = window.hscrThrottle;
    ASSERT_EQ(bar->value(), 5);
    const int middle = bar->height() / 2;
    const auto click = [bar](int x) { QTest::mouseClick(bar, Qt::LeftButton, {}, {x, bar->height() / 2}); };
    struct Case {
        const char* Name;
        std::function<void()> Act;
        int32_t Throttle;
    };
    const Case cases[] = {
        {"the arrow beside fast", [&] { click(bar->width() - 3); }, 4},
        {"the arrow beside slow", [&] { click(2); }, 5},
        {"the track towards fast", [&] { click(bar->width() - 22); }, 3},
        {"the track towards slow", [&] { click(21); }, 5},
        {"the right arrow key", [&] { QTest::keyClick(bar, Qt::Key_Right); }, 4},
        {"the left arrow key", [&] { QTest::keyClick(bar, Qt::Key_Left); }, 5},
    };
    for (const Case& c : cases) {
        c.Act();
        EXPECT_EQ(Game.State.Roll.HyperDriveThrottle, c.Throttle) << c.Name;
    }

    // The handle, in the middle at 5, stands out from the track beside it.
    const QImage image = bar->grab().toImage();
    const int handle = qGray(image.pixel(bar->width() / 2, middle));
    const int track = qGray(image.pixel(21, middle));
    EXPECT_GE(std::abs(handle - track), 48) << "handle " << handle << ", track " << track;
    testing::SaveScreenshot(window, "bankroll_speed_bar");
}

// Shown modal from the Auto-Bet editor (F4, Statistics, Bankroll), the Bankroll window opens the windows
// of its Statistics menu so that they take the player's input over it: a click on the Summary window's
// Help gets there.
TEST_F(BankrollWindow, WindowsItOpensWhileModalTakeInput) {
    std::optional<bool> helpOpened;
    std::optional<testing::WhenItHolds> summaryShown;
    const auto clickSummaryHelp = [&] {
        QWidget* summary = Program.Table.Windows().Find(SavedWindow::Summary);
        auto* bar = summary->findChild<QMenuBar*>("menuBar");
        QAction* help = summary->findChild<QAction*>("mnuHelp");
        const size_t topics = Recorder.HelpTopics.size();
        // Through the window system, which keeps input from a window that a modal one blocks.
        QTest::mouseClick(summary->windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(summary, bar->actionGeometry(help).center()));
        helpOpened = Recorder.HelpTopics.size() > topics;
        summary->close();
    };
    testing::WhenModalOpens<frmAutoBet>([&](frmAutoBet& editor) {
        testing::WhenModalOpens<frmBankroll>([&](frmBankroll& bankroll) {
            summaryShown.emplace(
                [&] {
                    QWidget* summary = Program.Table.Windows().Find(SavedWindow::Summary);
                    return summary != nullptr && summary->isVisible();
                },
                clickSummaryHelp);
            bankroll.mnuStatistics->findChild<QAction*>("mnuSummary")->trigger();
            EXPECT_TRUE(testing::WaitUntil([&] { return helpOpened.has_value(); }));
            bankroll.close();
        });
        editor.mnuStatistics->findChild<QAction*>("mnuBankroll")->trigger();
        editor.close();
    });
    Program.Table.findChild<QAction*>("mnuAutoBet")->trigger();
    ASSERT_TRUE(helpOpened.has_value());
    EXPECT_TRUE(*helpOpened);
}

TEST_F(BankrollWindow, PrintNowAddsTheGraphToThePageAndOffersToFinishIt) {
    frmBankroll& window = Open();
    Play(window, 50);
    Recorder.Answer(2);  // keep the page open
    window.mnuPrintNow->trigger();
    ASSERT_EQ(Recorder.Documents.size(), 1u);
    EXPECT_TRUE(Recorder.DocumentOpen);
    EXPECT_EQ(
        Recorder.MessageBoxes.back().Text,
        "3 graphs will fit on a page.\rSo far you've sent 1 to the current page.\r\rWould you like to finish "
        "printing now?");
    Recorder.Answer(1);  // finish it
    window.mnuPrintNow->trigger();
    EXPECT_FALSE(Recorder.DocumentOpen);
    EXPECT_EQ(Recorder.Documents.size(), 1u);

    // Auto-print: a Hyper-Drive run that fills a graph prints it, and its end offers the page.
    window.mnuAutoPrint->trigger();
    EXPECT_TRUE(window.lblAutoPrint->isVisible());
    Recorder.Answer(0);  // the run's stop at its roll count
    Recorder.Answer(2);  // the last graph: no
    Recorder.Answer(2);  // finish the page: no
    Play(window, 600);
    EXPECT_EQ(Recorder.Documents.size(), 2u);
    EXPECT_EQ(Recorder.MessageBoxes[Recorder.MessageBoxes.size() - 2].Title,
              "Bankroll Graph Auto-Print Active");
}

// Amounts at the end of Money's range, which a game file holds but no play reaches, overflow the
// averages and the graph's figures: the window records the trapped error and stays open, as the
// other statistics windows do, instead of ending the program.
TEST_F(BankrollWindow, AmountsBeyondTheFiguresAreTrappedAndTheWindowStays) {
    GameState& state = Game.State;
    BankrollHistory& history = state.Bankroll;
    state.Counters.RollCount[0] = 10;
    history.BankrollPointCount = 10;
    history.BankrollPoint.fill(Money::Max());
    history.BankrollPoint[0] = 1_m;
    history.HighBankroll = history.LowBankroll = Money::Max();
    history.BankrollSum = Money::Max().Units();
    history.GraphAverageOn = true;
    history.GraphTop = Money::Max() - 1_m;

    frmBankroll& window = Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(Game.Session.Errors.LastErrorText.find("Overflow, Error #6"), std::string::npos)
        << Game.Session.Errors.LastErrorText;
    EXPECT_NE(Game.Session.Errors.LastErrorText.find("occurred, at: Form Bankroll"), std::string::npos);

    // The window's own commands and refreshes trap the same way: the all-rolls average, moving the
    // graph up, the refresh after rolls and after a game is opened.
    Game.Session.Errors.LastErrorText.clear();
    history.GraphAverageRolls = 0;
    window.findChild<QAction*>("mnuDisplayAverage")->trigger();
    window.findChild<QAction*>("mnuDisplayAverage")->trigger();
    QTest::mouseClick(window.picUpScaleUp, Qt::LeftButton, {}, QPoint(10, 10));
    window.UpdateAfterRolls();
    window.ReapplySettings();
    EXPECT_NE(Game.Session.Errors.LastErrorText.find("occurred, at: Form Bankroll"), std::string::npos);
    EXPECT_TRUE(window.isVisible());
}

// Tab reaches the speed bar and the two reference lines' bars, and their arrow keys then move them; a
// bar with the focus shows it on its thumb.
TEST_F(BankrollWindow, TabReachesTheSpeedBarAndTheLinesBarsWhoseKeysMoveThem) {
    Game.State.Roll.HyperDriveThrottle = 5;
    frmBankroll& window = Open();
    window.mnuDisplayRefLines->trigger();
    QApplication::setActiveWindow(&window);
    window.cmdHyperDriveActive->setFocus();
    BankrollGraphSession& session = Game.Session.BankrollGraph;
    struct Case {
        QScrollBar* Bar;
        std::function<int32_t()> Value;
    };
    const Case cases[] = {{window.hscrThrottle, [&] { return Game.State.Roll.HyperDriveThrottle; }},
                          {window.HScroll1, [&] { return session.RefLineX[0]; }},
                          {window.HScroll2, [&] { return session.RefLineX[1]; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bar->objectName().toStdString());
        for (int press = 0; press < 20 && QApplication::focusWidget() != c.Bar; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), c.Bar);
        const QImage unfocused = [&] {
            c.Bar->clearFocus();
            return c.Bar->grab().toImage();
        }();
        c.Bar->setFocus(Qt::TabFocusReason);
        EXPECT_NE(c.Bar->grab().toImage(), unfocused);
        const int32_t before = c.Value();
        QTest::keyClick(c.Bar, Qt::Key_Left);
        EXPECT_NE(c.Value(), before);
        QTest::keyClick(c.Bar, Qt::Key_Right);
        EXPECT_EQ(c.Value(), before);
    }
}

TEST_F(BankrollWindow, StaysInItsNormalStateWhenAskedToMinimiseOrMaximise) {
    EXPECT_EQ(testing::LeavesItsNormalState(Open()), "");
}

}  // namespace
}  // namespace rv
