#include "stats/ui/frmRollTotals.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <span>

#include "commands/open_game.h"
#include "commands/roll_dice.h"
#include "commands/save_game.h"
#include "common/color.h"
#include "dice/seed_rng.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

QRgb Pixel(int32_t paletteIndex) {
    const Rgb rgb = PaletteColor(paletteIndex);
    return qRgb(rgb.Red, rgb.Green, rgb.Blue);
}

int CheckedIndex(std::span<QAction* const> entries) {
    int checked = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->isChecked()) {
            EXPECT_EQ(checked, -1) << "two entries checked";
            checked = static_cast<int>(i);
        }
    }
    return checked;
}

struct RollTotalsWindow : ::testing::Test {
    testing::RecordedProgram Program;
    GameState& State = Program.State;

    // A session of seeded rolls in Hyper-Drive.
    void PlayRolls(int rolls) {
        State.Settings.NoticeFlags = 0;
        State.Settings.RngChoice = RngKind::Rng4Ran2;
        SeedGenerator(State.Dice, State.Settings, 31);
        RollOn(rolls);
    }
    void RollOn(int rolls) {
        const int32_t before = State.Counters.RollCount[0];
        State.AutoPlay.AutoRollsLeft = rolls;
        State.AutoPlay.AutoRollCount = 0;
        CommandHyperDriveActive(Program.Game);
        ASSERT_EQ(State.Counters.RollCount[0], before + rolls);
    }
    frmRollTotals& Open() {
        auto* window = qobject_cast<frmRollTotals*>(Program.Table.Windows().Show(SavedWindow::RollTotals));
        EXPECT_NE(window, nullptr);
        QCoreApplication::processEvents();
        return *window;
    }
    // The chart as the player sees it, in chart pixels when nothing is scrolled.
    static QImage Chart(frmRollTotals& window) { return window.picChart->grab().toImage(); }
};

// Every row set under every background and graph colour: the settings are kept in the game, the
// check marks follow, and the chart shows the row set's bars in the row colours on the chosen ground.
TEST_F(RollTotalsWindow, EveryDisplayModeAndColourScheme) {
    PlayRolls(300);
    frmRollTotals& window = Open();
    EXPECT_EQ(window.windowTitle(), "Roll Totals");
    EXPECT_EQ(window.lblTotalRolls->text(), "300");
    EXPECT_TRUE(State.Windows.RollTotalsWindow.Open);
    const int rowCounts[] = {11, 21, 36, 12};
    const char* modeNames[] = {"numbers", "distinguishable", "unique", "faces"};
    for (int32_t display = 0; display < RollTotalsDisplayCount; ++display) {
        window.mnuDisplayTotals[static_cast<size_t>(display)]->trigger();
        for (int32_t back = 0; back < 4; ++back) {
            window.mnuBackgroundColor[static_cast<size_t>(back)]->trigger();
            const int32_t graph = (display * 4 + back) % RollTotalsGraphColorCount;
            window.mnuGraphColor[static_cast<size_t>(graph)]->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(State.WindowSettings.RollTotalsDisplay, display);
            EXPECT_EQ(State.WindowSettings.RollTotalsBackColor, RollTotalsBackColors[back]);
            EXPECT_EQ(State.WindowSettings.RollTotalsGraphColor, graph);
            EXPECT_EQ(CheckedIndex(window.mnuDisplayTotals), display);
            EXPECT_EQ(CheckedIndex(window.mnuBackgroundColor), back);
            EXPECT_EQ(CheckedIndex(window.mnuGraphColor), graph);

            const RollTotalsFigures& figures = window.Figures();
            ASSERT_EQ(figures.RowCount, rowCounts[display]);
            const RollTotalsGeometry& shape = RollTotalsRowsOf(display).Geometry;
            const QImage chart = Chart(window);
            const int32_t backColor = RollTotalsBackColors[back];
            for (int32_t k = 1; k <= figures.RowCount; ++k) {
                const RollTotalsRowFigures& row = figures.Rows[static_cast<size_t>(k - 1)];
                const int y = shape.RowTop + shape.Pitch * k;
                if (y + 2 * shape.BarThickness + 1 >= chart.height())
                    break;  // rows below the window's edge
                EXPECT_EQ(row.Color, RollTotalsRowColor(row.Code, graph, backColor));
                // The probable bar, the actual bar, and the ground at the panel's right end.
                EXPECT_EQ(chart.pixel(80, y + 1), Pixel(figures.ProbableColor)) << modeNames[display] << k;
                if (row.ActualPercent > 1) {
                    EXPECT_EQ(chart.pixel(80, y + shape.BarThickness + 2), Pixel(row.Color))
                        << modeNames[display] << k;
                }
                EXPECT_EQ(chart.pixel(300, y + 1), Pixel(backColor)) << modeNames[display] << k;
            }
            testing::SaveScreenshot(window, std::string("roll_totals_") + modeNames[display] + "_back" +
                                                std::to_string(back) + "_graph" + std::to_string(graph));
        }
    }
    for (int32_t graph = 0; graph < RollTotalsGraphColorCount; ++graph) {
        window.mnuGraphColor[static_cast<size_t>(graph)]->trigger();
        EXPECT_EQ(State.WindowSettings.RollTotalsGraphColor, graph);
        EXPECT_EQ(CheckedIndex(window.mnuGraphColor), graph);
    }
    EXPECT_EQ(window.mnuDisplayTotals[1]->text(), "21 Distinguishable Combos");
    EXPECT_EQ(window.mnuBGC->title(), "&Background Color");
    EXPECT_EQ(window.mnuGraphColor[9]->text(), "&Multi-Color");

    // The figures follow the rolls through the refresh.
    RollOn(1);
    EXPECT_TRUE(testing::WaitUntil([&] { return window.lblTotalRolls->text() == "301"; }));
}

