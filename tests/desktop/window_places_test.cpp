// Where the windows stand on a desktop whose window manager frames them. Run on a display of their
// own with openbox (scripts/run_under_window_manager); offscreen windows have no frame, so the
// difference between a frame's corner and a window's inside cannot show there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "autobet/editor/ui/frmAutoBet.h"
#include "bets/ui/frmAutoPlay.h"
#include "common/ui/frmAbout.h"
#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_frame_extents.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

// Places and sizes read as the desktop shows them in failure messages.
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << "x" << size.height();
}

namespace rv {
namespace {

// Long enough for a loaded machine; it only ends a wait for something that never comes.
constexpr int HangMilliseconds = 30000;

QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window's frame on the desktop, as its native window tells it.
QRect Frame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? window.geometry().marginsAdded(handle->frameMargins()) : window.geometry();
}

// The window manager has mapped the window and drawn its frame around it.
bool FramedNow(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle != nullptr && handle->isExposed() && !handle->frameMargins().isNull();
}

bool Framed(QWidget& window) {
    return QTest::qWaitFor([&window] { return FramedNow(window); }, HangMilliseconds);
}

// Waits for the window's frame to stand at `corner`: a window placed before the window manager framed
// it is placed again by its real frame once framed, which a loaded machine may let the test see later.
bool StandsAt(const QWidget& window, const QPoint& corner) {
    return QTest::qWaitFor([&] { return Frame(window).topLeft() == corner; }, HangMilliseconds);
}

// The player drags the window's frame to `corner`; true once the window manager has moved it.
bool DragFrameTo(QWidget& window, const QPoint& corner) {
    window.windowHandle()->setFramePosition(corner);
    return StandsAt(window, corner);
}

// Where the table's frame first stands.
const QPoint TableFirstPlace{4, 50};

// Where a window first opens: beside the table, `Step` steps of 30 pixels down its right side, or,
// for the pad (Step -1), at `First`.
struct ModelessWindow {
    SavedWindow Window;
    const char* Name;
    int Step;
    QPoint First;
};

const ModelessWindow ModelessWindows[] = {
    {SavedWindow::Bankroll, "Bankroll", 4, {}},
    {SavedWindow::Summary, "Summary", 3, {}},
    {SavedWindow::RollTotals, "Roll Totals", 5, {}},
    {SavedWindow::RollFreqs, "Roll Frequencies", 6, {}},
    {SavedWindow::BetResults, "Bet Results", 7, {}},
    {SavedWindow::BetTrends, "Bet Trends", 8, {}},
    {SavedWindow::ChipStacks, "Chip-Stacks", 9, {}},
    {SavedWindow::FlagValues, "Flag Values", 0, {}},
    {SavedWindow::GamesLog, "Games Log", 1, {}},
    {SavedWindow::DiceRollFiles, "Dice Roll Files", 10, {}},
    // Beside the table's first place, clear of its title bar and menu bar.
    {SavedWindow::RollPad, "roll-your-own pad", -1, QPoint(654, 50)},
    {SavedWindow::EventsLog, "Events Log", 2, {}},
};

// Where a window first opens beside the table, 10 pixels right of its frame.
QPoint FirstPlaceBeside(const QWidget& table, int step) {
    return QPoint(Frame(table).right() + 1 + 10, Frame(table).top() + 30 * step);
}

// The bands of the table's frame the player works with: its title bar and menu bar, and the status
// strip at the foot of its picture.
bool MeetsTheTablesBands(const QRect& frame, const QMainWindow& table) {
    const QRect outer = Frame(table);
    const int menusBottom = table.menuWidget()->mapTo(&table, QPoint(0, table.menuWidget()->height())).y() +
                            table.geometry().top();
    const QRect titleAndMenus(outer.left(), outer.top(), outer.width(), menusBottom - outer.top());
    const QRect strip(outer.left(), table.geometry().bottom() - 40, outer.width(),
                      outer.bottom() - table.geometry().bottom() + 40);
    return frame.intersects(titleAndMenus) || frame.intersects(strip);
}

// The program as main builds it, its files in a folder of the test's own, its table on the screen.
struct Desk {
    explicit Desk(const std::filesystem::path& folder) {
        Program.Game.Paths.ProgramFolder = folder;
        Program.Game.Paths.DataFolder = folder;
    }
    // Shows the table window as start-up does; false when it never comes up.
    bool ShowTable() {
        Program.Table.show();
        return Framed(Program.Table);
    }
    // Opens a window as its menu does; null when it does not come up framed.
    QWidget* Open(SavedWindow window) {
        QWidget* shown = Program.Table.Windows().Show(window);
        return shown != nullptr && Framed(*shown) ? shown : nullptr;
    }
    // Closes a window as the player does; true once it is gone.
    bool Close(SavedWindow window) {
        if (QWidget* shown = Program.Table.Windows().Find(window))
            shown->close();
        return QTest::qWaitFor([&] { return Program.Table.Windows().Find(window) == nullptr; },
                               HangMilliseconds);
    }
    // Ends the program as the player does, declining to save the game under a name.
    bool Exit() {
        if (Program.State.Roll.GameModified)
            Program.Recorder.Answer(2);
        return Program.Table.close();
    }

