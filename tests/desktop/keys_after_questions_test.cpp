// After every message box the keyboard goes back to the window that asked it, on a display whose
// window manager picks the window that takes the keyboard when one closes (openbox, on a display of
// its own: scripts/run_under_window_manager). Openbox passes over some kinds of window when it picks,
// so a window of such a kind would leave the keys with the table: its next F2 would roll the dice.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/save_game.h"
#include "common/ui/frmAbout.h"
#include "game/game.h"
#include "kit/ui/frmMsg.h"
#include "support/copy_in_child.h"
#include "support/temp_folder.h"
#include "support/ui/program_on_display.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "support/ui/x11_hands.h"
#include "table/data_folder_access.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

namespace rv {
namespace {

using testing::ProgramOnDisplay;

// How the player leaves the message box.
enum class Answer { Ok, Yes, No, Cancel, Escape };

const char* Named(Answer answer) {
    static constexpr const char* Names[] = {"OK", "Yes", "No", "Cancel", "Esc"};
    return Names[static_cast<int>(answer)];
}

void Give(Answer answer, frmMsg& box) {
    if (answer == Answer::Escape) {
        QTest::keyClick(&box, Qt::Key_Escape);
        // A question without Cancel waits for its answer after Esc: No gives it.
        if (box.isVisible())
            box.cmdButton[2]->click();
        return;
    }
    // OK, Yes, No and Cancel are the box's buttons 0 to 3.
    box.cmdButton[static_cast<size_t>(answer)]->click();
}

// The window that asks; `Within` opens it as the player does, runs the questions in it, and closes it.
struct AskingWindow {
    const char* Name;
    std::function<void(ProgramOnDisplay&, const std::function<void(QWidget&)>&)> Within;
    // Asks the question in the window, and returns once the box has been answered.
    std::function<void(ProgramOnDisplay&, QWidget&)> Ask;
    std::vector<Answer> Answers;
};

// A modeless window that the table's menu (or the statistics menu) opens.
auto Modeless(SavedWindow window) {
    return [window](ProgramOnDisplay& desk, const std::function<void(QWidget&)>& questions) {
        QWidget* shown = desk.App.Table.Windows().Show(window);
        ASSERT_NE(shown, nullptr);
        questions(*shown);
        shown->close();
        // Gone before it is opened again.
        ASSERT_TRUE(testing::WaitUntil([&] { return desk.App.Table.Windows().Find(window) == nullptr; }));
    };
}

// A modal window opened from a menu entry of the table: the entry returns once the questions ran.
auto ModalFromTableMenu(const char* entry) {
    return [entry](ProgramOnDisplay& desk, const std::function<void(QWidget&)>& questions) {
        testing::WhenModalOpens<QWidget>([&](QWidget& window) {
            questions(window);
            window.close();
        });
        desk.App.Table.findChild<QAction*>(entry)->trigger();
    };
}

// The roll-your-own pad, which F12 at the table opens and closes.
void Pad(ProgramOnDisplay& desk, const std::function<void(QWidget&)>& questions) {
    desk.App.Table.findChild<QAction*>("mnuRollYourOwnNumbers")->trigger();
    auto* pad = desk.App.Table.findChild<QWidget*>("frmRYON");
    ASSERT_NE(pad, nullptr);
    questions(*pad);
    desk.App.Table.findChild<QAction*>("mnuRollYourOwnNumbers")->trigger();
}

auto Triggering(const char* action) {
    return [action](ProgramOnDisplay&, QWidget& window) {
        auto* entry = window.findChild<QAction*>(action);
        ASSERT_NE(entry, nullptr) << action;
        entry->trigger();
    };
}

auto Pressing(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return [key, modifiers](ProgramOnDisplay&, QWidget& window) {
        ASSERT_TRUE(testing::PressKeyIn(window, key, modifiers));
    };
}

auto Clicking(const char* button) {
    return [button](ProgramOnDisplay&, QWidget& window) {
        auto* control = window.findChild<QAbstractButton*>(button);
        ASSERT_NE(control, nullptr) << button;
        control->click();
    };
}

const AskingWindow AskingWindows[] = {
    {"Chip-Stacks, Delete All Values",
     Modeless(SavedWindow::ChipStacks),
     Pressing(Qt::Key_U, Qt::ControlModifier),
     {Answer::Yes, Answer::No, Answer::Escape}},
    {"Chip-Stacks, Delete All Names",
     Modeless(SavedWindow::ChipStacks),
     Pressing(Qt::Key_N, Qt::ControlModifier),
     {Answer::No}},
    {"Chip-Stacks, Delete All",
     Modeless(SavedWindow::ChipStacks),
     Pressing(Qt::Key_Delete, Qt::ShiftModifier),
     {Answer::Escape}},
    {"Bankroll", Modeless(SavedWindow::Bankroll), Triggering("mnuSetAverage"), {Answer::Ok, Answer::Cancel}},
    {"Summary", Modeless(SavedWindow::Summary), Triggering("mnuPrint"), {Answer::No, Answer::Escape}},
    {"Roll Totals", Modeless(SavedWindow::RollTotals), Triggering("mnuPrint"), {Answer::No}},
    {"Roll Frequencies", Modeless(SavedWindow::RollFreqs), Triggering("mnuPrint"), {Answer::No}},
    {"Bet Results", Modeless(SavedWindow::BetResults), Triggering("mnuPrint"), {Answer::No}},
    {"Bet Trends", Modeless(SavedWindow::BetTrends), Triggering("mnuPrint"), {Answer::No}},
    {"Games Log", Modeless(SavedWindow::GamesLog), Triggering("mnuPrintHistogram"), {Answer::No}},
    // A log with a roll in it asks before it prints.
    {"Events Log",
     Modeless(SavedWindow::EventsLog),
     [](ProgramOnDisplay& desk, QWidget& log) {
         testing::RollAtTheTable(desk.Assembled, 3, 4);
         Triggering("mnuPrint")(desk, log);
     },
     {Answer::No}},
    {"Dice Roll Files", Modeless(SavedWindow::DiceRollFiles), Clicking("optRecorderStatus1"), {Answer::Ok}},
    // The pad asks whether to stop a script that runs.
    {"roll-your-own pad",
     Pad,
     [](ProgramOnDisplay& desk, QWidget& pad) {
         desk.App.Game.State.Script.AutoBetRunning = true;
         Clicking("cmdRandomRoll")(desk, pad);
         desk.App.Game.State.Script.AutoBetRunning = false;
     },
     {Answer::No, Answer::Yes}},
    {"Hot-Keys window", ModalFromTableMenu("mnuHotKeys"), Triggering("mnuPrint"), {Answer::No}},
    {"Configure window", ModalFromTableMenu("mnuConfigure"), Triggering("mnuPrintAdvPay"), {Answer::No}},
};

struct KeysAfterQuestions : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(Desk.ShowTable()); }