// Notes the number of rolls the chart showed when it was last painted over the given point.
class ChartPaints : public QObject {
public:
    ChartPaints(frmRollTotals& window, QPoint point) : m_window(window), m_point(point) {
        window.picChart->installEventFilter(this);
    }
    int32_t PaintedRolls = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().contains(m_point))
            PaintedRolls = m_window.Figures().TotalRolls;
        return false;
    }

private:
    frmRollTotals& m_window;
    QPoint m_point;
};

// Rolls repaint the bars of the chart, not only the count of rolls beside them.
TEST_F(RollTotalsWindow, RollsRepaintTheChart) {
    frmRollTotals& window = Open();
    const RollTotalsGeometry& shape = RollTotalsRowsOf(0).Geometry;
    ChartPaints paints(window, QPoint(80, shape.RowTop + shape.Pitch + 1));
    PlayRolls(30);
    EXPECT_TRUE(testing::WaitUntil([&] { return paints.PaintedRolls == 30; }));
}

TEST_F(RollTotalsWindow, TheProbabilityChoiceIsOfferedWithTheMatrixOnly) {
    frmRollTotals& window = Open();
    EXPECT_TRUE(window.optShowProb[0]->isHidden());
    EXPECT_EQ(window.Figures().Rows[5].ProbPercent, 16.67f);

    State.Dice.UseProbabilityMatrix = true;
    State.Dice.DiceProbability.Value(1, 6) = 50000;  // a skewed 7
    State.WindowSettings.RollTotalsVsSkewedOn = true;
    Program.Game.Ports.Table.RefreshAllWindows();
    EXPECT_FALSE(window.optShowProb[1]->isHidden());
    EXPECT_TRUE(window.optShowProb[1]->isChecked());
    EXPECT_EQ(window.Figures().Rows[5].ProbPercent, 50.0f);
    EXPECT_EQ(window.Figures().ScaleMax, 50_m);
    testing::SaveScreenshot(window, "roll_totals_skewed");

    window.optShowProb[0]->click();
    EXPECT_FALSE(State.WindowSettings.RollTotalsVsSkewedOn);
    EXPECT_EQ(window.Figures().Rows[5].ProbPercent, 16.67f);
    EXPECT_EQ(window.optShowProb[0]->text(), "  Show % vs. true probability");
}

// The captions beside the chart, in their fonts: the window's bold Arial 9, the heading larger, and
// the legend's two keys small and plain.
TEST_F(RollTotalsWindow, TheCaptionsBesideTheChartAndTheirFonts) {
    frmRollTotals& window = Open();
    struct Expected {
        QLabel* Label;
        const char* Caption;
        double Points;
        bool Bold;
    };
    const Expected cases[] = {
        {window.Label3, "Prob %", 9, true},     {window.Label4, "Actual %", 9, true},
        {window.Label1, "# of rolls", 9, true}, {window.Label2, "# of rolls since last appeared", 9, true},
        {window.Label5, "PERCENT", 12, true},   {window.Label6, "Probable", 8.25, false},
        {window.Label7, "Actual", 8.25, false}, {window.Label8, "Total rolls", 9, true},
        {window.lblTotalRolls, "0", 9, true}};
    for (const Expected& expected : cases) {
        EXPECT_EQ(expected.Label->text(), expected.Caption);
        EXPECT_EQ(expected.Label->font().family(), "Arial") << expected.Caption;
        EXPECT_DOUBLE_EQ(expected.Label->font().pointSizeF(), expected.Points) << expected.Caption;
        EXPECT_EQ(expected.Label->font().bold(), expected.Bold) << expected.Caption;
    }
}

