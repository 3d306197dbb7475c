#include "autobet/ui/frmStackValues.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "autobet/chip_stacks.h"
#include "bets/table_bets.h"
#include "kit/ui/frmMsg.h"
#include "platform/qt/qt_printer.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_printing_game.h"
#include "support/ui/pdf_text.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"
#include "table/ui/table_window_view.h"

namespace rv {
namespace {

// The program as main builds it; the window is opened from the table's Statistics menu.
struct ChipStacksWindowTest : ::testing::Test {
    testing::TempFolder Folder{"chip-stacks"};
    testing::RecordedProgram Program{GamePaths{.ProgramFolder = Folder.Path(), .DataFolder = Folder.Path()}};
    GameState& State = Program.State;

    void SetUp() override { Program.Table.show(); }
    frmStackValues& Open() {
        QAction* entry = Program.Table.findChild<QAction*>("mnuChipStacks");
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        QApplication::processEvents();
        auto* window = qobject_cast<frmStackValues*>(Program.Table.Windows().Find(SavedWindow::ChipStacks));
        EXPECT_NE(window, nullptr);
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return *window;
    }
    int ChipsOnTable(int32_t bet) const {
        const ChipDisplayList& chips = State.Table.Chips;
        return static_cast<int>(
            std::count_if(chips.ChipDrop.begin() + 1, chips.ChipDrop.begin() + chips.ChipDropCount + 1,
                          [bet](const ChipDropEntry& entry) { return entry.Bet == bet; }));
    }
    static void Click(frmStackValues& window, int x, int row) {
        QTest::mouseClick(window.picChipStacks, Qt::LeftButton, {}, QPoint(x, row * 15 + 5));
    }
};

TEST_F(ChipStacksWindowTest, TypedCutAndPastedValuesReachTheStacksAndTheTable) {
    frmStackValues& window = Open();
    EXPECT_EQ(window.windowTitle(), "Chip-Stacks");
    EXPECT_TRUE(State.Windows.ChipStacksWindow.Open);
    QLineEdit* box = window.txtChipStackInput;

    Click(window, 40, 1);
    EXPECT_EQ(window.EditedStack(), 1);
    QTest::keyClicks(box, "2x5-");  // the value column takes an amount only
    EXPECT_EQ(box->text(), "25");
    EXPECT_EQ(State.Bets.BetAmount[101], 25_m);
    EXPECT_GT(ChipsOnTable(101), 0);  // stack 1 shows in the bottom slot

    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_TRUE(window.EditingName());
    QTest::keyClicks(box, "Press fund");
    EXPECT_EQ(State.Script.ChipStackName[1], "Press fund");
    box->selectAll();
    window.mnuCut->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Press fund");
    EXPECT_EQ(State.Script.ChipStackName[1], "");

    // Down to stack 2, back to its value, and the clipboard's amount pasted there.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(window.EditedStack(), 2);
    EXPECT_FALSE(window.EditingName());
    QApplication::clipboard()->setText("-40");
    box->selectAll();
    window.mnuPaste->trigger();
    EXPECT_EQ(State.Bets.BetAmount[102], -40_m);

    // Cutting the 3 out of 123 leaves what the box shows, 12, in the stack.
    Click(window, 40, 3);
    QTest::keyClicks(box, "123");
    box->setSelection(2, 1);
    window.mnuCut->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "3");
    EXPECT_EQ(box->text(), "12");
    EXPECT_EQ(State.Bets.BetAmount[103], 12_m);