    ProgramOnDisplay Desk{"keys-after-questions"};
};

// Each window with a question, each answer: once the window manager has picked the window that takes
// the keyboard, the display names the asking window active, and so does the program.
TEST_F(KeysAfterQuestions, TheWindowThatAskedHasTheKeysAfterEveryAnswer) {
    std::vector<std::string> expected;
    std::vector<std::string> seen;
    for (const AskingWindow& each : AskingWindows) {
        SCOPED_TRACE(each.Name);
        each.Within(Desk, [&](QWidget& window) {
            for (const Answer answer : each.Answers) {
                const std::string asked = std::string(each.Name) + ", " + Named(answer) + ": ";
                expected.push_back(asked + window.windowTitle().toStdString());
                window.activateWindow();
                ASSERT_TRUE(testing::WaitUntil([&] { return QApplication::activeWindow() == &window; }));
                bool answered = false;
                testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
                    answered = testing::WaitUntil([&] { return QApplication::activeWindow() == &box; });
                    Give(answer, box);
                });
                each.Ask(Desk, window);
                ASSERT_TRUE(answered);
                // The window manager gives the keys some time after the box has gone.
                seen.push_back(asked + (testing::HasTheKeysOnDisplay(window)
                                            ? window.windowTitle().toStdString()
                                            : testing::KeysAt()));
            }
        });
    }
    EXPECT_EQ(seen, expected);
}

// A command that tells how it went right after the player answered it (Delete Games with a game
// number the log does not hold) tells it over the window that asked, which keeps the keys: the table
// does not come up in front.
TEST_F(KeysAfterQuestions, AnOutcomeToldAfterAnAnswerStandsOverTheWindowThatAsked) {
    QWidget* log = Desk.App.Table.Windows().Show(SavedWindow::GamesLog);
    ASSERT_NE(log, nullptr);
    log->activateWindow();
    ASSERT_TRUE(testing::HasTheKeysOnDisplay(*log)) << testing::KeysAt();
    std::vector<std::string> boxes;
    QTimer poll;
    QDeadlineTimer deadline(testing::HangMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Answered as the player does: once the box has the keys. A box that never gets them is
        // answered all the same once the wait has gone on too long, so that the command ends.
        auto* box = qobject_cast<frmMsg*>(QApplication::activeModalWidget());
        if (box == nullptr || box->property("answered").toBool())
            return;
        // The key goes where the X server's input focus is, which the program may still name active
        // for a moment after it has gone.
        if (QApplication::activeWindow() != box || !HoldsTheInputFocus(*box)) {
            if (deadline.hasExpired()) {
                box->setProperty("answered", true);
                boxes.push_back(box->windowTitle().toStdString() + " without the keys, which are at " +
                                testing::KeysAt());
                box->cmdButton[box->cmdButton[3]->isVisible() ? 3 : 0]->click();
            }
            return;
        }
        box->setProperty("answered", true);
        deadline.setRemainingTime(testing::HangMilliseconds);
        boxes.push_back(box->windowTitle().toStdString() + " over " +
                        box->parentWidget()->window()->windowTitle().toStdString());
        if (box->txtInput[0]->isVisible())
            box->txtInput[0]->setText("5000");
        // Return on the display's keyboard: OK.
        constexpr xcb_keysym_t ReturnKeysym = 0xff0d;
        testing::FakeKey(ReturnKeysym, true);
        testing::FakeKey(ReturnKeysym, false);
    });
    poll.start(5);
    log->findChild<QAction*>("mnuDeleteGames")->trigger();
    poll.stop();
    const std::string over = "Delete Games over " + log->windowTitle().toStdString();
    EXPECT_EQ(boxes, (std::vector<std::string>{over, over}));
    EXPECT_TRUE(testing::HasTheKeysOnDisplay(*log)) << testing::KeysAt();
    log->close();
}

