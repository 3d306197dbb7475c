#include "table/ui/frmCrapTable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "commands/roll_dice.h"
#include "commands/save_game.h"
#include "common/ui/frmAbout.h"
#include "dice/dice_roll_recorder.h"
#include "game/game.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/ui/key_in_box.h"
#include "vocab/dice_roll.h"

namespace rv {
namespace {

struct TableFixture : ::testing::Test {
    TableFixture() { t.Game.Paths.DataFolder = folder.Path(); }
    testing::TempFolder folder{"table-window"};
    testing::RecordedProgram t;
    frmCrapTable& table = t.Table;
};

TEST_F(TableFixture, OpensTitledWithTheWholeTableShown) {
    table.show();
    EXPECT_EQ(table.windowTitle(), "Rolvenna");
    EXPECT_EQ(table.picLayout->size(), QSize(640, 440));
    EXPECT_EQ(table.picLayout->pos(), QPoint(0, 0));
    table.resize(900, 700);
    EXPECT_EQ(table.picLayout->x(), (table.centralWidget()->width() - 640) / 2);
    testing::SaveScreenshot(table, "frmCrapTable");
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    table.findChild<QAction*>("mnuKeyInBetAmounts")->trigger();  // a change to the game
    t.Recorder.Answer(2);                                        // "Save Game?": No
    EXPECT_TRUE(table.close());
    // The game is kept for the next run whatever was answered.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "default.crp"));
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Save Game?");
}

// A window manager shows the icon a window carries in its title bar: the table, the windows it
// opens and their dialogs carry the program's.
TEST_F(TableFixture, EveryWindowCarriesTheProgramIcon) {
    table.show();
    QWidget* summary = table.Windows().Show(SavedWindow::Summary);
    ASSERT_NE(summary, nullptr);
    QDialog dialog(summary);
    for (const QWidget* window : std::initializer_list<const QWidget*>{&table, summary, &dialog}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_FALSE(window->windowIcon().isNull());
        EXPECT_EQ(window->windowIcon().pixmap(64).toImage().pixel(32, 60), qRgb(0, 120, 40));
    }
}

// Start-up opens the game: drawing it on the table changes nothing, so closing right after asks
// nothing, and a change the player makes afterwards is asked about.
TEST_F(TableFixture, ClosingRightAfterTheStartAsksNothingToSave) {
    const auto start = [](testing::RecordedProgram& program) {
        testing::WhenModalOpens<frmAbout>(
            [](frmAbout& splash) { QTest::mouseClick(splash.cmdAboutOK, Qt::LeftButton); });
        return program.App.Start();
    };
    const auto asked = [](const testing::RecordedProgram& program) {
        return std::any_of(program.Recorder.MessageBoxes.begin(), program.Recorder.MessageBoxes.end(),
                           [](const auto& box) { return box.Title == "Save Game?"; });
    };
    ASSERT_TRUE(start(t));
    EXPECT_TRUE(table.close());
    EXPECT_FALSE(asked(t));

    // The next run opens the game just kept; the player's F9 (key-in bet amounts) is a change.
    testing::RecordedProgram next;
    next.Game.Paths = t.Game.Paths;
    ASSERT_TRUE(start(next));
    QTest::keyClick(next.Table.picLayout, Qt::Key_F9);
    next.Recorder.Answer(2);  // "Save Game?": No
    EXPECT_TRUE(next.Table.close());
    EXPECT_TRUE(asked(next));
}

// The splash is closed as the player closes it; true when the start succeeded.
bool StartProgram(testing::RecordedProgram& program) {
    testing::WhenModalOpens<frmAbout>(
        [](frmAbout& splash) { QTest::mouseClick(splash.cmdAboutOK, Qt::LeftButton); });
    return program.App.Start();
}

// A game kept with key-in bet amounts on comes back with the box open on the table, taking the
// table's clicks; F9 then turns it off.
TEST_F(TableFixture, AGameKeptWithKeyInOnComesBackWithTheKeyInBox) {
    ASSERT_TRUE(StartProgram(t));
    QTest::keyClick(table.picLayout, Qt::Key_F9);
    ASSERT_TRUE(table.txtEnterBet->isVisible());
    t.Recorder.Answer(2);  // "Save Game?": No
    ASSERT_TRUE(table.close());

    testing::RecordedProgram next;
    next.Game.Paths = t.Game.Paths;
    ASSERT_TRUE(StartProgram(next));
    frmCrapTable& again = next.Table;
    EXPECT_TRUE(next.State.Table.KeyInBetAmountsOn);
    EXPECT_TRUE(again.findChild<QAction*>("mnuKeyInBetAmounts")->isChecked());
    ASSERT_TRUE(again.txtEnterBet->isVisible());
    EXPECT_FALSE(next.State.Roll.GameModified);
    // A click on the Field moves the box there.
    const QPoint field(static_cast<int>(next.State.Table.Spots.SpotX[bet::Field]),
                       static_cast<int>(next.State.Table.Spots.SpotY[bet::Field]));
    QTest::mouseMove(again.picLayout, field);
    QTest::mouseClick(again.picLayout, Qt::LeftButton, Qt::NoModifier, field);
    EXPECT_EQ(again.Input().KeyInSpot, bet::Field);
    EXPECT_EQ(again.txtEnterBet->pos(), field - QPoint(11, 11));
    QTest::keyClick(again.txtEnterBet, Qt::Key_F9);
    EXPECT_FALSE(next.State.Table.KeyInBetAmountsOn);
    EXPECT_FALSE(again.txtEnterBet->isVisible());
}

// Every start opens the kept game, and the stick calls are those of the game's stick person.
TEST_F(TableFixture, TheKeptGamesStickPersonCallsTheDice) {
    for (const char* person : {"Amy", "Stickman"}) {
        for (int call = 1; call <= 18; ++call)
            std::ofstream(folder /
                          (person + std::string(call < 10 ? "0" : "") + std::to_string(call) + ".stk"));
    }
    const GamePaths paths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()};
    {
        testing::RecordedProgram first(paths);
        ASSERT_TRUE(StartProgram(first));
        ASSERT_EQ(first.Game.Session.Sounds.StickPersonName,
                  (std::vector<std::string>{"2", "Amy", "Stickman"}));
        first.State.Settings.StickPerson = 2;  // Stickman, as chosen on the Sound tab
        first.Recorder.Answer(2);              // "Save Game?": No
        ASSERT_TRUE(first.Table.close());
    }
    testing::RecordedProgram next(paths);
    ASSERT_TRUE(StartProgram(next));
    EXPECT_EQ(next.State.Settings.StickPerson, 2);
    const auto& calls = next.Game.Session.Sounds.StickCallPath;
    for (int call = 1; call <= 18; ++call)
        EXPECT_EQ(std::filesystem::path(calls[call]).filename().string().substr(0, 8), "Stickman") << call;
}

TEST_F(TableFixture, MenusCarryEveryCommandWithItsKey) {
    struct Entry {
        const char* Name;
        const char* Caption;
        const char* Key;
    };
    const Entry entries[] = {
        {"mnuNew", "&New", ""},
        {"mnuShowPath", "Show &Path", ""},
        {"mnuExit", "E&xit", ""},
        {"mnuRollDice", "&Roll the Dice  (Right mouse button)", "F2"},
        {"mnuAutoPlay", "Auto-&Play ...", "F3"},
        {"mnuBuyPlaceBet", "\"B&uy\" Place Bet", "F5"},
        {"mnuCallAllBetsOn", "Call &all bets \"ON\"", "Shift+F6"},
        {"mnuRemoveAllBets", "Remo&ve all bets", "Shift+Del"},
        {"mnuDisplayBetAmounts", "D&isplay bets as numbers", "F11"},
        {"mnuBankroll", "&Bankroll / Hyper-Drive ...", ""},
        {"mnuAboutCraps", "&About Rolvenna ...", ""},
    };
    for (const Entry& e : entries) {
        const QAction* action = table.findChild<QAction*>(e.Name);
        ASSERT_NE(action, nullptr) << e.Name;
        EXPECT_EQ(action->text(), e.Caption);
        EXPECT_EQ(action->shortcut().toString(), e.Key) << e.Name;
    }
    const QList<QAction*> titles = table.menuBar()->actions();
    ASSERT_EQ(titles.size(), 4);
    EXPECT_EQ(titles[0]->text(), "&Game");
    EXPECT_EQ(titles[3]->text(), "&Help");
}

TEST_F(TableFixture, CheckMarksFollowTheirCommands) {
    QAction* hop = table.findChild<QAction*>("mnuDisplayHopBets");
    hop->trigger();
    EXPECT_TRUE(t.Game.State.Table.HopBetsShown);
    hop->trigger();
    EXPECT_FALSE(t.Game.State.Table.HopBetsShown);
}

TEST_F(TableFixture, OpeningTheGameMenuOffersToStopHyperDrive) {
    t.Game.State.Roll.HyperDriveOn = true;
    t.Game.State.Roll.KeepRolling = true;
    t.Recorder.Answer(1);
    emit table.mnuGame->aboutToShow();
    EXPECT_FALSE(t.Game.State.Roll.KeepRolling);

    // Closing during Hyper-Drive and answering No keeps the program running.
    t.Recorder.Answer(2);
    table.show();
    EXPECT_FALSE(table.close());
    EXPECT_TRUE(table.isVisible());
}

TEST_F(TableFixture, TheAboutBoxStaysCentredOnTheTableWhereverTheDesktopPutsIt) {
    table.show();
    // A window manager places the table after it is mapped, while the splash is already up.
    QPoint shown, expected;
    testing::WhenModalOpens<frmAbout>([&](frmAbout& about) {
        table.move(table.x() + 120, table.y() + 70);
        QApplication::processEvents();
        shown = about.pos();
        const frmAbout fresh(t.Game, QPixmap(), &table);
        expected = fresh.pos();
        about.cmdAboutOK->click();
    });
    table.ShowAboutBox();
    EXPECT_EQ(shown, expected);
}

// The table window as the program is built: the table port is the window, so the caption and the
// minimised state are the window's own; the questions go to the recorder.
struct WiredTableFixture : ::testing::Test {
    WiredTableFixture() {
        Game.Paths.DataFolder = folder.Path();
        Table.show();
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const MessageBoxRequest& box : Recorder.MessageBoxes)
            titles.push_back(box.Title);
        return titles;
    }
    testing::TempFolder folder{"table-window-life"};
    testing::RecordedProgram Program;
    testing::RecordingPorts& Recorder = Program.Recorder;
    rv::Game& Game = Program.Game;
    frmCrapTable& Table = Program.Table;
};

