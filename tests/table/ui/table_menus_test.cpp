// Every entry of every menu of the table window, walked through its submenus: each is enabled and
// does something, in a fresh game and while Hyper-Drive and Auto-Betting run.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// QObject::receivers is protected; a pointer to it taken through a derived class reads it for any
// object.
struct SignalPeek : QObject {
    using QObject::receivers;
};

int Receivers(const QAction& action, const char* signal) {
    constexpr auto peek = &SignalPeek::receivers;
    return (action.*peek)(signal);
}

// A menu listens to its own entries; what an entry does is what listens beyond that.
bool Connected(const QAction& action, const char* signal) {
    QMenu probe;
    const int menuOwn = Receivers(*probe.addAction("probe"), signal);
    return Receivers(action, signal) > menuOwn;
}

// The entries of a menu, each submenu's entries after its own entry; separators left out.
void Walk(QMenu& menu, std::vector<QAction*>& entries) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        entries.push_back(action);
        if (QMenu* sub = action->menu())
            Walk(*sub, entries);
    }
}

std::vector<QAction*> EveryEntry(frmCrapTable& table) {
    std::vector<QAction*> entries;
    for (QAction* title : table.menuBar()->actions()) {
        if (QMenu* menu = title->menu())
            Walk(*menu, entries);
    }
    return entries;
}

// Entries the table window disables, by name. There are none: the menu titles never disable, hide
// or mark an entry, and every window a menu entry opens is in the program.
const std::set<std::string> DisabledByRule = {};

struct TableMenusFixture : ::testing::Test {
    TableMenusFixture() { t.Game.Paths.DataFolder = folder.Path(); }
    testing::TempFolder folder{"table-menus"};
    testing::RecordedProgram t;
    frmCrapTable& table = t.Table;

    void ExpectEveryEntryEnabledAndConnected() {
        const std::vector<QAction*> entries = EveryEntry(table);
        // Game 8, Action 15, Statistics 10, Help 2.
        EXPECT_EQ(entries.size(), 35u);
        for (QAction* entry : entries) {
            const std::string name = entry->objectName().toStdString();
            SCOPED_TRACE(name + " \"" + entry->text().toStdString() + "\"");
            EXPECT_FALSE(name.empty()) << "every entry bears its control name";
            EXPECT_TRUE(entry->isVisible());
            EXPECT_EQ(entry->isEnabled(), !DisabledByRule.contains(name));
            if (!entry->isEnabled())
                continue;
            // A check entry acts on its toggle; any other on its trigger or by opening its submenu.
            const bool acts = entry->menu() != nullptr || Connected(*entry, SIGNAL(triggered(bool))) ||
                              (entry->isCheckable() && Connected(*entry, SIGNAL(toggled(bool))));
            EXPECT_TRUE(acts) << "an enabled entry that does nothing";
        }
    }
};

TEST_F(TableMenusFixture, EveryEntryOfEveryMenuIsEnabledAndDoesSomethingInAFreshGame) {
    ExpectEveryEntryEnabledAndConnected();
}

TEST_F(TableMenusFixture, OpeningTheMenusWhileHyperDriveAndAutoBettingRunLeavesEveryEntryEnabled) {
    t.State.Roll.HyperDriveOn = true;
    t.State.Roll.KeepRolling = true;
    t.State.Script.AutoBetRunning = true;
    // The interrupt questions, answered No: the run goes on and the menus open as they are.
    t.Recorder.Answer(2);
    emit table.mnuGame->aboutToShow();
    t.Recorder.Answer(2);
    emit table.mnuAction->aboutToShow();
    emit table.mnuStatistics->aboutToShow();
    emit table.mnuHelp->aboutToShow();
    EXPECT_TRUE(t.State.Roll.KeepRolling);
    EXPECT_TRUE(t.State.Script.AutoBetRunning);
    ExpectEveryEntryEnabledAndConnected();
    t.State.Roll.HyperDriveOn = false;
    t.State.Roll.KeepRolling = false;
    t.State.Script.AutoBetRunning = false;
}

// The game file keeps which of these windows are open, so opening one from the Action menu, and
// closing the pad there, is a change the game asks to save.
TEST_F(TableMenusFixture, OpeningTheWindowsTheGameKeepsMarksTheGameChanged) {
    table.show();
    for (const char* name :
         {"mnuDiceRollFiles", "mnuAutoPlay", "mnuRollYourOwnNumbers", "mnuRollYourOwnNumbers"}) {
        SCOPED_TRACE(name);
        t.State.Roll.GameModified = false;
        table.findChild<QAction*>(name)->trigger();
        EXPECT_TRUE(t.State.Roll.GameModified);
    }
    EXPECT_FALSE(t.State.Windows.RollPadWindow.Open);
}

}  // namespace
}  // namespace rv