    testing::RecordedProgram Program;
};

struct WindowPlacesTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(Table.ShowTable()); }

    testing::TempFolder Folder{"window-places"};
    Desk Table{Folder.Path()};
};

// Every modeless window first opens with its frame at its first place: beside the table, clear of its
// title bar, menus and status strip, each one step further down its right side. It comes back exactly where
// the player left it however often it is closed and opened again: in the open, in the top left corner and in
// the bottom right corner of the screen.
TEST_F(WindowPlacesTest, EveryModelessWindowComesBackWhereItWasLeft) {
    const QRect area = Available();
    for (const ModelessWindow& each : ModelessWindows) {
        SCOPED_TRACE(each.Name);
        QWidget* window = Table.Open(each.Window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Frame(*window).topLeft(), each.Step < 0 ? area.topLeft() + each.First
                                                          : FirstPlaceBeside(Table.Program.Table, each.Step));
        EXPECT_FALSE(MeetsTheTablesBands(Frame(*window), Table.Program.Table));
        const QSize size = window->size();
        const QSize frame = Frame(*window).size();
        const QPoint places[] = {area.topLeft() + QPoint(120, 90), area.topLeft(),
                                 area.bottomRight() - QPoint(frame.width() - 1, frame.height() - 1)};
        for (const QPoint& place : places) {
            ASSERT_TRUE(DragFrameTo(*window, place));
            for (int opening = 1; opening <= 5; ++opening) {
                ASSERT_TRUE(Table.Close(each.Window));
                window = Table.Open(each.Window);
                ASSERT_NE(window, nullptr);
                EXPECT_EQ(Frame(*window).topLeft(), place) << "opening " << opening;
                EXPECT_EQ(window->size(), size) << "opening " << opening;
            }
        }
        ASSERT_TRUE(Table.Close(each.Window));
    }
}

// A window whose place lies partly off the screen opens wholly on it.
TEST_F(WindowPlacesTest, AWindowSavedPartlyOffTheScreenOpensWhollyOnIt) {
    WindowPlace& place = Table.Program.State.Windows.SummaryWindow;
    for (const QPoint& corner : {QPoint(-300, -200), QPoint(1300, 900)}) {
        place.Left = static_cast<float>(corner.x() * 15);
        place.Top = static_cast<float>(corner.y() * 15);
        QWidget* window = Table.Open(SavedWindow::Summary);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Available().contains(Frame(*window)); }, HangMilliseconds))
            << Frame(*window).x() << "," << Frame(*window).y();
        ASSERT_TRUE(Table.Close(SavedWindow::Summary));
    }
}

// Auto-Play is centred on the table; beside a table at the top of the screen its title bar and
// menu still open on the screen.
TEST_F(WindowPlacesTest, AutoPlayOpensWhollyOnTheScreenBesideATableAtTheTop) {
    frmCrapTable& table = Table.Program.Table;
    ASSERT_TRUE(DragFrameTo(table, Available().topLeft() + QPoint(200, 0)));
    table.findChild<QAction*>("mnuAutoPlay")->trigger();
    auto* autoPlay = table.findChild<frmAutoPlay*>("frmAutoPlay", Qt::FindDirectChildrenOnly);
    ASSERT_NE(autoPlay, nullptr);
    ASSERT_TRUE(Framed(*autoPlay));
    EXPECT_TRUE(Available().contains(Frame(*autoPlay)))
        << Frame(*autoPlay).x() << "," << Frame(*autoPlay).y();
    autoPlay->close();
}

