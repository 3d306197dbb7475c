#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "config/configure_checks.h"
#include "config/payoff_list_model.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/frmConfigure.h"
#include "config/ui/payoffs_page.h"
#include "config/ui/probability_page.h"
#include "dice/probability_grid_model.h"
#include "game/game.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"

namespace rv {
namespace {

// One place where the player types a number: an amount box of a tab, or a cell of the payoff or
// probability grid with the editor put on it.
struct NumberBox {
    std::string Name;
    int Tab = 0;
    bool IsToForCell = false;
    // Puts the box on its cell and in view; returns it.
    std::function<QLineEdit*(frmConfigure&)> Prepare;
};

// The letter of each tab's Alt key (the key, whichever case the test sends).
constexpr char TabKeys[ConfigureTabCount] = {'d', 's', 'm', 'c', 'i', 'n', 'b', 'a', 'r', 'v'};

struct ConfigureNumberKeys : ::testing::Test {
    ConfigureNumberKeys() {
        t.Game.Paths.DataFolder = folder.Path();
        window.show();
        QApplication::setActiveWindow(&window);
    }
    testing::TempFolder folder{"configure-number-keys"};
    testing::RecordedProgram t;
    GameState& state = t.State;
    frmConfigure window{t.Game, &t.Table, &t.Table.Picture()};

    // Shows the tab as choosing it does. The tab shown already is left as it is: showing it again, with
    // its redrawing of the table, would only repeat what the keys before found unchanged.
    void ShowTab(int tab) {
        if (state.Settings.ConfigureTab == tab && window.Pages[tab]->isVisible())
            return;
        state.Settings.ConfigureTab = tab;
        window.ShowConfigTab();
    }

    std::vector<NumberBox> Boxes() {
        std::vector<NumberBox> boxes;
        for (ConfigureAmountBox* box : window.findChildren<ConfigureAmountBox*>()) {
            int tab = 0;
            while (tab < ConfigureTabCount && !window.Pages[tab]->isAncestorOf(box))
                ++tab;
            boxes.push_back({box->objectName().toStdString(), tab, false, [this, box, tab](frmConfigure&) {
                                 ShowTab(tab);
                                 ProbabilityPage& grid = *window.ProbabilityTab;
                                 if (box == grid.txtDie1SE || box == grid.txtDie2SE)
                                     grid.ShowAxisPanels();
                                 return static_cast<QLineEdit*>(box);
                             }});
        }
        const auto payoffCell = [this](std::string name, int x, int y, bool toFor) {
            return NumberBox{name, TabPayoffs, toFor, [this, x, y](frmConfigure&) {
                                 ShowTab(TabPayoffs);
                                 window.PayoffsTab->SelectPayoffCell(x, y);
                                 return window.PayoffsTab->txtPayoffs;
                             }};
        };
        boxes.push_back(payoffCell("Lay 4 Win", ListWinX, PayoffFirstRowTop, false));
        boxes.push_back(payoffCell("Lay 4 to/for", ListToForX, PayoffFirstRowTop, true));
        boxes.push_back(payoffCell("Lay 4 Wager", ListWagerX, PayoffFirstRowTop, false));
        boxes.push_back(payoffCell("Field 2 (1-1) Win", FieldWinX, PayoffFirstRowTop, false));
        boxes.push_back(payoffCell("Field 2 (1-1) Wager", FieldWagerX, PayoffFirstRowTop, false));
        boxes.push_back({"probability 1-1", TabProbability, false, [this](frmConfigure&) {
                             ShowTab(TabProbability);
                             state.Dice.DiceProbability.Flag(2, 1) = 0;
                             window.ProbabilityTab->SelectProbabilityCell(false, ProbabilityCellX(2),
                                                                          ProbabilityCellY(1));
                             return window.ProbabilityTab->txtPercent;
                         }});
        return boxes;
    }

    // Puts the box in view with the focus and its text selected, as a click on it leaves it.
    QLineEdit* Focus(NumberBox& box) {
        QLineEdit* edit = box.Prepare(window);
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        edit->selectAll();
        return edit;
    }

    // Whether Alt with this letter opens one of the menus the window shows now.
    bool IsMenuKey(char key) const {
        for (const QAction* menu : window.MenuBar->actions())
            if (menu->isVisible() && QKeySequence::mnemonic(menu->text()) ==
                                         QKeySequence(Qt::ALT | QChar(key).toUpper().unicode()))
                return true;
        return false;
    }

