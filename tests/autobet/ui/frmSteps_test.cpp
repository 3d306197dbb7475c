#include "autobet/ui/frmSteps.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>
#include <optional>

#include "autobet/autobet_test_support.h"
#include "autobet/ui/frmFlags.h"
#include "logs/ui/frmBankroll.h"
#include "platform/qt/program.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/statistics_windows.h"
#include "support/recording_ports.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/table_picture.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/script_store.h"

namespace rv {
namespace {

// What the Steps window showed at one step, and where.
struct Seen {
    QString LineNumber;
    QString LineText;
    QString Status;
    QPoint Place;
};

// The player at the Steps window: each time it comes up, the step is noted and the next action
// taken (Next when none is left).
class StepPlayer {
public:
    using Action = std::function<void(frmSteps&)>;
    StepPlayer() {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Look(); });
        m_poll.start();
    }
    std::vector<Seen> Steps;
    std::deque<Action> Actions;

private:
    void Look() {
        auto* window = qobject_cast<frmSteps*>(QApplication::activeModalWidget());
        if (m_busy || window == nullptr || !window->isVisible())
            return;
        m_busy = true;
        Steps.push_back({window->lblLineNum->text(), window->lblAutoBetStep->text(),
                         window->lblStatus->text(), window->pos()});
        Action action = [](frmSteps& w) { w.cmdNextAutoBet->click(); };
        if (!Actions.empty()) {
            action = Actions.front();
            Actions.pop_front();
        }
        // Taken from a timer of its own, so that a window it opens modally does not hold this one.
        QTimer::singleShot(0, window, [this, window, action] {
            action(*window);
            m_busy = false;
        });
    }

    QTimer m_poll;
    bool m_busy = false;
};

// The program as main builds it with its own dialogs, so the Steps window is the real one; the
// sounds, the printer and the help go to the recorder. The script adds $6 to Place 6 while the
// flag Streak has just become true.
struct StepsWindow : ::testing::Test {
    testing::RecordedProgram Assembled{GamePaths{}, {.Dialogs = true}};
    testing::RecordingPorts& Recorder = Assembled.Recorder;
    Program& App = Assembled.App;
    GameState& State = App.Game.State;

    void SetUp() override {
        State.Settings.NoticeFlags = 0;
        ScriptStore& store = State.Script.Store;
        for (const ScriptLine& line : testing::StreakAddsToPlaceSix())
            AddLine(store, line, store.ScriptLineCount() + 1);
        State.Script.AutoBetActive = true;
        State.Script.ShowStepsOn = true;
        App.Table.show();
        QApplication::processEvents();
    }
    // Streak has just become true, so the block's actions run on this roll of 2 and 3 (a roll that
    // never decides Place 6).
    void RollWithStreak() {
        AutoBetFlag& streak = State.Script.Store.FlagTable.at(0);
        streak.Value = true;
        streak.PreviousValue = false;
        testing::RollAtTheTable(Assembled, 2, 3);
    }
    frmSteps* Loaded() const { return App.Table.findChild<frmSteps*>(); }
    Money Place6() const { return State.Bets.BetAmount[33]; }
};

TEST_F(StepsWindow, NextWalksThroughThePassWithTheWindowInOnePlace) {
    StepPlayer player;
    player.Actions.push_back([](frmSteps& w) {
        EXPECT_EQ(w.windowTitle(), "Auto-Bet Steps");
        testing::SaveScreenshot(w, "frmSteps");
        w.move(w.pos() + QPoint(30, 40));  // the player moves it; later steps keep the place
        w.cmdNextAutoBet->click();
    });
    RollWithStreak();
    EXPECT_EQ(Place6(), 6_m);
    ASSERT_GE(player.Steps.size(), 3u);
    bool conditionShown = false;
    bool actionShown = false;
    for (size_t k = 0; k < player.Steps.size(); ++k) {
        const Seen& step = player.Steps[k];
        EXPECT_TRUE(step.Status.startsWith("Status: ")) << step.Status.toStdString();
        if (k >= 2) {
            EXPECT_EQ(step.Place, player.Steps[1].Place);
        }
        conditionShown |= step.LineNumber == "Line #2" && step.LineText == "    Flag Streak is True";
        actionShown |= step.LineNumber == "Line #4" && step.LineText == "    Add $6 to Place 6" &&
                       step.Status == "Status: Action taken.";
    }
    EXPECT_TRUE(conditionShown);
    EXPECT_TRUE(actionShown);
    // Between steps and passes the window is hidden, not closed, and the steps go on.
    ASSERT_NE(Loaded(), nullptr);
    EXPECT_FALSE(Loaded()->isVisible());
    EXPECT_TRUE(State.Script.ShowStepsOn);

    const size_t before = player.Steps.size();
    RollWithStreak();
    EXPECT_EQ(Place6(), 12_m);
    EXPECT_GT(player.Steps.size(), before);
    EXPECT_EQ(player.Steps[before].Place, player.Steps[1].Place);
}