// The Auto-Bet window is kept while hidden and shown again modally; its native window is made anew
// each time.
TEST_F(WindowPlacesTest, TheAutoBetWindowComesBackWhereItWasLeft) {
    const QPoint place = Available().topLeft() + QPoint(250, 120);
    std::vector<QPoint> places;
    for (int opening = 0; opening <= 5; ++opening) {
        testing::WhenModalOpens<frmAutoBet>([&](frmAutoBet& window) {
            if (opening == 0 ? Framed(window) && DragFrameTo(window, place) : Framed(window)) {
                (void)StandsAt(window, place);
                places.push_back(Frame(window).topLeft());
            }
            window.close();
        });
        Table.Program.Table.findChild<QAction*>("mnuAutoBet")->trigger();
        // The desktop has taken the closed window down once it gives the table the focus back; a
        // window shown again before then may never be framed by it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Table.Program.Table; },
                                    HangMilliseconds))
            << "opening " << opening << "; " << testing::KeysAt();
    }
    EXPECT_EQ(places, std::vector<QPoint>(6, place));
}

// Where the window's frame stands as the X server and the window manager tell it, apart from Qt's own
// reckoning: the window's inside on the screen, less the frame the window manager declares around it
// (_NET_FRAME_EXTENTS: left, right, top, bottom). None while it declares no frame.
std::optional<QPoint> DeclaredFrameCorner(const QWidget& window) {
    xcb_connection_t* connection = testing::X11Connection();
    const auto id = static_cast<xcb_window_t>(window.windowHandle()->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* extents = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, id, X11Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QPoint> corner;
    if (extents != nullptr && xcb_get_property_value_length(extents) == 16) {
        const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(extents));
        xcb_translate_coordinates_reply_t* inside = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
        if (inside != nullptr)
            corner = QPoint(inside->dst_x - static_cast<int>(sides[0]),
                            inside->dst_y - static_cast<int>(sides[2]));
        std::free(inside);
    }
    std::free(extents);
    return corner;
}

// A window opened at a saved place has the frame the window manager declares there: its corner, read
// from the X server, stands at the place saved.
TEST_F(WindowPlacesTest, TheDeclaredFrameStandsAtTheSavedPlace) {
    const QPoint place = Available().topLeft() + QPoint(210, 170);
    WindowPlace& saved = Table.Program.State.Windows.SummaryWindow;
    saved.Left = static_cast<float>(place.x() * 15);
    saved.Top = static_cast<float>(place.y() * 15);
    QWidget* window = Table.Open(SavedWindow::Summary);
    ASSERT_NE(window, nullptr);
    std::optional<QPoint> corner;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            corner = DeclaredFrameCorner(*window);
            return corner == place;
        },
        HangMilliseconds))
        << (corner ? std::to_string(corner->x()) + "," + std::to_string(corner->y()) : "no frame declared");
    ASSERT_TRUE(Table.Close(SavedWindow::Summary));
}

// The frame the window manager declares around the window (_NET_FRAME_EXTENTS), rewritten as a window
// manager does when it draws the frame anew, and put back when the test ends.
class DeclaredFrameRedrawn {
public:
    DeclaredFrameRedrawn(const QWidget& window, const QMargins& frame)
        : m_window(static_cast<xcb_window_t>(window.windowHandle()->winId())) {
        const std::optional<QMargins> declared = DeclaredFrameMargins(*window.windowHandle());
        m_original = declared.value_or(QMargins());
        Write(frame);
    }
    ~DeclaredFrameRedrawn() { Write(m_original); }
    DeclaredFrameRedrawn(const DeclaredFrameRedrawn&) = delete;
    DeclaredFrameRedrawn& operator=(const DeclaredFrameRedrawn&) = delete;

private:
    void Write(const QMargins& frame) {
        const uint32_t sides[] = {static_cast<uint32_t>(frame.left()), static_cast<uint32_t>(frame.right()),
                                  static_cast<uint32_t>(frame.top()), static_cast<uint32_t>(frame.bottom())};
        xcb_change_property(testing::X11Connection(), XCB_PROP_MODE_REPLACE, m_window,
                            X11Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4, sides);
        xcb_flush(testing::X11Connection());
    }

    xcb_window_t m_window;
    QMargins m_original;
};