// A box start-up shows, and how it is brought about in the data folder.
struct StartUpBox {
    const char* Title;
    // Prepares the folder; what it returns (another copy of the program) stays until the start is over.
    std::function<std::unique_ptr<testing::CopyInChild>(const std::filesystem::path&)> Prepare;
    int Button;          // the button the player presses: 0 OK, 1 Yes
    bool EventsLogOpen;  // the last run's game opens the Events Log before the table shows
};

// The last run's game, with the Events Log open.
void KeepGameWithEventsLogOpen(const std::filesystem::path& folder) {
    testing::TestGame last;
    last.Game.Paths.DataFolder = folder;
    last.Game.State.Windows.EventsLogWindow.Open = true;
    ASSERT_TRUE(SaveGame(last.Game, (folder / "default.crp").string()));
}

const StartUpBox StartUpBoxes[] = {
    {"Damaged Hot-Keys File",
     [](const std::filesystem::path& folder) -> std::unique_ptr<testing::CopyInChild> {
         KeepGameWithEventsLogOpen(folder);
         std::ofstream(folder / "HotKeys.dta") << "not a hot-keys file";
         return nullptr;
     },
     0, true},
    // Yes: this copy opens the folder read-only, with the last run's game.
    {"Data Folder in Use",
     [](const std::filesystem::path& folder) {
         KeepGameWithEventsLogOpen(folder);
         return std::make_unique<testing::CopyInChild>(
             folder, [](testing::TestGame& other) { return ClaimDataFolder(other.Game); });
     },
     1, true},
    {"Unable to Open Rolvenna Game File",
     [](const std::filesystem::path& folder) -> std::unique_ptr<testing::CopyInChild> {
         std::ofstream(folder / "default.crp") << "not a game file";
         return nullptr;
     },
     0, false},
};

// Start-up's boxes come while the table has just been shown, over the windows the last run left open.
// Once the player has answered, the table has the keys: its F2 rolls the dice.
TEST(KeysAfterStartUp, TheTableHasTheKeysAfterEveryStartUpBox) {
    std::vector<std::string> expected;
    std::vector<std::string> seen;
    for (const StartUpBox& each : StartUpBoxes) {
        SCOPED_TRACE(each.Title);
        testing::TempFolder folder("keys-after-start-up");
        const std::unique_ptr<testing::CopyInChild> other = each.Prepare(folder.Path());
        testing::RecordedProgram program(
            GamePaths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()}, {.Dialogs = true});
        // The player answers each box start-up shows, and closes the splash.
        std::vector<std::string> asked;
        QTimer player;
        player.setInterval(5);
        QObject::connect(&player, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<frmMsg*>(modal); box != nullptr && box->isVisible()) {
                asked.push_back(box->windowTitle().toStdString());
                box->cmdButton[static_cast<size_t>(each.Button)]->click();
            } else if (auto* splash = qobject_cast<frmAbout*>(modal);
                       splash != nullptr && splash->isVisible()) {
                splash->accept();
            }
        });
        player.start();
        ASSERT_TRUE(program.App.Start());
        player.stop();
        ASSERT_EQ(asked, std::vector<std::string>{each.Title});
        ASSERT_EQ(program.Table.Windows().Find(SavedWindow::EventsLog) != nullptr, each.EventsLogOpen);
        // The window manager settles which window has the keys once it has handled what start-up asked.
        (void)testing::HasTheKeysOnDisplay(program.Table);
        const QWidget* active = testing::ActiveWindowOfDisplay();
        const int32_t rolls = program.State.Counters.RollCount[0];
        const bool rolled =
            active == &program.Table && testing::PressKeyWhereTheKeyboardIs(Qt::Key_F2) &&
            testing::WaitUntil([&] { return program.State.Counters.RollCount[0] == rolls + 1; });
        expected.push_back(std::string(each.Title) + ": the table, F2 rolls");
        seen.push_back(std::string(each.Title) + ": " +
                       (active == &program.Table ? std::string("the table")
                        : active != nullptr      ? active->windowTitle().toStdString()
                                                 : std::string("none")) +
                       (rolled ? ", F2 rolls" : ", F2 does not roll; " + testing::KeysAt()));
        // Nothing to ask about at the close.
        program.State.Roll.GameModified = false;
        program.Table.close();
    }
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace rv