    // Fourteen integer digits at most; Del in the name removes the character after the caret.
    Click(window, 40, 4);
    QTest::keyClicks(box, "123456789012345");
    EXPECT_EQ(State.Bets.BetAmount[104], Money::Whole(12345678901234));
    Click(window, 300, 4);
    QTest::keyClicks(box, "Abc");
    box->setCursorPosition(1);
    window.mnuDelete->trigger();
    EXPECT_EQ(State.Script.ChipStackName[4], "Ac");
    testing::SaveScreenshot(window, "frmStackValues");
}

// The clipboard keys do what the Edit menu does, in both columns: a name takes any text pasted,
// by the keys, the menu or the box's own context menu, and Ctrl+X cuts a value as Edit > Cut does.
TEST_F(ChipStacksWindowTest, TheClipboardKeysDoWhatTheEditMenuDoes) {
    frmStackValues& window = Open();
    QLineEdit* box = window.txtChipStackInput;
    const auto contextPaste = [box] { testing::PasteThroughContextMenu(*box); };
    struct Way {
        const char* Name;
        std::function<void()> Paste;
        std::function<void()> Cut;
    };
    const Way ways[] = {
        {"keys", [box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); },
         [box] { QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier); }},
        {"menu", [&window] { window.mnuPaste->trigger(); }, [&window] { window.mnuCut->trigger(); }},
        {"context menu", contextPaste, [&window] { window.mnuCut->trigger(); }},
    };
    int32_t stack = 5;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        Click(window, 300, stack);
        ASSERT_TRUE(window.EditingName());
        QApplication::clipboard()->setText("Bob");
        way.Paste();
        EXPECT_EQ(box->text(), "Bob");
        EXPECT_EQ(State.Script.ChipStackName[static_cast<size_t>(stack)], "Bob");

        Click(window, 40, stack);
        ASSERT_FALSE(window.EditingName());
        QApplication::clipboard()->setText("-40.5");
        box->selectAll();
        way.Paste();
        EXPECT_EQ(State.Bets.BetAmount[static_cast<size_t>(100 + stack)], -40.5_m);
        box->setSelection(4, 1);
        way.Cut();
        EXPECT_EQ(QApplication::clipboard()->text(), "5");
        EXPECT_EQ(box->text(), "-40.");
        EXPECT_EQ(State.Bets.BetAmount[static_cast<size_t>(100 + stack)], -40_m);
        ++stack;
    }
    // Typed, the value column still takes an amount only, and the name column anything.
    Click(window, 40, stack);
    QTest::keyClicks(box, "1b2");
    EXPECT_EQ(box->text(), "12");
    Click(window, 300, stack);
    QTest::keyClicks(box, "1b2");
    EXPECT_EQ(State.Script.ChipStackName[static_cast<size_t>(stack)], "1b2");
}

// The Edit menu opened from the keys, by Alt+E or by Alt and then E, acts on the selection the value
// cell had: Copy and Cut take it, Delete removes it, and leaving the menu with Esc keeps it.
TEST_F(ChipStacksWindowTest, TheEditMenuOpenedFromTheKeysActsOnTheCellsSelection) {
    frmStackValues& window = Open();
    QLineEdit* box = window.txtChipStackInput;
    struct Case {
        const char* Item;
        Qt::Key Key;  // Enter takes the first item, Cut, which shares its letter with another
        const char* Left;
        const char* Clipboard;
        const char* Selected;
    };
    const Case cases[] = {
        {"Copy", Qt::Key_C, "12345", "234", "234"},
        {"Cut", Qt::Key_Return, "15", "234", ""},
        {"Delete", Qt::Key_D, "15", "", ""},
        {"nothing", Qt::Key_Escape, "12345", "", "234"},  // Esc twice: the menu, then the menu bar
    };
    int32_t stack = 3;
    for (const bool altAlone : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Item) + (altAlone ? ", Alt then E" : ", Alt+E"));
            QApplication::clipboard()->clear();
            Click(window, 40, stack);
            QTest::keyClicks(box, "12345");
            box->setSelection(1, 3);
            if (altAlone) {
                QTest::keyClick(box, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyClick(window.menuBar, Qt::Key_E);
            } else {
                QTest::keyClick(box, Qt::Key_E, Qt::AltModifier);
            }
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_EQ(menu, window.mnuEdit);
            QApplication::processEvents();
            QTest::keyClick(menu, c.Key);
            if (c.Key == Qt::Key_Escape)
                QTest::keyClick(window.menuBar, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_EQ(box->text(), c.Left);
            EXPECT_EQ(QApplication::clipboard()->text(), c.Clipboard);
            EXPECT_EQ(State.Bets.BetAmount[static_cast<size_t>(100 + stack)],
                      Money::Whole(std::stoll(c.Left)));
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->selectedText(), c.Selected);
            ++stack;
        }
    }
}

// A paste that is no amount, by any way the box takes one, is refused in a value cell: the stack
// keeps its value, as every other amount box keeps its text.
TEST_F(ChipStacksWindowTest, APasteThatIsNoAmountLeavesTheValueAsItWas) {
    frmStackValues& window = Open();
    QLineEdit* box = window.txtChipStackInput;
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"keys", [box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
        {"menu", [&window] { window.mnuPaste->trigger(); }},
        {"context menu", [box] { testing::PasteThroughContextMenu(*box); }},
    };
    for (const auto& [way, paste] : ways) {
        for (const std::string& pasted : {std::string("abc"), std::string("1e5"), std::string(300, '7')}) {
            SCOPED_TRACE(std::string(way) + ": " + pasted.substr(0, 10));
            Click(window, 40, 7);
            QTest::keyClicks(box, "250");
            box->selectAll();
            QApplication::clipboard()->setText(QString::fromStdString(pasted));
            paste();
            EXPECT_EQ(box->text(), "250");
            EXPECT_EQ(State.Bets.BetAmount[107], 250_m);
        }
    }
}

