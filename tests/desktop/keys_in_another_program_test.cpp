// A window the game shows while the player types in another program leaves the keys there, and asks
// for his attention instead; once he comes back to the game the window has them. Run on a display of
// its own with a window manager (scripts/run_under_window_manager), beside another X client that
// takes the keys when clicked and stamps its user time as toolkits do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/message_box.h"
#include "kit/ui/frmMsg.h"
#include "support/ui/other_x_client.h"
#include "support/ui/program_on_display.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "support/ui/x11_hands.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

namespace rv {
namespace {

constexpr xcb_keysym_t DKeysym = 'd';

// Whether the window manager shows the window as waiting for the player (_NET_WM_STATE_DEMANDS_ATTENTION).
bool DemandsAttention(const QWidget& window) {
    xcb_connection_t* connection = testing::X11Connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.windowHandle()->winId()),
                         X11Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
        nullptr);
    bool demands = false;
    if (reply != nullptr) {
        const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            demands = demands || states[i] == X11Atom("_NET_WM_STATE_DEMANDS_ATTENTION");
    }
    std::free(reply);
    return demands;
}

// The window is on the screen: the X server has mapped it and it has been drawn.
bool OnTheScreen(const QWidget& window) {
    const auto viewable = [&window] {
        xcb_connection_t* connection = testing::X11Connection();
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection,
            xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window.windowHandle()->winId())),
            nullptr);
        const bool mapped = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return mapped && window.windowHandle()->isExposed();
    };
    return QTest::qWaitFor(viewable, testing::WindowManagerHangMilliseconds) &&
           testing::WindowManagerCaughtUp();
}

// The player clicks the table where no other window covers it: its bottom left corner.
void ClickTheTable(const QWidget& table) {
    testing::FakeMove(table.mapToGlobal(QPoint(12, table.height() - 12)));
    testing::FakeButton(1, true);
    testing::FakeButton(1, false);
}

struct KeysInAnotherProgram : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(Other.Shown());
        ASSERT_TRUE(Desk.ShowTable());
        ASSERT_TRUE(testing::ManagedByWindowManager(Desk.App.Table));
        // The player's click lands on the other program's window, not on the game's.
        ASSERT_FALSE(Desk.App.Table.frameGeometry().contains(Other.ClickPoint()));
    }

    // What the player sees of a box that came up while he typed in the other program: it is on the
    // screen asking for his attention, the other program keeps the keys and takes what he types, and
    // once he clicks the table the box has them; Enter answers it.
    std::vector<std::string> SeenOfABoxShownAside(frmMsg& box) {
        std::vector<std::string> seen;
        const std::string title = box.windowTitle().toStdString();
        if (!OnTheScreen(box))
            return {title + " never on the screen"};
        // A box kept off the task bar asks through the window the task bar shows for the program, which
        // metacity marks instead.
        bool asks = false;
        for (const QWidget* window : QApplication::topLevelWidgets())
            asks = asks ||
                   (window->isVisible() && window->windowHandle() != nullptr && DemandsAttention(*window));
        seen.push_back(title + (asks ? " asks for attention" : " asks for no attention"));
        seen.push_back(Other.HoldsTheInputFocus() ? "the other program keeps the keys"
                                                  : "the keys went to " + testing::KeysAt());
        for (const xcb_keysym_t letter : {'x', 'y', 'z'})
            testing::TypeKey(letter);
        (void)QTest::qWaitFor([this] { return Other.Typed().size() >= 3; },
                              testing::WindowManagerHangMilliseconds);
        seen.push_back("typed " + Other.Typed() +
                       (box.isVisible() ? ", the box still up" : ", the box gone"));
        if (!box.isVisible())
            return seen;
        ClickTheTable(Desk.App.Table);
        seen.push_back(testing::HasTheKeysOnDisplay(box)
                           ? "back at the table, the box has the keys"
                           : "back at the table, the keys are at " + testing::KeysAt());
        testing::TypeKey(testing::ReturnKeysym);
        seen.push_back(
            QTest::qWaitFor([&box] { return !box.isVisible(); }, testing::WindowManagerHangMilliseconds)
                ? "Enter answers it"
                : "Enter leaves it up");
        return seen;
    }

    static std::vector<std::string> Expected(const std::string& title,
                                             const char* attention = " asks for attention") {
        return {title + attention, "the other program keeps the keys", "typed xyz, the box still up",
                "back at the table, the box has the keys", "Enter answers it"};
    }

    // The game shows a box over the table while the player is in the other program; what he sees of it
    // is what SeenOfABoxShownAside tells. Metacity and mutter mark no window that stands in full view,
    // as this box does over the table it belongs to.
    void ExpectABoxOverTheTableShownAside() {
        std::vector<std::string> seen;
        testing::WhenModalOpens<frmMsg>([&](frmMsg& box) { seen = SeenOfABoxShownAside(box); });
        ShowMessageBox(App.Game,
                       {.Text = "Not enough money.", .Title = "Pass Line Bet", .HelpId = 0, .Flags = MsgOk});
        const std::string manager = testing::WindowManagerName();
        EXPECT_EQ(seen, Expected("Pass Line Bet", manager == "Metacity" || manager == "Mutter"
                                                      ? " asks for no attention"
                                                      : " asks for attention"));
    }

    // The other program's window lies over the middle of the game's windows, where a box comes up: a
    // box it covers in part is one that the window manager may mark as waiting for the player
    // (metacity marks no window in full view).
    testing::OtherXClient Other{QRect(300, 250, 700, 560)};
    testing::ProgramOnDisplay Desk{"keys-in-another-program"};
    Program& App = Desk.App;
};

