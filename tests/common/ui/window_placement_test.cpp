/*
 * Runs the program on the offscreen platform and checks where its windows end up against the
 * primary screen's available area. One group opens windows from awkward starting points: a saved
 * place partly off the screen, and a table at the top edge. The other closes a first program's
 * table window and then starts the fixture's program with the same folder paths, expecting the
 * window's earlier state back. Saved places count 15 units to a pixel, so the tests multiply Qt's
 * pixels by 15 before writing or comparing them.
 */
#include "common/ui/window_placement.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <ostream>

#include "bets/ui/frmAutoPlay.h"
#include "common/ui/frmAbout.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

// These overloads stand outside rv because GoogleTest finds PrintTo through the namespace of the
// argument's type, and Qt's QPoint and QSize are global types.
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << "x" << size.height();
}

namespace rv {
namespace {

// Offscreen windows have no frame; the placing around frames is tried under a window manager
// (tests/desktop). Here: what the screen's edges do to the places.
QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

struct WindowPlacement : ::testing::Test {
    WindowPlacement() {
        Program.Game.Paths.ProgramFolder = Folder.Path();
        Program.Game.Paths.DataFolder = Folder.Path();
    }
    // Declared before Program, so it is destroyed after it and the folder outlives the program
    // that was given its path.
    testing::TempFolder Folder{"window-placement"};
    testing::RecordedProgram Program;
};

TEST_F(WindowPlacement, AWindowSavedPartlyOffTheScreenOpensWhollyOnItAndKeepsThatPlace) {
    Program.Table.show();
    const QRect area = Available();
    // A reference into the program's state, not a copy: the values written below are what Show
    // starts from, and the later checks read what the state holds after it. A saved x of -300
    // pixels is written as -4500.
    WindowPlace& place = Program.State.Windows.BetResultsWindow;
    struct Case {
        QPoint Saved;
        const char* Where;
    };
    for (const Case& c : {Case{{-300, -200}, "above and left of the screen"},
                          Case{{area.right() - 100, area.bottom() - 50}, "below and right of the screen"},
                          Case{{area.left() + 10, area.top() - 5}, "its title bar just above the top"}}) {
        place.Left = static_cast<float>(c.Saved.x() * 15);
        place.Top = static_cast<float>(c.Saved.y() * 15);
        QWidget* window = Program.Table.Windows().Show(SavedWindow::BetResults);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(area.contains(window->frameGeometry())) << c.Where;
        // The place it was given is what is saved.
        EXPECT_EQ(place.Left, static_cast<float>(window->frameGeometry().x() * 15)) << c.Where;
        EXPECT_EQ(place.Top, static_cast<float>(window->frameGeometry().y() * 15)) << c.Where;
        window->close();
        // Carries out deletions that closing has deferred, which a plain pass over pending events
        // would leave waiting, so one case's window does not linger into the next.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WindowPlacement, AutoPlayBesideATableAtTheTopOpensWhollyOnTheScreen) {
    Program.Table.show();
    Program.Table.move(Available().topLeft() + QPoint(100, 0));
    Program.Table.findChild<QAction*>("mnuAutoPlay")->trigger();
    auto* autoPlay = Program.Table.findChild<frmAutoPlay*>("frmAutoPlay", Qt::FindDirectChildrenOnly);
    ASSERT_NE(autoPlay, nullptr);
    EXPECT_GE(autoPlay->frameGeometry().top(), Available().top());
    EXPECT_TRUE(Available().contains(autoPlay->frameGeometry()));
    autoPlay->close();
}

// The table window is where the player left it when the program starts again, at its size.
TEST_F(WindowPlacement, TheTableWindowComesBackWhereItWasLeft) {
    const QPoint place = Available().topLeft() + QPoint(40, 30);
    QSize size;
    {
        // Lives in its own block, so this program is destroyed before the fixture's one starts.
        testing::RecordedProgram first;
        first.Game.Paths = Program.Game.Paths;
        first.Table.show();
        first.Table.resize(700, 500);
        first.Table.move(place);
        // Lets the pending move and resize events arrive before the size is read.
        QApplication::processEvents();
        size = first.Table.size();
        // The answer has to be queued before close, which asks the question while it runs.
        first.Recorder.Answer(2);  // "Save Game?": No
        ASSERT_TRUE(first.Table.close());
    }
    // Registered ahead of Start, because the splash is modal and holds Start up until something
    // accepts it.
    testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
    ASSERT_TRUE(Program.App.Start());
    EXPECT_EQ(Program.Table.frameGeometry().topLeft(), place);
    EXPECT_EQ(Program.Table.size(), size);
}

// A table window left maximised comes back maximised.
TEST_F(WindowPlacement, AMaximisedTableWindowComesBackMaximised) {
    {
        testing::RecordedProgram first;
        first.Game.Paths = Program.Game.Paths;
        first.Table.show();
        first.Table.showMaximized();
        QApplication::processEvents();
        first.Recorder.Answer(2);  // "Save Game?": No
        ASSERT_TRUE(first.Table.close());
    }
    testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
    ASSERT_TRUE(Program.App.Start());
    EXPECT_TRUE(Program.Table.isMaximized());
}

}  // namespace
}  // namespace rv
