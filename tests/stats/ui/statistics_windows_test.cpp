#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "commands/roll_dice.h"
#include "platform/qt/program.h"
#include "platform/qt/qt_printer.h"
#include "stats/played_session.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/frmBetTrends.h"
#include "stats/ui/frmSummary.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_text.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// The program as main builds it, after a short hand played at its table. Printouts become PDFs.
struct StatisticsWindowsTest : ::testing::Test {
    testing::PdfPrintingProgram Assembled{"statistics-windows"};
    testing::RecordingPorts& Recorder = Assembled.Program.Recorder;
    QtPrinter& Printer = Assembled.Printer;
    Program& App = Assembled.Program.App;
    GameState& State = App.Game.State;

    void SetUp() override {
        App.Table.show();
        testing::PlayShortHand(App.Game);
    }
    // Opens the window as the player does, from the table's Statistics menu.
    template <typename Window>
    Window& Open(const char* entry, SavedWindow window) {
        QAction* action = App.Table.findChild<QAction*>(entry);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        auto* opened = qobject_cast<Window*>(App.Table.Windows().Find(window));
        EXPECT_NE(opened, nullptr);
        return *opened;
    }
    static QString Text(QWidget& window, const char* label) {
        auto* found = window.findChild<QLabel*>(label);
        return found == nullptr ? QString("<no %1>").arg(label) : found->text();
    }
    static QColor Colour(QWidget& window, const char* label) {
        return window.findChild<QLabel*>(label)->palette().color(QPalette::WindowText);
    }
    // Prints through the window's Print menu, answering Yes, and reads the PDF's text back.
    std::string PrintedText(QWidget& window, const std::string& name) {
        Recorder.Answer(1);
        window.findChild<QAction*>("mnuPrint")->trigger();
        const std::string pdf = Printer.DocumentDestination();
        return testing::PdfText(pdf, (name + ".pdf"));
    }
    // A statistics window has no minimise box of its own: it goes down only with the table, and
    // stays down when the table comes back while another window is in use.
    void MinimiseWithTheTable(QWidget& window) {
        QApplication::setActiveWindow(&App.Table);
        App.Table.showMinimized();
        window.showMinimized();
        App.Table.showNormal();
        QApplication::processEvents();
    }
    void Roll(int die1, int die2) {
        State.Dice.Die1 = die1;
        State.Dice.Die2 = die2;
        State.Roll.ManualRollPending = true;
        QTest::mouseClick(App.Table.picLayout, Qt::RightButton, Qt::NoModifier, QPoint(300, 20));
    }
};

TEST_F(StatisticsWindowsTest, SummaryShowsTheHandFollowsTheRollsAndPrintsIt) {
    frmSummary& window = Open<frmSummary>("mnuSummary", SavedWindow::Summary);
    EXPECT_TRUE(State.Windows.SummaryWindow.Open);
    EXPECT_EQ(window.windowTitle(), "Summary");
    const std::pair<const char*, const char*> expected[] = {
        {"lblTotalRolls", "5"},       {"lblRollsPerHour", "120"},    {"lblHours", ".0417"},
        {"lblNumBetsDecided", "3"},   {"lblNumBetsNet", "1"},        {"lblNumBetsNetPercentage", "33.33%"},
        {"lblNetNum", "Net win:"},    {"lblAmountBetsMade", "30"},   {"lblAmountBetsNet", "10"},
        {"lblNetAmount", "Net win:"}, {"lblBankrollCurrent", "500"}, {"lblHandTotal", "1"},
        {"lblTotalDontPasses", "1"}};
    for (const auto& [label, text] : expected)
        EXPECT_EQ(Text(window, label), text) << label;
    EXPECT_EQ(Colour(window, "lblAmountBetsNet"), QColor(0, 0, 255));
    testing::SaveScreenshot(window, "summary");

    // A roll while the window is open: the refresh shows it.
    Roll(2, 3);
    EXPECT_TRUE(testing::WaitUntil([&] { return Text(window, "lblTotalRolls") == "6"; }));

    const std::string text = PrintedText(window, "summary");
    for (const char* printed : {"Rolvenna Summary", "Game file:", "untitled", "Total rolls:", "Bankroll:",
                                "Total $ amount of:", "Hands:", "# that Missed (Seven-out):", "33.33%"})
        EXPECT_NE(text.find(printed), std::string::npos) << printed << "\n" << text;

    window.findChild<QAction*>("mnuHelp")->trigger();
    EXPECT_EQ(Recorder.HelpTopics.back(), 305);
    window.close();
    QApplication::processEvents();
    EXPECT_FALSE(State.Windows.SummaryWindow.Open);
}