TEST_F(StepsWindow, TheTableShowsWhatEachStepHasDone) {
    TablePicture& table = App.Table.Picture();
    const RasterImage before = table.Picture;
    std::optional<RasterImage> behindAddedChip;
    StepPlayer player;
    for (int step = 0; step < 8; ++step)
        player.Actions.push_back([&](frmSteps& w) {
            if (w.lblLineNum->text() == "Line #4" && w.lblStatus->text() == "Status: Action taken.") {
                // The table repaints behind the window once the step has added the chip.
                EXPECT_TRUE(testing::WaitUntil([&table] { return !table.TableRedrawNeeded; }));
                behindAddedChip = table.Picture;
            }
            w.cmdNextAutoBet->click();
        });
    RollWithStreak();
    ASSERT_EQ(Place6(), 6_m);
    // That step showed the table as the pass leaves it: the chip on Place 6, the totals in the strip,
    // and no banner over them.
    ASSERT_TRUE(behindAddedChip.has_value());
    EXPECT_FALSE(*behindAddedChip == before);
    EXPECT_TRUE(*behindAddedChip == table.Picture);
}

TEST_F(StepsWindow, CancelInterruptsTheScriptAndEndsTheSteps) {
    StepPlayer player;
    player.Actions.push_back([](frmSteps& w) { w.mnuCancel->trigger(); });
    RollWithStreak();
    EXPECT_EQ(player.Steps.size(), 1u);
    // The pass ends at its next test for an interruption, which a script this short does not reach.
    EXPECT_EQ(Place6(), 6_m);
    EXPECT_FALSE(State.Script.AutoBetRunning);
    EXPECT_FALSE(State.Roll.KeepRolling);
    EXPECT_FALSE(State.Script.ShowStepsOn);
    QApplication::processEvents();
    EXPECT_EQ(Loaded(), nullptr);

    // The next roll runs the script again, without steps.
    RollWithStreak();
    EXPECT_EQ(player.Steps.size(), 1u);
    EXPECT_EQ(Place6(), 12_m);
}

TEST_F(StepsWindow, TheCloseBoxLetsThePassRunOnWithoutSteps) {
    StepPlayer player;
    player.Actions.push_back([](frmSteps& w) {
        QTest::keyClick(&w, Qt::Key_Escape);  // not a way out of the window
        EXPECT_TRUE(w.isVisible());
        w.close();
    });
    RollWithStreak();
    EXPECT_EQ(player.Steps.size(), 1u);
    EXPECT_EQ(Place6(), 6_m);  // the rest of the pass ran
    EXPECT_FALSE(State.Script.ShowStepsOn);
    QApplication::processEvents();
    EXPECT_EQ(Loaded(), nullptr);
}

// A window manager may offer a minimise button the window does not ask for: the step stays in view,
// since the table waits on it.
TEST_F(StepsWindow, AMinimisedStepComesBackAtOnce) {
    StepPlayer player;
    player.Actions.push_back([](frmSteps& w) {
        EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        w.setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(testing::WaitUntil([&w] { return !(w.windowState() & Qt::WindowMinimized); }));
        EXPECT_TRUE(w.isVisible());
        w.cmdNextAutoBet->click();
    });
    RollWithStreak();
    EXPECT_EQ(Place6(), 6_m);
}

