// Moving a bet with the player's own hands on a display whose window manager may keep Alt+drag for
// moving windows (openbox does): Shift+drag moves the bet there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "bets/table_bets.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_manager.h"
#include "support/ui/x11_hands.h"
#include "table/ui/frmCrapTable.h"
#include "table/ui/table_layout_widget.h"

namespace rv {
namespace {

using testing::AltKeysym;
using testing::F9Keysym;
using testing::FakeButton;
using testing::FakeKey;
using testing::FakeMove;
using testing::FakeMoveAlong;
using testing::HasTheKeysOnDisplay;
using testing::KeysAt;
using testing::ManagedByWindowManager;
using testing::RecordedProgram;
using testing::ShiftKeysym;
using testing::TempFolder;
using testing::WaitUntil;
using testing::WindowManagerCaughtUp;
using testing::WindowManagerName;
using testing::X11Connection;

// The program as main builds it, its files in a folder of the test's own, its table on the screen
// and framed by the window manager; the player's hands reach it through the X server.
struct MovingABetOnDisplay : ::testing::Test {
    MovingABetOnDisplay() {
        Game.Paths.ProgramFolder = Folder.Path();
        Game.Paths.DataFolder = Folder.Path();
    }
    void SetUp() override {
        Table.show();
        ASSERT_TRUE(ManagedByWindowManager(Table));
        // The keys the player sends go to the active window.
        Table.activateWindow();
        ASSERT_TRUE(HasTheKeysOnDisplay(Table)) << KeysAt();
    }
    // The chip anchor of the spot, on the screen.
    QPoint OnScreen(int32_t spot) const {
        return Table.picLayout->mapToGlobal(QPoint(static_cast<int>(State.Table.Spots.SpotX[spot]),
                                                   static_cast<int>(State.Table.Spots.SpotY[spot])));
    }
    // Holds the key down, presses the left button on one spot, moves to the other and lets go there.
    void DragWith(xcb_keysym_t key, int32_t from, int32_t to) {
        FakeKey(key, true);
        FakeMove(OnScreen(from));
        FakeButton(1, true);
        FakeMoveAlong(OnScreen(from), OnScreen(to));
        FakeButton(1, false);
        FakeKey(key, false);
    }
    Money Amount(int32_t bet) const { return State.Bets.BetAmount[bet]; }
    // Where the pointer is and where the table's inside stands, as the X server and as the program see
    // them, for a click that did not land.
    std::string PointerAndTable() const {
        xcb_connection_t* connection = X11Connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_query_pointer_reply_t* pointer =
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
        const auto table = static_cast<xcb_window_t>(Table.windowHandle()->winId());
        xcb_translate_coordinates_reply_t* corner = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, table, root, 0, 0), nullptr);
        const QPoint seen = Table.mapToGlobal(QPoint(0, 0));
        std::string told =
            "pointer at " +
            (pointer != nullptr ? std::to_string(pointer->root_x) + "," + std::to_string(pointer->root_y)
                                : std::string("?")) +
            "; the table's inside at " +
            (corner != nullptr ? std::to_string(corner->dst_x) + "," + std::to_string(corner->dst_y)
                               : std::string("?")) +
            " on the display, " + std::to_string(seen.x()) + "," + std::to_string(seen.y()) +
            " in the program; " + KeysAt();
        std::free(pointer);
        std::free(corner);
        return told;
    }

    TempFolder Folder{"moving-a-bet"};
    RecordedProgram Assembled;
    rv::Game& Game = Assembled.Game;
    GameState& State = Assembled.State;
    frmCrapTable& Table = Assembled.Table;
};

TEST_F(MovingABetOnDisplay, ShiftDragMovesTheBetWhereTheWindowManagerTakesAltDrag) {
    State.Table.SelectedChip = 2;  // the 5 chip
    FakeMove(OnScreen(bet::Field));
    FakeButton(1, true);
    FakeButton(1, false);
    ASSERT_TRUE(WaitUntil([this] { return Amount(bet::Field) == 5_m; })) << PointerAndTable();

    DragWith(ShiftKeysym, bet::Field, bet::Big6);
    EXPECT_TRUE(WaitUntil([this] { return Amount(bet::Big6) == 5_m; }));
    EXPECT_EQ(Amount(bet::Field), 0_m);
    EXPECT_EQ(Table.Input().DragAmount, 0_m);

    // Openbox takes Alt+drag (it moves the window with it): the table never sees it, and the bet stays.
    // F9 afterwards, seen by the table, tells that the drag's events have all come; it is sent once the
    // window manager has ended the move, during which it holds the keyboard. A window manager that
    // moves windows with another key (metacity's Super) leaves Alt+drag to the table, which moves the
    // bet back.
    const bool altDragTaken = WindowManagerName() == "Openbox";
    DragWith(AltKeysym, bet::Big6, bet::Field);
    ASSERT_TRUE(WindowManagerCaughtUp());
    FakeKey(F9Keysym, true);
    FakeKey(F9Keysym, false);
    ASSERT_TRUE(WaitUntil([this] { return State.Table.KeyInBetAmountsOn; }));
    EXPECT_EQ(Amount(bet::Big6), altDragTaken ? 5_m : 0_m);
    EXPECT_EQ(Amount(bet::Field), altDragTaken ? 0_m : 5_m);
}

}  // namespace
}  // namespace rv