// A comp value wider than its label in the font in use moves the label and its caption to the left:
// every character shows, as on the printout, and the caption stays clear of it.
TEST_F(StatisticsWindowsTest, SummaryShowsAWideCompValueWhole) {
    State.Settings.CompsBasis = CompsBasis::TotalCompAction;
    State.Settings.CompRate = 1_m;
    for (auto& row : State.Stats.BetDecidedStat[static_cast<size_t>(WagerKind::Actual)])
        row[AmountTotal] = Money();
    State.Stats.BetDecidedStat[static_cast<size_t>(WagerKind::Actual)][bet::Field][AmountTotal] = 209037974_m;
    frmSummary& window = Open<frmSummary>("mnuSummary", SavedWindow::Summary);
    QLabel* value = window.findChild<QLabel*>("lblCompValue");
    ASSERT_EQ(value->text(), "$2,090,379.74");
    EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->contentsRect().width());
    QLabel* caption = nullptr;
    for (QLabel* label : window.findChildren<QLabel*>())
        caption = label->text() == "Total comp value:" ? label : caption;
    ASSERT_NE(caption, nullptr);
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width());
    EXPECT_LT(caption->geometry().right(), value->geometry().left());
    testing::SaveScreenshot(window, "summary-wide-comp");
}

TEST_F(StatisticsWindowsTest, BetResultsKeepsItsChoiceForTheRunAndPrintsIt) {
    frmBetResults* window = &Open<frmBetResults>("mnuBetStats", SavedWindow::BetResults);
    EXPECT_TRUE(State.Windows.BetResultsWindow.Open);
    // The first opening: nothing chosen, the actual wagers.
    EXPECT_EQ(Text(*window, "lblNumBets"), "0");
    EXPECT_TRUE(window->optDataType[0]->isChecked());
    EXPECT_EQ(window->lstBets->count(), 83);

    window->lstBets->item(bet::PassLine - 1)->setSelected(true);
    EXPECT_EQ(Text(*window, "lblNumBets"), "1");
    EXPECT_EQ(Text(*window, "lblNumRolls"), "5");
    EXPECT_EQ(Text(*window, "lblWagers1"), "3");
    EXPECT_EQ(Text(*window, "lblWins2"), "20");
    EXPECT_EQ(Text(*window, "lblNet2"), "10");
    EXPECT_EQ(Text(*window, "lblNetPct2"), "33.33 %");
    EXPECT_EQ(Text(*window, "lblWagers11"), "---");
    EXPECT_EQ(Colour(*window, "lblNetPct11"), QColor(255, 0, 0));  // a negative expected value
    testing::SaveScreenshot(*window, "bet_results");

    const std::string text = PrintedText(*window, "bet_results");
    for (const char* printed : {"Rolvenna Bet Results", "Results of actual decided wagers for this bet:",
                                "Pass Line", "Total rolls:", "Expctd value $", "33.33 %"})
        EXPECT_NE(text.find(printed), std::string::npos) << printed << "\n" << text;

    window->optDataType[1]->click();
    EXPECT_EQ(Text(*window, "lblWagers1"), "3");  // the phantom Pass Line dollar had the same three decisions
    // Enter on the focused button presses it, as Space does.
    window->cmdSelectAll->setFocus();
    QTest::keyClick(window->cmdSelectAll, Qt::Key_Return);
    EXPECT_EQ(Text(*window, "lblNumBets"), "83");
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(State.Windows.BetResultsWindow.Open);

    // Opened again in the same run, it has the same choice.
    window = &Open<frmBetResults>("mnuBetStats", SavedWindow::BetResults);
    EXPECT_EQ(Text(*window, "lblNumBets"), "83");
    EXPECT_TRUE(window->optDataType[1]->isChecked());
    window->findChild<QAction*>("mnuHelp")->trigger();
    EXPECT_EQ(Recorder.HelpTopics.back(), 322);

    // With nothing chosen, Print says so.
    window->lstBets->clearSelection();
    window->findChild<QAction*>("mnuPrint")->trigger();
    EXPECT_EQ(Recorder.MessageBoxes.back().Text, "You need to select one or more bets to print.");
}