TEST_F(ChipStacksWindowTest, TheEditorKeepsItsStackWhileTheListScrollsAndFollowsTheGame) {
    frmStackValues& window = Open();
    QLineEdit* box = window.txtChipStackInput;
    Click(window, 40, 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_GT(window.VScroll1->value(), 0);
    EXPECT_EQ(State.WindowSettings.StackValuesTopRow, window.VScroll1->value());
    QTest::keyClicks(box, "7");
    EXPECT_EQ(State.Bets.BetAmount[100], 7_m);

    // Below the last row, with the list at its end, is stack 99.
    window.VScroll1->setValue(window.VScroll1->maximum());
    Click(window, 40, 40);
    EXPECT_EQ(window.EditedStack(), 99);

    // A bet change on a stack (as a script makes) shows at the next refresh.
    PlaceBetAndDraw(Program.Game, 199, 15_m, 0, 0, ChipSource::Other, BetMove::None);
    dynamic_cast<TableWindowView&>(Program.Table.View()).Refresh().UpdateNow();
    EXPECT_EQ(box->text(), "15");

    window.mnuDisplayZero->trigger();
    EXPECT_TRUE(State.WindowSettings.ShowZeroStacksOn);
    window.close();
    EXPECT_FALSE(State.Windows.ChipStacksWindow.Open);
    EXPECT_TRUE(State.Roll.GameModified);
}

// Counts the paint events of a widget.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A refresh after rolls that changes no stack leaves the list as it is drawn; a stack that changed
// draws it again.
TEST_F(ChipStacksWindowTest, ARefreshDrawsTheListOnlyWhenAStackChanged) {
    frmStackValues& window = Open();
    StatisticsRefresh& refresh = dynamic_cast<TableWindowView&>(Program.Table.View()).Refresh();
    PaintCount paints(window.picChipStacks);
    // Every drawing asked for so far is done.
    const auto drawn = [] {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    };
    refresh.UpdateNow();
    drawn();
    paints.Count = 0;
    for (int refreshes = 0; refreshes < 3; ++refreshes) {
        refresh.UpdateNow();
        drawn();
    }
    EXPECT_EQ(paints.Count, 0);
    PlaceBetAndDraw(Program.Game, 100, 15_m, 0, 0, ChipSource::Other, BetMove::None);
    refresh.UpdateNow();
    drawn();
    EXPECT_EQ(paints.Count, 1);
}

TEST_F(ChipStacksWindowTest, ThePanelSetsTheStacksTheTableShows) {
    frmStackValues& window = Open();
    window.mnuSetStacks->trigger();
    ASSERT_TRUE(window.picSetStacks->isVisible());
    EXPECT_EQ(window.txtStackNum[4]->text(), "4");
    testing::SaveScreenshot(window, "frmStackValues_panel");
    window.txtStackNum[1]->setText("5");
    window.txtStackNum[2]->setText("5");
    window.cmdOK->click();
    EXPECT_EQ(Program.Recorder.MessageBoxes.back().Text,
              "Each Chip-Stack entry should be a different number.");
    EXPECT_TRUE(window.picSetStacks->isVisible());

    State.Bets.BetAmount.Set(112, 10_m);
    for (size_t slot = 1; slot <= 4; ++slot)
        window.txtStackNum[slot]->setText(QString::number(9 + slot));
    window.cmdOK->click();
    EXPECT_FALSE(window.picSetStacks->isVisible());
    EXPECT_EQ(State.Table.VisibleChipStack, (std::array<int32_t, 5>{0, 110, 111, 112, 113}));
    EXPECT_EQ(State.Bets.BetName[101], "Chip-Stack # 10");
    EXPECT_GT(ChipsOnTable(112), 0);
}

// Return on the panel's focused button presses it, as Space does.
TEST_F(ChipStacksWindowTest, EnterOnThePanelsFocusedButtonPressesIt) {
    frmStackValues& window = Open();
    for (QPushButton* button : {window.cmdCancel, window.cmdOK}) {
        window.mnuSetStacks->trigger();
        window.txtStackNum[4]->setText("9");
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_FALSE(window.picSetStacks->isVisible());
    }
    EXPECT_EQ(State.Table.VisibleChipStack[4], 109);
}

// The panel by keys alone, with the program's own message box: the box of a refused entry takes the
// focus with its text selected, so that typing replaces it (on a display with a window manager too:
// tests/desktop); Escape cancels and gives the keys back to
// the list; Tab goes round the panel's boxes and buttons and never leaves it; Enter in a box accepts.
TEST(ChipStacksPanelKeys, ARefusedBoxIsSelectedEscapeCancelsTabStaysInThePanelAndEnterAccepts) {
    testing::TempFolder folder{"chip-stacks-panel-keys"};
    testing::RecordedProgram program{GamePaths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()},
                                     {.Dialogs = true}};
    GameState& state = program.State;
    program.Table.show();
    program.Table.findChild<QAction*>("mnuChipStacks")->trigger();
    auto* window = qobject_cast<frmStackValues*>(program.Table.Windows().Find(SavedWindow::ChipStacks));
    ASSERT_NE(window, nullptr);
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        EXPECT_TRUE(testing::PressKeyWhereTheKeyboardIs(key, modifiers));
    };
    // A box that takes the focus selects its text as soon as the events have run.
    const auto focusedAndSelected = [window](QLineEdit* box) {
        return testing::WaitUntil(
            [window, box] { return window->focusWidget() == box && box->selectedText() == box->text(); });
    };
    ASSERT_TRUE(testing::PressKeyIn(*window, Qt::Key_S, Qt::ControlModifier));
    ASSERT_TRUE(window->picSetStacks->isVisible());
    EXPECT_TRUE(focusedAndSelected(window->txtStackNum[4]));

    // The Bottom and the 3rd box both 5: Accept is refused, and the 3rd box takes the keys.
    window->txtStackNum[1]->setText("5");
    window->txtStackNum[2]->setText("5");
    window->cmdOK->setFocus();
    std::string refusal;
    testing::WhenModalOpens<frmMsg>([&refusal](frmMsg& box) {
        refusal = box.lblMsg->text().toStdString();
        EXPECT_TRUE(testing::PressKeyIn(box, Qt::Key_Return));
    });
    press(Qt::Key_Return);
    EXPECT_NE(refusal.find("Each Chip-Stack entry should be a different number."), std::string::npos);
    ASSERT_TRUE(testing::WaitUntil([window] { return QApplication::activeWindow() == window; }));
    EXPECT_TRUE(window->picSetStacks->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->txtStackNum[2]);
    press(Qt::Key_9);
    EXPECT_EQ(window->txtStackNum[2]->text(), "9");

    // Escape changes nothing.
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->picSetStacks->isVisible());
    EXPECT_EQ(state.Table.VisibleChipStack, (std::array<int32_t, 5>{0, 101, 102, 103, 104}));
    EXPECT_EQ(QApplication::focusWidget(), window->txtChipStackInput);

    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(focusedAndSelected(window->txtStackNum[4]));
    const std::vector<QWidget*> round{window->txtStackNum[3], window->txtStackNum[2], window->txtStackNum[1],
                                      window->cmdOK,          window->cmdCancel,      window->txtStackNum[4]};
    std::vector<QWidget*> reached;
    for (size_t i = 0; i < round.size(); ++i) {
        press(Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(reached, round);
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdCancel);
    press(Qt::Key_Tab);

    // Enter in a box accepts.
    EXPECT_TRUE(focusedAndSelected(window->txtStackNum[4]));
    press(Qt::Key_7);
    press(Qt::Key_Return);
    EXPECT_FALSE(window->picSetStacks->isVisible());
    EXPECT_EQ(state.Table.VisibleChipStack, (std::array<int32_t, 5>{0, 101, 102, 103, 107}));
    EXPECT_EQ(QApplication::focusWidget(), window->txtChipStackInput);
}

// A window manager may draw minimise and maximise buttons the window does not ask for; the window stays
// in view as it was.
TEST_F(ChipStacksWindowTest, AMinimisedWindowComesBackAtOnce) {
    frmStackValues& window = Open();
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(testing::WaitUntil([&window] { return !(window.windowState() & Qt::WindowMinimized); }));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(testing::LeavesItsNormalState(window), "");
}

// The printout on the real printer port: without a printer it becomes a PDF that reads back.
TEST(ChipStacksPrintoutPdf, PrintsEveryStackIntoAPdf) {
    testing::PdfPrintingGame printing("chip-stacks-pdf");
    testing::RecordingPorts& recorder = printing.Recorder;
    QtPrinter& printer = printing.Printer;
    Game& game = printing.Game;
    game.State.Bets.BetAmount.Set(142, 1234.5_m);
    game.State.Script.ChipStackName[42] = "Winnings kept";
    recorder.Answer(1);
    PrintChipStacks(game);
    const std::string pdf = printer.DocumentDestination();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = testing::PdfText(pdf, "chip_stacks_printout.pdf");
    for (const char* expected :
         {"Chip-Stack values and names for untitled game at 0 rolls.", "1234.5", "Winnings kept", "99"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace rv