    // Sends the key; an editor cell is then left, which commits what it holds.
    void Press(QLineEdit* edit, char key, Qt::KeyboardModifiers modifiers, bool commit) {
        QTest::keyClick(edit, key, modifiers);
        // A menu title's Alt key opens its menu; it is closed before the next key.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (commit)
            edit->clearFocus();
    }
};

// Every printable character, with and without each modifier, into every number box and editor cell.
TEST_F(ConfigureNumberKeys, NoModifierGetsACharacterPastTheKeyFilter) {
    std::vector<NumberBox> boxes = Boxes();
    std::erase_if(boxes, [this](NumberBox& box) { return !Focus(box)->isVisible(); });
    EXPECT_GE(boxes.size(), 25u);

    // Held with Ctrl, Alt or Meta no character goes in and no setting changes.
    const std::vector<Qt::KeyboardModifiers> held = {Qt::AltModifier,
                                                     Qt::AltModifier | Qt::ShiftModifier,
                                                     Qt::ControlModifier,
                                                     Qt::ControlModifier | Qt::ShiftModifier,
                                                     Qt::ControlModifier | Qt::AltModifier,
                                                     Qt::MetaModifier};
    for (NumberBox& box : boxes) {
        const bool editorCell = box.Tab == TabPayoffs || box.Tab == TabProbability;
        for (const Qt::KeyboardModifiers modifiers : held) {
            for (char key = ' '; key <= '~'; ++key) {
                SCOPED_TRACE(box.Name + " key '" + key + "' modifiers " + std::to_string(modifiers.toInt()));
                QApplication::clipboard()->setText("x");  // a paste that may not go in
                QLineEdit* edit = Focus(box);
                // Alt with a menu's letter runs that menu, as it should: such keys never reach the box.
                if (modifiers == Qt::AltModifier && IsMenuKey(key))
                    continue;
                // The cut key moves the selection to the clipboard, as a player expects of a box
                // (the amount-box key test holds it); it types no character either.
                if (QKeyEvent(QEvent::KeyPress, QChar(key).toUpper().unicode(), modifiers)
                        .matches(QKeySequence::Cut))
                    continue;
                const QString text = edit->text();
                GameState before = state;
                Press(edit, key, modifiers, editorCell);
                // Alt with a tab's letter still chooses that tab; nothing else changes.
                int tab = box.Tab;
                for (int k = 0; k < ConfigureTabCount; ++k)
                    if (modifiers == Qt::AltModifier && std::tolower(key) == TabKeys[k])
                        tab = k;
                before.Settings.ConfigureTab = tab;
                EXPECT_EQ(edit->text(), text);
                EXPECT_EQ(state.Settings.ConfigureTab, tab);
                ASSERT_TRUE(state == before);
            }
        }
    }
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());

    // Typed alone, with Shift or on the keypad, a character goes in only as the key filter lets it.
    static const QRegularExpression number("^-?[0-9]*\\.?[0-9]*$");
    for (NumberBox& box : boxes) {
        if (box.IsToForCell)
            continue;
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::NoModifier, Qt::ShiftModifier, Qt::KeypadModifier}) {
            for (char key = ' '; key <= '~'; ++key) {
                SCOPED_TRACE(box.Name + " key '" + key + "' modifiers " + std::to_string(modifiers.toInt()));
                QLineEdit* edit = Focus(box);
                Press(edit, key, modifiers, false);
                EXPECT_TRUE(number.match(edit->text()).hasMatch()) << edit->text().toStdString();
            }
        }
        QLineEdit* edit = Focus(box);
        QTest::keyClick(edit, '1');
        QTest::keyClick(edit, '2', Qt::KeypadModifier);
        EXPECT_EQ(edit->text(), "12") << box.Name;
    }
}

// Pasting and copying in the cell editors: the clipboard's text goes in only when typing it would,
// and is stored, when the editor is left, as a typed value is.
struct PastedCell {
    const char* Box;
    const char* Clipboard;
    const char* Shown;  // the editor's text after Ctrl+V and leaving it
    std::function<bool(const GameState&)> Stored;
};

