// The program's modal windows under a window manager that draws minimise and maximise buttons on every
// dialog unless told otherwise (openbox, on a display of its own: scripts/run_under_window_manager).
// While a modal window is up the program waits on it, so none may go out of sight.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/ui/frmFlags.h"
#include "bets/ui/frmSettleBet.h"
#include "game/message_box.h"
#include "kit/ui/frmMsg.h"
#include "stats/ui/statistics_windows.h"
#include "support/ui/program_on_display.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "support/ui/x11_hands.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

namespace rv {
namespace {

using testing::AllowedActions;
using testing::ManagedByWindowManager;
using testing::OffersMinimiseOrMaximise;
using testing::PressMinimiseUntil;
constexpr int HangMilliseconds = testing::WindowManagerHangMilliseconds;

// Leaves a modal window as its close box does; the winner dialog, should its close box do nothing,
// through its first choice, and a question without Cancel, which waits after its close box, through No.
void CloseModal(QWidget& window) {
    window.close();
    if (auto* winner = qobject_cast<frmSettleBet*>(&window); winner != nullptr && winner->isVisible())
        winner->cmdHandle[0]->click();
    if (auto* question = qobject_cast<frmMsg*>(&window); question != nullptr && question->isVisible())
        question->cmdButton[2]->click();
}

SettleDialogRequest Winner() {
    SettleDialogRequest request;
    request.Caption = "* * * Winner * * *";
    request.Rows[0] = {"Pass Line bet:", "$10.00"};
    request.Rows[1] = {"Payoff at 1 to 1:", "$10.00"};
    request.Buttons = {"&Take Bet and Winnings", "&Same Bet - Take Winnings", "Press 1 &Unit - Add $5 to Bet",
                       "Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet"};
    return request;
}

// The program's windows from the bottom of the display's stack to its top.
std::vector<QWidget*> StackedWindows() {
    xcb_connection_t* connection = testing::X11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, X11Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 256),
        nullptr);
    std::vector<QWidget*> stacked;
    if (reply != nullptr) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_window_t));
        for (int i = 0; i < count; ++i) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->windowHandle() != nullptr && window->isVisible() &&
                    static_cast<xcb_window_t>(window->windowHandle()->winId()) == ids[i])
                    stacked.push_back(window);
            }
        }
        std::free(reply);
    }
    return stacked;
}

// A click on the window's title bar, which the window manager takes for itself.
void ClickTitleBar(const QWidget& window) {
    const QPoint bar(window.geometry().center().x(),
                     (window.frameGeometry().top() + window.geometry().top()) / 2);
    testing::FakeMove(bar);
    testing::FakeButton(1, true);
    testing::FakeButton(1, false);
}

// The program on the screen with its own dialogs.
struct ModalWindows : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(Desk.ShowTable()); }
    void Trigger(const char* menuItem) { App.Table.findChild<QAction*>(menuItem)->trigger(); }

    testing::ProgramOnDisplay Desk{"modal-windows"};
    Program& App = Desk.App;
};

struct ModalWindow {
    const char* Name;
    // Opens the window as the program does, and returns when it has been left.
    std::function<void(ModalWindows&)> Open;
};

const ModalWindow Windows[] = {
    {"message box",
     [](ModalWindows& t) {
         ShowMessageBox(t.App.Game,
                        {.Text = "Confirm ready to print?", .Title = "Print", .HelpId = 130, .Flags = 9222});
     }},
    {"About box", [](ModalWindows& t) { t.App.Table.ShowAboutBox(); }},
    {"file picker",
     [](ModalWindows& t) { t.App.Game.Ports.Dialogs.ShowFilePicker("Open Game File", "*.crp"); }},
    {"winner dialog", [](ModalWindows& t) { t.App.Game.Ports.Dialogs.ShowSettleBetDialog(Winner()); }},
    {"Steps window",
     [](ModalWindows& t) {
         t.App.Game.Ports.Dialogs.ShowAutoBetStep({"Line #1", "Bet $5 on Pass Line", "Status: placing"});
     }},
    {"system message box",
     [](ModalWindows& t) {
         t.App.Game.Ports.Dialogs.ShowSystemMessage("Nothing went wrong.", "Last Error",
                                                    SystemMessageIcon::Information);
     }},
    {"Configure window", [](ModalWindows& t) { t.Trigger("mnuConfigure"); }},
    {"Auto-Bet window", [](ModalWindows& t) { t.Trigger("mnuAutoBet"); }},
    {"Hot-Keys window", [](ModalWindows& t) { t.Trigger("mnuHotKeys"); }},
    {"statistics window opened from a step",
     [](ModalWindows& t) { t.App.Table.Windows().ShowModal(SavedWindow::BetResults, t.App.Table); }},
};