// Stored values out of range: the display and colours fall back to their defaults, a scroll place
// beyond its bar leaves the bar at 0.
TEST_F(RollTotalsWindow, StoredValuesOutOfRange) {
    State.WindowSettings.RollTotalsDisplay = 9;
    State.WindowSettings.RollTotalsBackColor = 4;
    State.WindowSettings.RollTotalsGraphColor = -3;
    State.WindowSettings.RollTotalsScrollX = 600;
    State.WindowSettings.RollTotalsScrollY = 100;
    frmRollTotals& window = Open();
    EXPECT_EQ(CheckedIndex(window.mnuDisplayTotals), 0);
    EXPECT_EQ(CheckedIndex(window.mnuBackgroundColor), -1);
    EXPECT_EQ(CheckedIndex(window.mnuGraphColor), 0);
    EXPECT_EQ(window.Figures().RowCount, 11);
    EXPECT_EQ(window.hscr->value(), 0);
    EXPECT_EQ(window.vscr->value(), 100);
    EXPECT_FALSE(window.vscr->isHidden());
}

// A background the menu does not offer checks none of its entries; the chart's ground is that
// colour of the palette, or light cyan for a number that names none.
TEST_F(RollTotalsWindow, ABackgroundTheMenuDoesNotOfferChecksNoEntry) {
    for (const auto& [stored, ground] : {std::pair{4, 4}, std::pair{13, 13}, std::pair{99, 11}}) {
        SCOPED_TRACE(stored);
        State.WindowSettings.RollTotalsBackColor = stored;
        frmRollTotals& window = Open();
        window.ReapplySettings();
        QCoreApplication::processEvents();
        EXPECT_EQ(CheckedIndex(window.mnuBackgroundColor), -1);
        const RollTotalsGeometry& shape = RollTotalsRowsOf(0).Geometry;
        EXPECT_EQ(Chart(window).pixel(300, shape.RowTop + shape.Pitch + 1), Pixel(ground));
        EXPECT_EQ(State.WindowSettings.RollTotalsBackColor, stored);
    }
}

TEST_F(RollTotalsWindow, ScrollBarsWhenSmallerThanTheChart) {
    frmRollTotals& window = Open();
    EXPECT_TRUE(window.hscr->isHidden());
    EXPECT_TRUE(window.vscr->isHidden());
    const QSize designed = window.size();

    window.resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.hscr->isHidden());
    EXPECT_FALSE(window.vscr->isHidden());
    window.hscr->setValue(100);
    EXPECT_EQ(State.WindowSettings.RollTotalsScrollX, 100);
    EXPECT_EQ(window.Label3->x(), 326 - 100);
    testing::SaveScreenshot(window, "roll_totals_scrolled");

    // Full size again: the scrolled bar stays, the other goes; back at 0 it goes at the next resize.
    window.resize(designed);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.hscr->isHidden());
    EXPECT_TRUE(window.vscr->isHidden());
    window.hscr->setValue(0);
    window.resize(designed.width() + 1, designed.height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.hscr->isHidden());

    // The 36 combinations need the vertical bar; changing the row set keeps the scroll places.
    window.vscr->setValue(40);
    window.mnuDisplayTotals[2]->trigger();
    EXPECT_FALSE(window.vscr->isHidden());
    EXPECT_EQ(window.vscr->value(), 40);
    EXPECT_EQ(window.Label1->y(), 565 - 40);
}