TEST_F(WiredTableFixture, ARunThatEndsWhileMinimisedIsToldOnRestoreUnderTheGameName) {
    ASSERT_TRUE(SaveGame(Game, (folder.Path() / "Evening.crp").string()));
    EXPECT_EQ(Table.windowTitle().toStdString(), "Rolvenna (evening.crp)");
    const auto rolls = folder.Path() / "rolls.rol";
    const uint8_t bytes[] = {EncodeDiceRoll({3, 4}), EncodeDiceRoll({2, 2})};
    std::ofstream(rolls, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    ASSERT_EQ(OpenDiceRollFile(Game, rolls.string()), FileStatus::Read);
    Game.State.Dice.RecorderMode = RecorderModeValue::Playback;
    Game.State.Settings.NoticeFlags = 0;

    Table.showMinimized();
    EXPECT_EQ(Table.windowTitle().toStdString(), "Rolvenna");
    CommandHyperDriveActive(Game);
    EXPECT_EQ(Table.windowTitle().toStdString(), "Rolvenna Hyper-Drive Stopped");
    EXPECT_TRUE(Recorder.MessageBoxes.empty());

    Recorder.Answer(0);  // the stop reason: OK
    Recorder.Answer(1);  // rewind: Yes
    Table.showNormal();
    EXPECT_EQ(Table.windowTitle().toStdString(), "Rolvenna (evening.crp)");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Hyper-Drive Stopped", "Dice Roll File"}));
    EXPECT_EQ(Recorder.MessageBoxes[0].Text, EndOfDiceRollFile);
    EXPECT_EQ(Game.State.Dice.NextRollNumber, 1);

    // Minimised and restored again: the name stays, and nothing more is told.
    Table.showMinimized();
    Table.showNormal();
    EXPECT_EQ(Table.windowTitle().toStdString(), "Rolvenna (evening.crp)");
    EXPECT_EQ(Recorder.MessageBoxes.size(), 2u);
}
}  // namespace
}  // namespace rv