// The window manager offers no minimise or maximise button on any modal window of the program.
TEST_F(ModalWindows, NoModalWindowIsOfferedAMinimiseOrMaximiseButton) {
    for (const ModalWindow& window : Windows) {
        SCOPED_TRACE(window.Name);
        bool managed = false;
        bool offered = true;
        testing::WhenModalOpens<QWidget>([&](QWidget& modal) {
            managed = ManagedByWindowManager(modal);
            offered = OffersMinimiseOrMaximise(AllowedActions(modal));
            CloseModal(modal);
        });
        window.Open(*this);
        ASSERT_TRUE(managed);
        EXPECT_FALSE(offered);
    }
}

// A statistics window shown modally over the Auto-Bet editor stays above it when the player clicks
// the title bar of the table or of the editor, so the window that holds the keys stays in view.
TEST_F(ModalWindows, AWindowShownModallyOverTheEditorStaysAboveItsTitleBarsClicked) {
    std::vector<std::string> onTop;
    testing::WhenModalOpens<frmAutoBet>([&](frmAutoBet& editor) {
        testing::WhenModalOpens<frmFlags>([&](frmFlags& flags) {
            if (ManagedByWindowManager(flags)) {
                for (QWidget* clicked : {static_cast<QWidget*>(&App.Table), static_cast<QWidget*>(&editor)}) {
                    ClickTitleBar(*clicked);
                    EXPECT_TRUE(testing::WindowManagerCaughtUp());
                    const std::vector<QWidget*> stacked = StackedWindows();
                    onTop.push_back(stacked.empty() ? "" : stacked.back()->objectName().toStdString());
                }
            }
            flags.close();
        });
        editor.mnuStatistics->findChild<QAction*>("mnuFlags")->trigger();
        editor.close();
    });
    Trigger("mnuAutoBet");
    EXPECT_EQ(onTop, (std::vector<std::string>{"frmFlags", "frmFlags"}));
}

// The window under a modal window can still be minimised (a window manager minimises the whole family
// of windows with it): it comes back at once, and the modal window with it, in front and active.
TEST_F(ModalWindows, MinimisingTheWindowUnderAModalWindowBringsBothBack) {
    for (const ModalWindow& window : {Windows[1], Windows[0]}) {
        SCOPED_TRACE(window.Name);
        bool minimised = false;
        const QMetaObject::Connection watch = QObject::connect(
            App.Table.windowHandle(), &QWindow::windowStateChanged,
            [&minimised](Qt::WindowState state) { minimised = minimised || state == Qt::WindowMinimized; });
        bool cameBack = false;
        testing::WhenModalOpens<QWidget>([&](QWidget& modal) {
            if (ManagedByWindowManager(modal)) {
                cameBack = PressMinimiseUntil(App.Table, [&] { return minimised; }) &&
                           QTest::qWaitFor(
                               [&] {
                                   return !App.Table.isMinimized() && !modal.isMinimized() &&
                                          modal.windowHandle()->isExposed() &&
                                          QApplication::activeWindow() == &modal;
                               },
                               HangMilliseconds);
            }
            CloseModal(modal);
        });
        window.Open(*this);
        QObject::disconnect(watch);
        EXPECT_TRUE(minimised);
        EXPECT_TRUE(cameBack);
        // Left as it was, for the next window.
        App.Table.setWindowState(App.Table.windowState() & ~Qt::WindowMinimized);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return App.Table.windowHandle()->isExposed(); }, HangMilliseconds));
    }
}

}  // namespace
}  // namespace rv