TEST_F(ConfigureNumberKeys, TheCellEditorsPasteThroughTheKeyFilterAndCopy) {
    const auto& payoffs = state.Payoffs;
    const Payoff lay4 = payoffs.BetPayoff[1], field2 = payoffs.FieldPayoff[1];
    const int32_t fair = state.Dice.DiceProbability.Value(2, 1);
    // Each cell's refused paste comes before the one that goes in.
    const std::vector<PastedCell> cases = {
        {"Lay 4 Win", "-2", "1", [lay4](const GameState& s) { return s.Payoffs.BetPayoff[1] == lay4; }},
        {"Lay 4 Win", "7.5", "7.5", [](const GameState& s) { return s.Payoffs.BetPayoff[1].Win == 7.5_m; }},
        {"Lay 4 Wager", "2.5", "2",
         [lay4](const GameState& s) { return s.Payoffs.BetPayoff[1].Wager == lay4.Wager; }},
        {"Lay 4 Wager", "4", "4", [](const GameState& s) { return s.Payoffs.BetPayoff[1].Wager == 4_m; }},
        {"Field 2 (1-1) Win", "1x", "2",
         [field2](const GameState& s) { return s.Payoffs.FieldPayoff[1] == field2; }},
        {"Field 2 (1-1) Win", "-1", "-1",
         [](const GameState& s) { return s.Payoffs.FieldPayoff[1].Win == -1_m; }},
        {"probability 1-1", "g", "2.778",
         [fair](const GameState& s) { return s.Dice.DiceProbability.Value(2, 1) == fair; }},
        {"probability 1-1", "3.5", "3.500",
         [](const GameState& s) { return s.Dice.DiceProbability.Value(2, 1) == 3500; }},
    };
    std::vector<NumberBox> boxes = Boxes();
    const auto find = [&boxes](const std::string& name) -> NumberBox& {
        return *std::find_if(boxes.begin(), boxes.end(), [&](const NumberBox& b) { return b.Name == name; });
    };
    for (const PastedCell& c : cases) {
        SCOPED_TRACE(std::string(c.Box) + " pasting " + c.Clipboard);
        QLineEdit* edit = Focus(find(c.Box));
        QApplication::clipboard()->setText(c.Clipboard);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        edit->clearFocus();
        EXPECT_EQ(edit->text(), c.Shown);
        EXPECT_TRUE(c.Stored(state));
    }
    // Ctrl+C puts the editor's selection on the clipboard.
    for (const char* name : {"Lay 4 Win", "Field 2 (1-1) Wager", "probability 1-1"}) {
        QLineEdit* edit = Focus(find(name));
        QApplication::clipboard()->setText("before");
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), edit->text()) << name;
    }
    // A locked probability cell takes no paste.
    QLineEdit* edit = Focus(find("probability 1-1"));
    QTest::keyClick(edit, Qt::Key_L);
    const QString locked = edit->text();
    QApplication::clipboard()->setText("9");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), locked);
}

TEST_F(ConfigureNumberKeys, EscInACellEditorClosesTheWindow) {
    std::vector<NumberBox> boxes = Boxes();
    for (const auto& [boxName, lock] :
         {std::pair{"Field 2 (1-1) Win", false}, std::pair{"Lay 4 to/for", false},
          std::pair{"probability 1-1", false}, std::pair{"probability 1-1", true}}) {
        // A copy: Clang 14 does not capture a structured binding.
        const std::string name = boxName;
        SCOPED_TRACE(name + (lock ? " locked" : ""));
        window.show();
        QLineEdit* edit =
            Focus(*std::find_if(boxes.begin(), boxes.end(), [&](auto& b) { return b.Name == name; }));
        if (lock)
            QTest::keyClick(edit, Qt::Key_L);
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
}

// Tab leaves every cell of the payoff editor, a to/for cell as a number cell, for the page, whose
// arrow keys bring the editor back; the editor stands 16 pixels high on each cell.
TEST_F(ConfigureNumberKeys, TabLeavesEveryPayoffCell) {
    for (NumberBox& box : Boxes()) {
        if (box.Tab != TabPayoffs)
            continue;
        SCOPED_TRACE(box.Name);
        QLineEdit* edit = Focus(box);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->height(), 16);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window.PayoffsTab);
        QTest::keyClick(window.PayoffsTab, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
}

}  // namespace
}  // namespace rv