TEST_F(StatisticsWindowsTest, BetTrendsShowsTheRunsAndPrintsThem) {
    frmBetTrends& window = Open<frmBetTrends>("mnuBetTrends", SavedWindow::BetTrends);
    EXPECT_TRUE(State.Windows.BetTrendsWindow.Open);
    EXPECT_EQ(window.Shown()[bet::PassLine], -1);
    EXPECT_EQ(window.Shown()[bet::Field], 0);
    window.findChild<QWidget*>("picSurface")->repaint();
    testing::SaveScreenshot(window, "bet_trends");

    const std::string text = PrintedText(window, "bet_trends");
    for (const char* printed : {"Rolvenna Bet Trends", "5 rolls", "Recent Won / Lost trend", "Pass Line",
                                "-1", "Don't Come 10 Odds", "Hop 5-5"})
        EXPECT_NE(text.find(printed), std::string::npos) << printed << "\n" << text;
    window.findChild<QAction*>("mnuHelp")->trigger();
    EXPECT_EQ(Recorder.HelpTopics.back(), 325);
}

// Rolls only mark the open windows stale: nothing of them changes while the rolls go on without
// the event loop, and once it runs they show the last roll, all three at once.
TEST_F(StatisticsWindowsTest, RollsLeaveTheWindowsToTheRefreshWhichShowsTheLastRoll) {
    frmSummary& summary = Open<frmSummary>("mnuSummary", SavedWindow::Summary);
    frmBetResults& results = Open<frmBetResults>("mnuBetStats", SavedWindow::BetResults);
    frmBetTrends& trends = Open<frmBetTrends>("mnuBetTrends", SavedWindow::BetTrends);
    State.Bets.BetAmount.Set(bet::Field, 1_m);
    State.AutoPlay.LosingBetsHandling = 2;  // the same bet again
    for (int roll = 0; roll < 200; ++roll) {
        State.Dice.Die1 = 1;
        State.Dice.Die2 = roll % 2 == 0 ? 1 : 4;  // the Field wins on 2 and loses on 5
        State.Roll.ManualRollPending = true;
        RollDice(App.Game);
    }
    EXPECT_EQ(Text(summary, "lblTotalRolls"), "5");
    EXPECT_EQ(Text(results, "lblNumRolls"), "5");
    EXPECT_EQ(trends.Shown()[bet::Field], 0);
    EXPECT_TRUE(testing::WaitUntil([&] { return Text(summary, "lblTotalRolls") == "205"; }));
    EXPECT_EQ(Text(results, "lblNumRolls"), "205");
    EXPECT_EQ(trends.Shown()[bet::Field], -1);
}

// Opened for the first time from the Statistics menu, each window stands beside the table, over none
// of its title bar and menu bar, a step further down than the window before it in the menu, so that
// none opens over another's title bar. Every window is kept wholly on the screen.
TEST_F(StatisticsWindowsTest, TheStatisticsWindowsFirstOpenBesideTheTableClearOfEachOthersTitleBars) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect table = App.Table.frameGeometry();
    const QRect titleAndMenus(table.left(), table.top(), table.width(),
                              App.Table.geometry().top() - table.top() + App.Table.menuWidget()->height());
    const struct {
        const char* Entry;
        SavedWindow Window;
    } windows[] = {
        {"mnuFlags", SavedWindow::FlagValues},    {"mnuGamesLog", SavedWindow::GamesLog},
        {"mnuEventsLog", SavedWindow::EventsLog}, {"mnuSummary", SavedWindow::Summary},
        {"mnuBankroll", SavedWindow::Bankroll},   {"mnuRollTotals", SavedWindow::RollTotals},
        {"mnuRollFreqs", SavedWindow::RollFreqs}, {"mnuBetStats", SavedWindow::BetResults},
        {"mnuBetTrends", SavedWindow::BetTrends}, {"mnuChipStacks", SavedWindow::ChipStacks},
    };
    std::vector<int> tops;
    for (const auto& each : windows) {
        SCOPED_TRACE(each.Entry);
        App.Table.findChild<QAction*>(each.Entry)->trigger();
        QApplication::processEvents();
        QWidget* window = App.Table.Windows().Find(each.Window);
        ASSERT_NE(window, nullptr);
        const QRect frame = window->frameGeometry();
        EXPECT_FALSE(frame.intersects(titleAndMenus));
        EXPECT_TRUE(area.contains(frame));
        EXPECT_EQ(std::count(tops.begin(), tops.end(), frame.top()), 0);
        tops.push_back(frame.top());
    }
}