// A window first opens beside the frame the window manager declares around the table as it opens, even
// when the window manager has just drawn that frame anew and the program has not yet heard of it: the
// frame Qt heard of before has a title bar of the old height.
TEST_F(WindowPlacesTest, AWindowFirstOpensBesideTheFrameTheWindowManagerDeclaresNow) {
    const QWidget& table = Table.Program.Table;
    ASSERT_TRUE(DeclaredFrameMargins(*table.windowHandle()).has_value())
        << "the window manager declares no frames";
    QPoint expected;
    QWidget* window = nullptr;
    {
        const QMargins taller = *DeclaredFrameMargins(*table.windowHandle()) + QMargins(0, 40, 0, 0);
        const DeclaredFrameRedrawn redrawn(table, taller);
        // No event runs between the new frame and the opening: the program hears nothing of it.
        const QRect frame = table.geometry().marginsAdded(taller);
        expected = QPoint(frame.right() + 1 + 10, frame.top() + 30 * 3);
        window = Table.Program.Table.Windows().Show(SavedWindow::Summary);
    }
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Framed(*window));
    EXPECT_TRUE(StandsAt(*window, expected)) << Frame(*window).x() << "," << Frame(*window).y() << " is not "
                                             << expected.x() << "," << expected.y();
    ASSERT_TRUE(Table.Close(SavedWindow::Summary));
}

// The root window's list of the hints the window manager supports, replaced for a test and put back
// when it ends.
class SupportedHintsReplaced {
public:
    explicit SupportedHintsReplaced(const std::vector<xcb_atom_t>& supported) : m_original(Read()) {
        Write(supported);
    }
    ~SupportedHintsReplaced() { Write(m_original); }
    SupportedHintsReplaced(const SupportedHintsReplaced&) = delete;
    SupportedHintsReplaced& operator=(const SupportedHintsReplaced&) = delete;

    static std::vector<xcb_atom_t> Read() {
        xcb_connection_t* connection = testing::X11Connection();
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, Root(), X11Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
            nullptr);
        std::vector<xcb_atom_t> atoms;
        if (reply != nullptr) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            atoms.assign(
                values, values + xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t)));
        }
        std::free(reply);
        return atoms;
    }

private:
    static xcb_window_t Root() {
        return xcb_setup_roots_iterator(xcb_get_setup(testing::X11Connection())).data->root;
    }
    static void Write(const std::vector<xcb_atom_t>& atoms) {
        xcb_change_property(testing::X11Connection(), XCB_PROP_MODE_REPLACE, Root(),
                            X11Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()),
                            atoms.data());
        xcb_flush(testing::X11Connection());
    }

    std::vector<xcb_atom_t> m_original;
};

// The number of requests the program sends the X server while it looks up the window's frame, counted
// by the numbers the connection gives its requests.
unsigned RequestsOfAFrameLookUp(const QWindow& window) {
    xcb_connection_t* connection = testing::X11Connection();
    const unsigned before = xcb_get_input_focus(connection).sequence;
    xcb_discard_reply(connection, before);
    (void)DeclaredFrameMargins(window);
    const unsigned after = xcb_get_input_focus(connection).sequence;
    xcb_discard_reply(connection, after);
    return after - before - 1;
}

// The hints the window manager supports are asked for once, not at each look-up of a frame, and again
// once they change: a window manager that stops declaring frames is followed, and one that declares
// them again.
TEST_F(WindowPlacesTest, TheWindowManagersHintsAreAskedOnceAndAgainOnceTheyChange) {
    QWidget* window = Table.Open(SavedWindow::Summary);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Framed(*window));
    const QWindow& native = *window->windowHandle();
    ASSERT_TRUE(DeclaredFrameMargins(native).has_value()) << "the window manager declares no frames";
    EXPECT_EQ(RequestsOfAFrameLookUp(native), 1u) << "only the window's frame is asked for";
    EXPECT_EQ(RequestsOfAFrameLookUp(native), 1u);
    {
        std::vector<xcb_atom_t> withoutFrames = SupportedHintsReplaced::Read();
        std::erase(withoutFrames, X11Atom("_NET_FRAME_EXTENTS"));
        const SupportedHintsReplaced replaced(withoutFrames);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !DeclaredFrameMargins(native).has_value(); }, HangMilliseconds));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return DeclaredFrameMargins(native).has_value(); }, HangMilliseconds));
    ASSERT_TRUE(Table.Close(SavedWindow::Summary));
}

