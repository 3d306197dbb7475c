// The program's modeless windows designed without minimise and maximise boxes, under a window manager
// that draws the boxes all the same and minimises a window's whole family with it (openbox, on a
// display of its own: scripts/run_under_window_manager). No task bar lists these windows, so none may
// go out of sight, nor take the table with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "stats/ui/statistics_windows.h"
#include "support/ui/program_on_display.h"
#include "support/ui/window_manager.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

namespace rv {
namespace {

using testing::ManagedByWindowManager;
using testing::PressMinimiseUntil;
constexpr int HangMilliseconds = testing::WindowManagerHangMilliseconds;

struct ModelessWindows : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(Desk.ShowTable()); }

    testing::ProgramOnDisplay Desk{"modeless-windows"};
    Program& App = Desk.App;
};

// The player presses the minimise box of the window in use: it comes back at once, and the table that
// went down with it too.
TEST_F(ModelessWindows, MinimisingAWindowWithoutTheBoxLeavesItAndTheTableInView) {
    const std::pair<SavedWindow, const char*> windows[] = {{SavedWindow::RollPad, "roll pad"},
                                                           {SavedWindow::ChipStacks, "Chip-Stacks"},
                                                           {SavedWindow::GamesLog, "Games Log"},
                                                           {SavedWindow::Bankroll, "Bankroll"},
                                                           {SavedWindow::Summary, "Summary"},
                                                           {SavedWindow::RollTotals, "Roll Totals"},
                                                           {SavedWindow::RollFreqs, "Roll Frequencies"},
                                                           {SavedWindow::BetResults, "Bet Results"},
                                                           {SavedWindow::BetTrends, "Bet Trends"}};
    for (const auto& [kind, name] : windows) {
        SCOPED_TRACE(name);
        QWidget* window = App.Table.Windows().Show(kind);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(ManagedByWindowManager(*window));
        window->activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, HangMilliseconds));
        bool minimised = false;
        const QMetaObject::Connection watch = QObject::connect(
            window->windowHandle(), &QWindow::windowStateChanged,
            [&minimised](Qt::WindowState state) { minimised = minimised || state == Qt::WindowMinimized; });
        EXPECT_TRUE(PressMinimiseUntil(*window, [&] { return minimised; }));
        QObject::disconnect(watch);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !window->isMinimized() && !App.Table.isMinimized() &&
                       window->windowHandle()->isExposed() && App.Table.windowHandle()->isExposed();
            },
            HangMilliseconds));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace rv