// A window the player moved, and made larger where it may be, opens again where it was left.
TEST_F(StatisticsWindowsTest, WindowsReopenWhereThePlayerLeftThem) {
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    int shift = 0;
    for (const SavedWindow saved : {SavedWindow::Summary, SavedWindow::BetResults, SavedWindow::BetTrends,
                                    SavedWindow::RollTotals, SavedWindow::RollFreqs}) {
        SCOPED_TRACE(static_cast<int>(saved));
        QWidget* window = App.Table.Windows().Show(saved);
        ASSERT_NE(window, nullptr);
        // The player moves the window once it is on the screen, after the program has placed it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        shift += 20;
        window->move(corner + QPoint(shift + 7, shift / 2 + 3));
        window->resize(window->size() + QSize(11, 7));
        QApplication::processEvents();
        const QRect left = window->frameGeometry();
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(App.Table.Windows().Find(saved), nullptr);
        QWidget* reopened = App.Table.Windows().Show(saved);
        ASSERT_NE(reopened, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(reopened->frameGeometry(), left);
    }
}

TEST_F(StatisticsWindowsTest, ASavedGameReopensTheWindowsThatWereOpen) {
    for (const SavedWindow saved : {SavedWindow::Summary, SavedWindow::BetResults, SavedWindow::BetTrends}) {
        App.Table.View().ShowSavedWindow(saved);
        EXPECT_NE(App.Table.Windows().Find(saved), nullptr);
    }
    EXPECT_TRUE(State.Windows.SummaryWindow.Open && State.Windows.BetResultsWindow.Open &&
                State.Windows.BetTrendsWindow.Open);
}

// A Hyper-Drive run short enough to end before any refresh tick: the run's end alone brings the
// windows to its last roll, before the program goes back to the player's events.
TEST_F(StatisticsWindowsTest, AHyperDriveRunShowsItsLastRollInTheOpenWindowsWhenItStops) {
    frmSummary& summary = Open<frmSummary>("mnuSummary", SavedWindow::Summary);
    frmBetResults& results = Open<frmBetResults>("mnuBetStats", SavedWindow::BetResults);
    State.Settings.NoticeFlags = 0;
    State.AutoPlay.AutoRollsLeft = 400;
    State.AutoPlay.AutoRollCount = 0;
    CommandHyperDriveActive(App.Game);
    ASSERT_EQ(State.Counters.RollCount[0], 405);
    EXPECT_EQ(Text(summary, "lblTotalRolls"), "405");
    EXPECT_EQ(Text(results, "lblNumRolls"), "405");
}

// A minimised window is left out of the refresh and brought up to date when the player restores it.
TEST_F(StatisticsWindowsTest, AMinimisedWindowCatchesUpWhenRestored) {
    frmSummary& summary = Open<frmSummary>("mnuSummary", SavedWindow::Summary);
    frmBetResults& results = Open<frmBetResults>("mnuBetStats", SavedWindow::BetResults);
    MinimiseWithTheTable(results);
    ASSERT_TRUE(results.isMinimized());
    Roll(2, 3);
    EXPECT_TRUE(testing::WaitUntil([&] { return Text(summary, "lblTotalRolls") == "6"; }));
    EXPECT_EQ(Text(results, "lblNumRolls"), "5");
    results.showNormal();
    EXPECT_TRUE(testing::WaitUntil([&] { return Text(results, "lblNumRolls") == "6"; }));
}

// Each window its menu entry opens comes back into view from the entry when it was left minimised.
// (The Games Log is never left minimised: it stays in view, even when its owner goes down.)
TEST_F(StatisticsWindowsTest, TheMenuEntryOfAMinimisedWindowBringsItBack) {
    const std::pair<const char*, SavedWindow> windows[] = {
        {"mnuSummary", SavedWindow::Summary},     {"mnuRollTotals", SavedWindow::RollTotals},
        {"mnuRollFreqs", SavedWindow::RollFreqs}, {"mnuBetStats", SavedWindow::BetResults},
        {"mnuBetTrends", SavedWindow::BetTrends}, {"mnuFlags", SavedWindow::FlagValues},
        {"mnuEventsLog", SavedWindow::EventsLog},
    };
    for (const auto& [entry, window] : windows) {
        QWidget& shown = Open<QWidget>(entry, window);
        MinimiseWithTheTable(shown);
        ASSERT_TRUE(shown.isMinimized()) << entry;
        App.Table.findChild<QAction*>(entry)->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(shown.isMinimized()) << entry;
        EXPECT_TRUE(shown.isVisible()) << entry;
    }
}

}  // namespace
}  // namespace rv