// Tab reaches the chart, and its keys scroll it: in the 36 combinations End brings the last rows and
// "Total rolls" into the window, Home takes it back to the top, and the arrows and page keys step.
TEST_F(RollTotalsWindow, TheKeysScrollTheChartToItsEnds) {
    frmRollTotals& window = Open();
    window.mnuDisplayTotals[2]->trigger();
    QApplication::setActiveWindow(&window);
    for (int press = 0; press < 10 && QApplication::focusWidget() != window.picChart; ++press)
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window,
                        Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.picChart);
    ASSERT_FALSE(window.vscr->isHidden());
    QWidget* chart = window.picChart;
    const int bottom = window.hscr->isHidden() ? chart->height() : window.hscr->y();
    EXPECT_GT(window.Label8->geometry().bottom(), bottom);  // "Total rolls" starts out of view

    QTest::keyClick(chart, Qt::Key_End);
    EXPECT_EQ(window.vscr->value(), window.vscr->maximum());
    EXPECT_LE(window.Label8->geometry().bottom(), bottom);
    EXPECT_EQ(State.WindowSettings.RollTotalsScrollY, window.vscr->maximum());
    testing::SaveScreenshot(window, "roll_totals_36_combos_end");
    QTest::keyClick(chart, Qt::Key_Up);
    EXPECT_EQ(window.vscr->value(), window.vscr->maximum() - 20);
    QTest::keyClick(chart, Qt::Key_PageUp);
    EXPECT_LT(window.vscr->value(), window.vscr->maximum() - 20);
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_EQ(window.vscr->value(), 0);
    QTest::keyClick(chart, Qt::Key_PageDown);
    EXPECT_GT(window.vscr->value(), 20);
    QTest::keyClick(chart, Qt::Key_Down);
    EXPECT_EQ(window.Label1->y(), 565 - window.vscr->value());
}

TEST_F(RollTotalsWindow, PrintsTheChartAsShown) {
    PlayRolls(40);
    State.WindowSettings.RollTotalsDisplay = 3;
    frmRollTotals& window = Open();
    testing::RecordingPorts& recorder = Program.Recorder;
    recorder.Answer(2);  // not ready: nothing is printed
    window.mnuPrint->trigger();
    EXPECT_TRUE(recorder.Documents.empty());

    recorder.Answer(1);
    window.mnuPrint->trigger();
    ASSERT_EQ(recorder.Documents, std::vector<std::string>{"Rolvenna Roll Totals"});
    std::vector<std::string> texts;
    for (const auto& printed : recorder.Printed)
        texts.push_back(printed.Text);
    for (const char* expected : {"Rolvenna Roll Totals", "Game file:  untitled", "D", "I", "E", "1", "2",
                                 "Probable %", "# of times", "since last", "PERCENT", "Total rolls", "40"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "(skewed)"), texts.end());
    // Two bars a row and the two legend boxes.
    EXPECT_EQ(recorder.Boxes.size(), 2u * 12 + 2);
    EXPECT_EQ(recorder.Pages, 1);
}

// With nothing rolled and a matrix that gives every row 0 there is no scale: no bars, labels of 0.
TEST_F(RollTotalsWindow, AScaleOfZeroDrawsNoBars) {
    for (int32_t& value : State.Dice.DiceProbability.Values)
        value = 0;
    State.Dice.UseProbabilityMatrix = true;
    State.WindowSettings.RollTotalsVsSkewedOn = true;
    frmRollTotals& window = Open();
    EXPECT_EQ(window.Figures().ScaleMax, 0_m);
    const QImage chart = Chart(window);
    const RollTotalsGeometry& shape = RollTotalsRowsOf(0).Geometry;
    for (int32_t k = 1; k <= 11; ++k) {
        for (int x : {79, 150, 301})
            EXPECT_EQ(chart.pixel(x, shape.RowTop + shape.Pitch * k + 1), Pixel(11)) << k;
    }
    Program.Recorder.Answer(1);
    window.mnuPrint->trigger();
    EXPECT_EQ(Program.Recorder.Boxes.size(), 2u);  // the legend alone
}

// The default game saved with the window open opens it again at start-up, with its settings.
TEST_F(RollTotalsWindow, ASavedGameReopensTheWindow) {
    const testing::TempFolder folder("roll-totals-reopen");
    Program.Game.Paths.DataFolder = folder.Path();
    frmRollTotals& window = Open();
    window.mnuDisplayTotals[1]->trigger();
    const std::string path = (folder.Path() / "default.crp").string();
    ASSERT_TRUE(SaveGame(Program.Game, path));
    window.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Program.Table.Windows().Find(SavedWindow::RollTotals), nullptr);
    EXPECT_FALSE(State.Windows.RollTotalsWindow.Open);

    ASSERT_EQ(OpenGame(Program.Game, path, OpenGameCaller::Startup), FileStatus::Read);
    QCoreApplication::processEvents();
    auto* reopened = qobject_cast<frmRollTotals*>(Program.Table.Windows().Find(SavedWindow::RollTotals));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(CheckedIndex(reopened->mnuDisplayTotals), 1);
    EXPECT_EQ(reopened->Figures().RowCount, 21);
}

}  // namespace
}  // namespace rv