// The table window and the windows open at the end of a run stand where they were after the next
// start.
TEST(WindowPlacesAcrossRuns, TheWindowsComeBackWhereTheyWereAfterARestart) {
    const testing::TempFolder folder{"window-places-restart"};
    const QRect area = Available();
    const QPoint tablePlace = area.topLeft() + QPoint(400, 300);
    const std::pair<SavedWindow, QPoint> open[] = {
        {SavedWindow::Summary, area.topLeft() + QPoint(40, 60)},
        {SavedWindow::FlagValues, area.topLeft()},
        {SavedWindow::RollPad, area.topLeft() + QPoint(900, 20)},
        {SavedWindow::EventsLog, area.topLeft() + QPoint(100, 500)},
    };
    QSize tableSize;
    {
        Desk first(folder.Path());
        ASSERT_TRUE(first.ShowTable());
        ASSERT_TRUE(DragFrameTo(first.Program.Table, tablePlace));
        tableSize = first.Program.Table.size();
        for (const auto& [window, place] : open) {
            QWidget* shown = first.Open(window);
            ASSERT_NE(shown, nullptr);
            ASSERT_TRUE(DragFrameTo(*shown, place));
        }
        ASSERT_TRUE(first.Exit());
    }

    Desk second(folder.Path());
    testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
    ASSERT_TRUE(second.Program.App.Start());
    frmCrapTable& table = second.Program.Table;
    ASSERT_TRUE(Framed(table));
    EXPECT_EQ(Frame(table).topLeft(), tablePlace);
    EXPECT_EQ(table.size(), tableSize);
    for (const auto& [window, place] : open) {
        QWidget* shown = second.Program.Table.Windows().Find(window);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(Framed(*shown));
        EXPECT_EQ(Frame(*shown).topLeft(), place) << static_cast<int>(window);
    }
}

// At a first start, with no game kept from a last run, the table's frame stands at its first place,
// wherever the window manager would have put it of its own accord.
TEST(WindowPlacesAtAFirstStart, TheTableStandsAtItsFirstPlace) {
    const testing::TempFolder folder{"window-places-first-start"};
    Desk desk(folder.Path());
    testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
    ASSERT_TRUE(desk.Program.App.Start());
    frmCrapTable& table = desk.Program.Table;
    ASSERT_TRUE(Framed(table));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame(table).topLeft() == TableFirstPlace; }, HangMilliseconds))
        << Frame(table).x() << "," << Frame(table).y();
    EXPECT_FALSE(table.isMinimized());
}

// At a first start the Games Log, the largest of the windows, first opens beside the table, over none
// of its title bar, menus and status strip, so that the table's clicks and keys stay the table's.
TEST(WindowPlacesAtAFirstStart, TheGamesLogFirstOpensBesideTheTable) {
    const testing::TempFolder folder{"window-places-first-games-log"};
    Desk desk(folder.Path());
    testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
    ASSERT_TRUE(desk.Program.App.Start());
    frmCrapTable& table = desk.Program.Table;
    ASSERT_TRUE(Framed(table));
    ASSERT_TRUE(StandsAt(table, TableFirstPlace));
    QWidget* log = desk.Open(SavedWindow::GamesLog);
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(StandsAt(*log, FirstPlaceBeside(table, 1)))
        << Frame(*log).x() << "," << Frame(*log).y() << " beside the table's " << Frame(table).x() << ","
        << Frame(table).y() << " " << Frame(table).width() << "x" << Frame(table).height();
    EXPECT_FALSE(MeetsTheTablesBands(Frame(*log), table));
    EXPECT_TRUE(Available().contains(Frame(*log)));
}

// How far the About box's frame stands from its place centred over the table's frame: across, the
// middle of its frame on the middle of the table's; down, the middle of its inside on the middle of the
// table's frame.
QPoint AboutBoxOffCentre(const QWidget& box, const QWidget& table) {
    const QRect over = Frame(table);
    const QRect frame = Frame(box);
    const QPoint centred(over.x() + over.width() / 2 - frame.width() / 2,
                         over.y() + over.height() / 2 - box.height() / 2);
    return frame.topLeft() - centred;
}