TEST_F(StepsWindow, TheStatisticsMenuShowsWindowsModallyBetweenSteps) {
    // Bet Results is open beside the table before the roll.
    App.Table.Windows().Show(SavedWindow::BetResults);
    QApplication::processEvents();
    QPointer<QWidget> besideTable = App.Table.Windows().Find(SavedWindow::BetResults);
    ASSERT_FALSE(besideTable.isNull());

    StepPlayer player;
    bool hyperDriveOffered = true;
    bool betResultsModal = false;
    bool flagsModal = false;
    bool flagsOwnedBySteps = false;
    const auto open = [](const char* entry, std::function<void(QWidget&)> look) {
        return [entry, look](frmSteps& w) {
            // The window the entry opens comes up modally above the Steps window.
            auto* poll = new QTimer();
            poll->setInterval(5);
            QObject::connect(poll, &QTimer::timeout, [poll, look] {
                QWidget* shown = QApplication::activeModalWidget();
                if (shown == nullptr || qobject_cast<frmSteps*>(shown) != nullptr)
                    return;
                poll->stop();
                poll->deleteLater();
                look(*shown);
                shown->close();
            });
            poll->start();
            QAction* item = w.mnuStatistics->findChild<QAction*>(entry);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isEnabled()) << entry;
            item->trigger();
        };
    };
    player.Actions.push_back(open("mnuBankroll", [&](QWidget& shown) {
        auto* bankroll = qobject_cast<frmBankroll*>(&shown);
        ASSERT_NE(bankroll, nullptr);
        hyperDriveOffered = bankroll->cmdHyperDriveActive->isEnabled();
    }));
    player.Actions.push_back(open("mnuBetStats", [&](QWidget& shown) {
        betResultsModal = qobject_cast<frmBetResults*>(&shown) != nullptr && shown.isModal();
    }));
    player.Actions.push_back(open("mnuFlagValues", [&](QWidget& shown) {
        auto* flags = qobject_cast<frmFlags*>(&shown);
        ASSERT_NE(flags, nullptr);
        flagsModal = flags->isModal();
        // It belongs to the Steps window, which the window manager then keeps it above.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() != nullptr &&
                window->windowHandle() == shown.windowHandle()->transientParent())
                flagsOwnedBySteps = qobject_cast<frmSteps*>(window) != nullptr;
        }
        EXPECT_EQ(flags->lstShowflags->item(0)->text(), "Streak - True");
        // Resizable, it may offer a minimise box: pressed, the modal window stays in view.
        flags->setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(testing::WaitUntil([flags] { return !(flags->windowState() & Qt::WindowMinimized); }));
    }));
    player.Actions.push_back([&](frmSteps& w) {
        EXPECT_EQ(w.mnuStatistics->findChild<QAction*>("mnuHelp"), nullptr);
        w.mnuHelp->trigger();
        w.cmdNextAutoBet->click();
    });
    RollWithStreak();

    EXPECT_FALSE(hyperDriveOffered);
    EXPECT_TRUE(betResultsModal);
    EXPECT_TRUE(flagsModal);
    EXPECT_TRUE(flagsOwnedBySteps);
    EXPECT_TRUE(besideTable.isNull());  // closed, and made afresh as a modal window
    EXPECT_EQ(Recorder.HelpTopics.back(), 630);
    // After each window closed, the Steps window was active again with the same step.
    ASSERT_GE(player.Steps.size(), 5u);
    for (size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(player.Steps[k].LineNumber, player.Steps[0].LineNumber);
        EXPECT_EQ(player.Steps[k].Status, player.Steps[0].Status);
    }
    EXPECT_EQ(Place6(), 6_m);
    // A window opened from a step is an ordinary one afterwards.
    App.Table.Windows().Show(SavedWindow::Bankroll);
    QApplication::processEvents();
    auto* bankroll = qobject_cast<frmBankroll*>(App.Table.Windows().Find(SavedWindow::Bankroll));
    ASSERT_NE(bankroll, nullptr);
    EXPECT_FALSE(bankroll->isModal());
    EXPECT_TRUE(bankroll->cmdHyperDriveActive->isEnabled());
}

}  // namespace
}  // namespace rv