// Hyper-Drive started from the Bankroll window with Alt+D; while it runs the player clicks into the
// other program and types there. The run then stops by Auto-Play's roll count, and says so.
TEST_F(KeysInAnotherProgram, TheStopOfAHyperDriveRunLeavesTheKeysWhereThePlayerTypes) {
    QWidget* bankroll = App.Table.Windows().Show(SavedWindow::Bankroll);
    ASSERT_NE(bankroll, nullptr);
    bankroll->activateWindow();
    ASSERT_TRUE(testing::HasTheKeysOnDisplay(*bankroll)) << testing::KeysAt();
    GameState& state = App.Game.State;
    bool otherHadTheKeys = false;
    testing::WhenItHolds elsewhere([&] { return state.Roll.HyperDriveOn; },
                                   [&] {
                                       Other.Click();
                                       otherHadTheKeys = Other.HasTheKeys();
                                       state.AutoPlay.AutoRollsLeft = 1;
                                   });
    std::vector<std::string> seen;
    bool answered = false;
    testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
        seen = SeenOfABoxShownAside(box);
        answered = true;
    });
    testing::FakeKey(testing::AltKeysym, true);
    testing::TypeKey(DKeysym);
    testing::FakeKey(testing::AltKeysym, false);
    ASSERT_TRUE(testing::WaitUntil([&] { return answered && !state.Roll.HyperDriveOn; }));
    EXPECT_TRUE(otherHadTheKeys);
    EXPECT_EQ(seen, Expected("Hyper-Drive Stopped"));
}

// A box the game opens an instant after the player clicked into the other program, before the game has
// heard that its window lost the keys (a key of the player's opened it while the game was busy).
TEST_F(KeysInAnotherProgram, ABoxOpenedAsThePlayerClickedElsewhereLeavesTheKeysThere) {
    App.Table.activateWindow();
    ASSERT_TRUE(testing::HasTheKeysOnDisplay(App.Table)) << testing::KeysAt();
    Other.Click();
    ASSERT_TRUE(Other.TakesTheKeysUnheardByTheGame());
    ASSERT_EQ(QApplication::activeWindow(), &App.Table) << "the game heard of the click";
    ExpectABoxOverTheTableShownAside();
}

// A window manager may name no window active while the X input focus is in one (mutter does at times,
// as it hands the keys on): the X input focus, in the other program, tells where they are. The
// root's name of the active window changed tells the game the server's time, later than the player's
// click elsewhere: a box shown by that time would be given the keys.
TEST_F(KeysInAnotherProgram, ABoxShownWhileNoWindowIsNamedActiveLeavesTheKeysWhereTheyAre) {
    App.Table.activateWindow();
    ASSERT_TRUE(testing::HasTheKeysOnDisplay(App.Table)) << testing::KeysAt();
    Other.Click();
    ASSERT_TRUE(Other.HasTheKeys());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; },
                                testing::WindowManagerHangMilliseconds));
    xcb_connection_t* connection = testing::X11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t none = XCB_WINDOW_NONE;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, X11Atom("_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &none);
    xcb_flush(connection);
    ASSERT_TRUE(testing::WindowManagerCaughtUp());
    ExpectABoxOverTheTableShownAside();
}

// A box the player's key opens from the table takes the keys, though the window manager heard of an
// action in another window since the last event the game saw (a program stamped its user time, as it
// does after the player's work in it): metacity gives no keys to a window mapped with an older time.
TEST_F(KeysInAnotherProgram, ABoxOpenedFromTheTableTakesTheKeysAfterALaterStampElsewhere) {
    App.Table.activateWindow();
    ASSERT_TRUE(testing::HasTheKeysOnDisplay(App.Table)) << testing::KeysAt();
    std::string seen;
    testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
        seen = testing::HasTheKeysOnDisplay(box) ? "the box has the keys" : testing::KeysAt();
        box.cmdButton[0]->click();
    });
    Other.StampsAnActionNow();
    ShowMessageBox(App.Game,
                   {.Text = "Not enough money.", .Title = "Pass Line Bet", .HelpId = 0, .Flags = MsgOk});
    EXPECT_EQ(seen, "the box has the keys");
}

// A window manager slow under load gives the keys to the table under a box, after a later action of the
// player's (here in the other program): the box takes them back, though the window manager refuses the
// request Qt makes for it, which carries the time of an event from before that action.
TEST_F(KeysInAnotherProgram, TheKeysGivenToTheTableUnderABoxGoBackToTheBox) {
    App.Table.activateWindow();
    ASSERT_TRUE(testing::HasTheKeysOnDisplay(App.Table)) << testing::KeysAt();
    std::string seen;
    testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
        if (!testing::HasTheKeysOnDisplay(box)) {
            seen = "the box never had the keys: " + testing::KeysAt();
        } else {
            Other.GivesTheInputFocusTo(static_cast<xcb_window_t>(App.Table.windowHandle()->winId()));
            seen = testing::HasTheKeysOnDisplay(box) ? "the box has the keys" : testing::KeysAt();
        }
        box.cmdButton[0]->click();
    });
    ShowMessageBox(App.Game,
                   {.Text = "Not enough money.", .Title = "Pass Line Bet", .HelpId = 0, .Flags = MsgOk});
    EXPECT_EQ(seen, "the box has the keys");
}

}  // namespace
}  // namespace rv