bool AboutBoxCentred(const QWidget& box, const QWidget& table) {
    const QPoint off = AboutBoxOffCentre(box, table);
    return FramedNow(box) && FramedNow(table) && std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

// The splash at a first start stands centred over the table's frame, as the window manager has drawn
// it, just as the About box does from the Help menu.
TEST(WindowPlacesAtAFirstStart, TheSplashStandsCentredOverTheTable) {
    const testing::TempFolder folder{"window-places-splash"};
    Desk desk(folder.Path());
    frmCrapTable& table = desk.Program.Table;
    std::vector<std::string> seen;
    const auto look = [&](const char* shown) {
        return [&seen, &table, shown](frmAbout& box) {
            // Centred, and still so once the window manager has handled what it was asked until then.
            const auto centredNow = [&] { return AboutBoxCentred(box, table); };
            const bool centred = QTest::qWaitFor(centredNow, HangMilliseconds) &&
                                 testing::WindowManagerCaughtUp() &&
                                 QTest::qWaitFor(centredNow, HangMilliseconds);
            const QPoint off = AboutBoxOffCentre(box, table);
            seen.push_back(std::string(shown) + (centred ? ": centred"
                                                         : ": " + std::to_string(off.x()) + "," +
                                                               std::to_string(off.y()) + " off centre"));
            box.accept();
        };
    };
    testing::WhenModalOpens<frmAbout>(look("splash"));
    ASSERT_TRUE(desk.Program.App.Start());
    testing::WhenModalOpens<frmAbout>(look("Help > About"));
    table.findChild<QAction*>("mnuAboutCraps")->trigger();
    EXPECT_EQ(seen, (std::vector<std::string>{"splash: centred", "Help > About: centred"}));
}

// A table closed while minimised comes back normal at the next start, where it stood before it was
// minimised.
TEST(WindowPlacesAcrossRuns, ATableClosedMinimisedComesBackNormalWhereItWasLeft) {
    const testing::TempFolder folder{"window-places-minimised"};
    const QPoint tablePlace = Available().topLeft() + QPoint(300, 200);
    {
        Desk first(folder.Path());
        ASSERT_TRUE(first.ShowTable());
        ASSERT_TRUE(DragFrameTo(first.Program.Table, tablePlace));
        // The player minimises it with the window manager's button.
        ASSERT_TRUE(testing::PressMinimiseUntil(first.Program.Table,
                                                [&] { return first.Program.Table.isMinimized(); }));
        ASSERT_TRUE(first.Exit());
    }

    Desk second(folder.Path());
    testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
    ASSERT_TRUE(second.Program.App.Start());
    frmCrapTable& table = second.Program.Table;
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.isMinimized() || FramedNow(table); }, HangMilliseconds));
    EXPECT_FALSE(table.isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame(table).topLeft() == tablePlace; }, HangMilliseconds))
        << Frame(table).x() << "," << Frame(table).y();
}

// The help window opens centred over the table, wholly on the screen, wherever the table stands (the
// desktop would put it wherever it finds room, or partly below the screen's edge).
TEST(HelpWindowPlace, TheHelpWindowOpensWhollyOnTheScreen) {
    const testing::TempFolder folder{"help-window-place"};
    testing::RecordedProgram program{GamePaths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()},
                                     {.Help = true}};
    frmCrapTable& table = program.Table;
    table.show();
    ASSERT_TRUE(Framed(table));
    const QRect area = Available();
    const QSize tableFrame = Frame(table).size();
    const QPoint middle = area.center() - QPoint(tableFrame.width() / 2, tableFrame.height() / 2);
    for (const QPoint& corner :
         {middle, area.topLeft(),
          area.bottomRight() - QPoint(tableFrame.width() - 1, tableFrame.height() - 1)}) {
        ASSERT_TRUE(DragFrameTo(table, corner));
        table.findChild<QAction*>("mnuContents")->trigger();
        QPointer<QWidget> help;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "frmHelp" && window->isVisible())
                help = window;
        }
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(Framed(*help));
        EXPECT_TRUE(area.contains(Frame(*help))) << Frame(*help).x() << "," << Frame(*help).y() << " "
                                                 << Frame(*help).width() << "x" << Frame(*help).height();
        if (corner == middle) {
            EXPECT_LE((Frame(*help).center() - Frame(table).center()).manhattanLength(), 2);
        }
        help->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.isNull(); }, HangMilliseconds));
    }
}

}  // namespace
}  // namespace rv
