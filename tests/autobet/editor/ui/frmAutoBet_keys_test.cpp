// The Auto-Bet window under the player's keys and clicks: what Escape, a click on a panel's blank
// part and a newly logged flag do, and how far the drop-down lists open.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "auto_bet_window_fixture.h"
#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/editor/ui/start_line_panel.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"

namespace rv {
namespace {

// What takes the keys in a panel as it is drawn: its shown boxes, and the hidden buttons of its shown
// labels, from left to right.
std::vector<QWidget*> DrawnKeyStops(LinePanel* panel) {
    std::vector<std::pair<int, QWidget*>> stops;
    for (QLineEdit* box : panel->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (box->isVisibleTo(panel))
            stops.emplace_back(box->x(), box);
    }
    // A label's hidden button is named for it: cmdlblOf for lblOf, and cmdlblLabels for lblLabel.
    for (FocusButton* button : panel->findChildren<FocusButton*>(Qt::FindDirectChildrenOnly)) {
        const QString name = button->objectName();
        const QString label = name == "cmdlblLabels" ? "lblLabel" : name.mid(3);
        if (button->isVisibleTo(panel))
            stops.emplace_back(panel->findChild<PieceLabel*>(label)->x(), button);
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<QWidget*> widgets;
    for (const auto& stop : stops)
        widgets.push_back(stop.second);
    return widgets;
}

std::string Names(const std::vector<QWidget*>& widgets) {
    std::string names;
    for (const QWidget* widget : widgets)
        names += widget->objectName().toStdString() + " ";
    return names;
}

// The panel's rows whose entries change which pieces show: every entry but the separators.
std::vector<int32_t> Codes(const PhraseListBox* list) {
    std::vector<int32_t> codes;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->data(Qt::UserRole + 1).toBool())
            codes.push_back(list->item(row)->data(Qt::UserRole).toInt());
    }
    return codes;
}

struct AutoBetWindowKeys : ::testing::Test {
    testing::TempFolder folder{"auto-bet-window-keys"};
    testing::RecordedProgram t{GamePaths{folder.Path(), folder.Path(), {}}};
    frmAutoBet* window = nullptr;

    ~AutoBetWindowKeys() override { delete window; }

    frmAutoBet& Open() {
        window = new frmAutoBet(t.Game, t.Table, t.Table.Windows());
        window->Activate();
        window->show();
        // Keys reach the focused control only in the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, testing::HangMilliseconds));
        return *window;
    }
    void Pick(PieceLabel* label, PhraseListBox* list, int32_t code) {
        testing::PickPhrase(label, list, code);
    }
    bool LinePending() const { return window->cursor().shape() == Qt::UpArrowCursor; }
};

// Tab goes from a panel through every box and every clickable label of it in the order they are
// drawn, then on to the next row of the window; each box it reaches takes what is typed. Every
// condition, every comparison, every action and every item of an action is tried.
TEST_F(AutoBetWindowKeys, TabReachesEveryPieceOfAPanelInTheOrderItIsDrawnAndTypingFillsIt) {
    Open();
    const auto tabThrough = [](LinePanel* panel, QWidget* next) {
        const std::vector<QWidget*> drawn = DrawnKeyStops(panel);
        panel->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(panel->hasFocus());
        std::vector<QWidget*> reached;
        for (size_t i = 0; i <= drawn.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!panel->isAncestorOf(focus)) {
                EXPECT_EQ(focus, next) << (focus ? focus->objectName().toStdString() : "none");
                break;
            }
            reached.push_back(focus);
            auto* box = qobject_cast<QLineEdit*>(focus);
            if (box == nullptr)
                continue;
            // The box selects its text on entry, and a typed digit replaces it.
            ASSERT_TRUE(testing::WaitUntil([box] { return box->selectedText() == box->text(); }));
            QTest::keyClick(box, Qt::Key_2);
            EXPECT_EQ(box->text(), "2") << box->objectName().toStdString();
        }
        EXPECT_EQ(Names(reached), Names(drawn));
    };
    ConditionLinePanel* condition = window->picCondition;
    for (const int32_t code : Codes(condition->listCondition)) {
        Pick(condition->lblCondition, condition->listCondition, code);
        for (const int32_t compare : Codes(condition->listCompare)) {
            SCOPED_TRACE("condition " + std::to_string(code) + " compare " + std::to_string(compare));
            if (condition->lblCompare->isVisible())
                Pick(condition->lblCompare, condition->listCompare, compare);
            tabThrough(condition, window->cmdLogAction);
            if (HasFailure() || !condition->lblCompare->isVisible())
                break;
        }
        if (HasFailure())
            return;
    }
    ActionLinePanel* action = window->picAction;
    for (const int32_t code : Codes(action->listAction)) {
        Pick(action->lblAction, action->listAction, code);
        for (const int32_t item : Codes(action->listOf)) {
            SCOPED_TRACE("action " + std::to_string(code) + " of " + std::to_string(item));
            if (action->lblOf->isVisible())
                Pick(action->lblOf, action->listOf, item);
            tabThrough(action, window->cmdLogLabel);
            if (HasFailure() || !action->lblOf->isVisible())
                break;
        }
        if (HasFailure())
            return;
    }
    for (LinePanel* start :
         std::initializer_list<LinePanel*>{window->picStartCondition, window->picStartAction}) {
        SCOPED_TRACE(start->objectName().toStdString());
        tabThrough(start, start == window->picStartCondition ? static_cast<QWidget*>(window->cmdStartAction)
                                                             : window->cmdLogCondition);
    }
}

// The keys alone write a Yes/No question: the panel's list is opened and worked by keys, Tab reaches
// the question's box, and the text typed there is the question; the Label box stays empty.
TEST_F(AutoBetWindowKeys, AQuestionChosenByKeysTakesItsTextByTab) {
    Open();
    ActionLinePanel* panel = window->picAction;
    panel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(panel, Qt::Key_Space);
    ASSERT_TRUE(panel->listAction->hasFocus());
    while (panel->listAction->currentItem()->text() != "Yes/No question:") {
        const int row = panel->listAction->currentRow();
        QTest::keyClick(panel->listAction, Qt::Key_Down);
        ASSERT_NE(panel->listAction->currentRow(), row) << "no question in the list";
    }
    QTest::keyClick(panel->listAction, Qt::Key_Return);
    ASSERT_TRUE(panel->hasFocus());
    QTest::keyClick(panel, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel->txtActionName);
    QTest::keyClicks(panel->txtActionName, "Go on?");
    EXPECT_EQ(panel->txtActionName->text(), "Go on?");
    EXPECT_EQ(window->txtLabel->text(), "");
}

// A script that places a bet, written with the keys alone: Tab reaches the amount and the bet.
TEST_F(AutoBetWindowKeys, TheKeysAloneWriteALineThatPlacesABet) {
    Open();
    ActionLinePanel* panel = window->picAction;
    ASSERT_EQ(panel->Model().CurrentActionCode, panel->listAction->item(0)->data(Qt::UserRole).toInt());
    panel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(panel, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel->txtActionAmount);
    ASSERT_TRUE(testing::WaitUntil([panel] { return panel->txtActionAmount->hasSelectedText(); }));
    QTest::keyClicks(panel->txtActionAmount, "25");
    QTest::keyClick(panel->txtActionAmount, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel->cmdlblTo);
    QTest::keyClick(panel->cmdlblTo, Qt::Key_Space);
    ASSERT_TRUE(panel->listTo->hasFocus());
    QTest::keyClick(panel->listTo, Qt::Key_Home);
    const QString bet = panel->listTo->currentItem()->text();
    QTest::keyClick(panel->listTo, Qt::Key_Return);
    EXPECT_EQ(panel->lblTo->text().trimmed(), bet.trimmed());
    // Back to the Action button, whose Space logs the action; Enter in the view puts it in.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), window->cmdLogAction);
    QTest::keyClick(window->cmdLogAction, Qt::Key_Space);
    ASSERT_TRUE(window->picLoggedBets->hasFocus());
    QTest::keyClick(window->picLoggedBets, Qt::Key_Return);
    ASSERT_EQ(t.State.Script.Store.ScriptLineCount(), 1);
    const ScriptLine& line = t.State.Script.Store.Line(1);
    EXPECT_EQ(line.Kind, LineKind::Action);
    EXPECT_EQ(line.Amount, 25_m);
    EXPECT_NE(line.DisplayText.find("25"), std::string::npos) << line.DisplayText;
}

// Tab and Shift+Tab go round the whole window: from the label box back to the Active box and on, and
// from the Active box back to the label box. A label whose list is closed is no stop of its own.
TEST_F(AutoBetWindowKeys, TabAndShiftTabGoRoundTheWholeWindow) {
    Open();
    const std::vector<QWidget*> round{window->chkAutoBetsActivated,
                                      window->picLoggedBets,
                                      window->cmdStartCondition,
                                      window->picStartCondition,
                                      window->cmdStartAction,
                                      window->picStartAction,
                                      window->cmdLogCondition,
                                      window->picCondition,
                                      window->cmdLogAction,
                                      window->picAction,
                                      window->picAction->txtActionAmount,
                                      window->picAction->cmdlblTo,
                                      window->cmdLogLabel,
                                      window->txtLabel};
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        std::vector<QWidget*> expected = round;
        if (key == Qt::Key_Backtab)
            std::reverse(expected.begin(), expected.end());
        expected.push_back(expected.front());
        expected.front()->setFocus(Qt::OtherFocusReason);
        std::vector<QWidget*> reached{QApplication::focusWidget()};
        for (size_t press = 1; press < expected.size(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), key);
            reached.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(Names(reached), Names(expected));
    }
}

TEST_F(AutoBetWindowKeys, EscapeClosesAnOpenListWithoutAPickButNeverTheWindow) {
    Open();
    // An open list: Escape closes it, picks nothing, and the control that opened it has the focus
    // (its label stays marked), as after a second press on the label.
    Pick(window->picCondition->lblCondition, window->picCondition->listCondition, 1400);
    struct Case {
        PieceLabel* label;
        PhraseListBox* list;
        QWidget* opener;
    };
    const Case cases[] = {
        {window->picCondition->lblCondition, window->picCondition->listCondition, window->picCondition},
        {window->picCondition->lblWhat, window->picCondition->listWhat, window->picCondition->cmdlblWhat},
        {window->picAction->lblAction, window->picAction->listAction, window->picAction},
        {window->picStartCondition->Lead, window->picStartCondition->List, window->picStartCondition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        QTest::mouseClick(c.label, Qt::LeftButton);
        ASSERT_TRUE(c.list->hasFocus());
        const std::string tag = c.label->Tag;
        const QString caption = c.label->text();
        c.list->setCurrentRow(c.list->currentRow() == 2 ? 3 : 2);
        QTest::keyClick(c.list, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(c.list->isVisible());
        EXPECT_TRUE(c.opener->hasFocus());
        EXPECT_EQ(c.label->palette().color(QPalette::Window), QColor(0, 0, 128));
        EXPECT_EQ(c.label->Tag, tag);
        EXPECT_EQ(c.label->text(), caption);
    }

    // A text box keeps its text, a Log button and the Active box stay as they were.
    window->txtLabel->setText("Start");
    QWidget* const focused[] = {window->txtLabel, window->picAction->txtActionAmount, window->cmdLogAction,
                                window->chkAutoBetsActivated};
    for (QWidget* control : focused) {
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << control->objectName().toStdString();
        EXPECT_TRUE(control->hasFocus()) << control->objectName().toStdString();
    }
    // Nor does Enter in a box open the panel's list.
    window->picAction->txtActionAmount->setFocus();
    QTest::keyClick(window->picAction->txtActionAmount, Qt::Key_Return);
    EXPECT_TRUE(window->picAction->txtActionAmount->hasFocus());
    EXPECT_EQ(window->txtLabel->text(), "Start");
    EXPECT_EQ(window->picAction->txtActionAmount->text(), "0");
    EXPECT_FALSE(window->chkAutoBetsActivated->isChecked());
    EXPECT_FALSE(window->picAction->listAction->isVisible());
    EXPECT_FALSE(LinePending());
    EXPECT_EQ(t.State.Script.Store.ScriptLineCount(), 0);
}

// Enter, Return or the keypad's, on a focused Log button clicks it as Space does: the line is
// pending and the view has the keys, where Enter puts the line in.
TEST_F(AutoBetWindowKeys, EnterOnAFocusedLogButtonClicksIt) {
    Open();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> enters[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                {Qt::Key_Enter, Qt::KeypadModifier}};
    int32_t lines = 0;
    for (const auto& [key, modifiers] : enters) {
        for (QPushButton* button : {window->cmdStartCondition, window->cmdLogAction}) {
            SCOPED_TRACE(button->objectName().toStdString() + (key == Qt::Key_Return ? " Return" : " Enter"));
            button->setFocus();
            ASSERT_TRUE(button->hasFocus());
            QTest::keyClick(button, key, modifiers);
            EXPECT_TRUE(LinePending());
            EXPECT_TRUE(window->picLoggedBets->hasFocus());
            QTest::keyClick(window->picLoggedBets, Qt::Key_Return);
            EXPECT_FALSE(LinePending());
            EXPECT_EQ(t.State.Script.Store.ScriptLineCount(), ++lines);
        }
    }
}

// "Name Chip-Stack #" and "Name Chip-Stack ref #" take a chip-stack number, two digits at most, even
// after the box counted rolls for "average bankroll": 150 becomes 15, and the line names stack 15.
TEST_F(AutoBetWindowKeys, TheNamingActionsTakeTwoDigitsAfterARollCount) {
    Open();
    ActionLinePanel* panel = window->picAction;
    for (const int32_t naming : {87, 89}) {
        SCOPED_TRACE(naming);
        Pick(panel->lblAction, panel->listAction, 11);  // Bet % of
        Pick(panel->lblOf, panel->listOf, 1401);        // average bankroll
        QLineEdit* box = panel->txtActionOfStackNum;
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, "150");
        ASSERT_EQ(box->text(), "150");
        Pick(panel->lblAction, panel->listAction, naming);
        EXPECT_EQ(box->text(), "15");
        EXPECT_EQ(box->maxLength(), 2);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "123");
        EXPECT_EQ(box->text(), "12");
        QTest::mouseClick(window->cmdLogAction, Qt::LeftButton);
        QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 8));
        const ScriptLine& line = t.State.Script.Store.Line(1);
        EXPECT_EQ(line.Verb, naming);
        EXPECT_EQ(line.SubjectNumber, 12);
        t.State.Script.Store.Lines.clear();
    }
}

// Escape in the label box is a key like any other there: the blanks the box's text begins with go
// (a text pasted or set with them keeps them until a key is typed); the rest stays as it is.
TEST_F(AutoBetWindowKeys, EscapeInTheLabelBoxDropsTheBlanksItsTextBeginsWith) {
    Open();
    const std::pair<QString, QString> cases[] = {
        {"   Start  ", "Start  "},
        {"  'a note", "'a note"},
        {"Start", "Start"},
        {"   ", ""},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before.toStdString());
        window->txtLabel->setFocus();
        window->txtLabel->setText(before);
        window->txtLabel->end(false);
        QTest::keyClick(window->txtLabel, Qt::Key_Escape);
        EXPECT_EQ(window->txtLabel->text().toStdString(), after.toStdString());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->txtLabel->hasFocus());
    }
}

TEST_F(AutoBetWindowKeys, AClickOnAPanelsBlankPartClosesTheListsAndGivesUpThePendingLine) {
    Open();
    for (LinePanel* panel : std::initializer_list<LinePanel*>{window->picCondition, window->picAction}) {
        const QPoint blank(panel->width() - 4, panel->height() / 2);
        ASSERT_EQ(panel->childAt(blank), nullptr);
        // An open list closes, and no other opens.
        QTest::mouseClick(window->picCondition->lblWhat, Qt::LeftButton);
        ASSERT_TRUE(window->picCondition->listWhat->isVisible());
        QTest::mouseClick(panel, Qt::LeftButton, {}, blank);
        EXPECT_FALSE(window->picCondition->listWhat->isVisible()) << panel->objectName().toStdString();
        EXPECT_FALSE(window->picCondition->listCondition->isVisible()) << panel->objectName().toStdString();
        EXPECT_FALSE(window->picAction->listAction->isVisible()) << panel->objectName().toStdString();
        // A pending line is given up.
        QTest::mouseClick(window->cmdLogCondition, Qt::LeftButton);
        ASSERT_TRUE(LinePending());
        QTest::mouseClick(panel, Qt::LeftButton, {}, blank);
        EXPECT_FALSE(LinePending()) << panel->objectName().toStdString();
        EXPECT_FALSE(window->picCondition->listCondition->isVisible()) << panel->objectName().toStdString();
        EXPECT_FALSE(window->picAction->listAction->isVisible()) << panel->objectName().toStdString();
    }
    // A typed key still opens the panel's list.
    window->picAction->setFocus();
    QTest::keyClick(window->picAction, Qt::Key_B);
    EXPECT_TRUE(window->picAction->listAction->isVisible());
    EXPECT_EQ(t.State.Script.Store.ScriptLineCount(), 0);
}

// The flag list closes on Escape, typed in its flag box or in the list itself, and the box keeps
// the focus.
TEST_F(AutoBetWindowKeys, EscapeClosesTheFlagListAndTheFlagBoxKeepsTheFocus) {
    Open();
    Pick(window->picAction->lblAction, window->picAction->listAction, 77);  // Set flag
    QTest::mouseClick(window->picAction->txtActionFlag, Qt::LeftButton);
    QTest::keyClicks(window->picAction->txtActionFlag, "F1");
    QTest::mouseClick(window->cmdLogAction, Qt::LeftButton);
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 8));
    ASSERT_EQ(window->listFlags->count(), 1);

    Pick(window->picCondition->lblCondition, window->picCondition->listCondition, 1500);  // Flag
    QLineEdit* box = window->picCondition->txtConditionFlag;
    for (const bool intoTheList : {false, true}) {
        SCOPED_TRACE(intoTheList ? "in the list" : "in the box");
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(window->listFlags->isVisible());
        if (intoTheList) {
            QTest::keyClick(box, Qt::Key_Down);
            ASSERT_TRUE(window->listFlags->hasFocus());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->listFlags->isVisible());
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(AutoBetWindowKeys, ANewlyLoggedFlagFillsBothFlagBoxes) {
    Open();
    Pick(window->picAction->lblAction, window->picAction->listAction, 77);  // Set flag
    ASSERT_TRUE(window->picAction->txtActionFlag->isVisible());
    QTest::mouseClick(window->picAction->txtActionFlag, Qt::LeftButton);
    QTest::keyClicks(window->picAction->txtActionFlag, "F1");
    QTest::mouseClick(window->cmdLogAction, Qt::LeftButton);
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 8));
    ASSERT_EQ(t.State.Script.Store.ScriptLineCount(), 1);
    EXPECT_EQ(window->listFlags->count(), 1);
    EXPECT_EQ(window->listFlags->currentRow(), 0);

    Pick(window->picCondition->lblCondition, window->picCondition->listCondition, 1500);  // Flag
    ASSERT_TRUE(window->picCondition->txtConditionFlag->isVisible());
    EXPECT_EQ(window->picCondition->txtConditionFlag->text(), "F1");
    EXPECT_EQ(window->picAction->txtActionFlag->text(), "F1");
    // The condition logs with the flag as it shows.
    QTest::mouseClick(window->cmdLogCondition, Qt::LeftButton);
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 24));
    ASSERT_EQ(t.State.Script.Store.ScriptLineCount(), 2);
    EXPECT_EQ(t.State.Script.Store.Line(2).Name, "F1");
}

TEST_F(AutoBetWindowKeys, AnOpenListShowsEveryRowWithoutAScrollBar) {
    Open();
    Pick(window->picCondition->lblCondition, window->picCondition->listCondition, 1400);  // Bankroll
    ASSERT_EQ(window->picCondition->lblWhat->text(), "is equal to $");
    QTest::mouseClick(window->picCondition->lblWhat, Qt::LeftButton);
    PhraseListBox* list = window->picCondition->listWhat;
    ASSERT_TRUE(list->isVisible());
    ASSERT_GT(list->count(), 2);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    EXPECT_TRUE(list->viewport()->rect().contains(last))
        << last.bottom() << " " << list->viewport()->height();
    // It opens upward and ends one pixel into the panel.
    EXPECT_EQ(list->geometry().bottom(), window->picCondition->y());
}

// Whether the box shows text in a colour: red (255, 0, 0) or blue (0, 0, 255).
bool ShowsInk(QLineEdit* box, QColor ink) {
    const QImage image = box->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - ink.red()) < 40 && std::abs(pixel.green() - ink.green()) < 40 &&
                std::abs(pixel.blue() - ink.blue()) < 40)
                return true;
        }
    }
    return false;
}

TEST_F(AutoBetWindowKeys, TheAmountBoxKeepsItsColourWhileItCountsRolls) {
    Open();
    Pick(window->picCondition->lblCondition, window->picCondition->listCondition, 2002);  // Number 2 (1-1)
    Pick(window->picCondition->lblWhat, window->picCondition->listWhat, 9);  // has rolled in the last
    QLineEdit* amount = window->picCondition->txtConditionAmount;
    QTest::mouseClick(amount, Qt::LeftButton);
    amount->selectAll();
    QTest::keyClicks(amount, "-3");
    EXPECT_EQ(amount->text(), "-3");
    EXPECT_EQ(window->picCondition->lblDescribeTxtNumTimes->text(), "rolls");
    EXPECT_FALSE(ShowsInk(amount, Qt::red));
    amount->selectAll();
    QTest::keyClicks(amount, "5");
    EXPECT_FALSE(ShowsInk(amount, Qt::blue));
    EXPECT_FALSE(ShowsInk(amount, Qt::red));
    // A click elsewhere in the window gives no pending line up, and recolours nothing.
    QTest::mouseClick(window->picCondition, Qt::LeftButton, {}, QPoint(window->picCondition->width() - 4, 8));
    EXPECT_FALSE(ShowsInk(amount, Qt::blue));
    // Counting times again, the box follows the sign.
    Pick(window->picCondition->lblWhat, window->picCondition->listWhat, 6);  // has rolled more than
    QTest::mouseClick(amount, Qt::LeftButton);
    amount->selectAll();
    QTest::keyClicks(amount, "-2");
    EXPECT_TRUE(ShowsInk(amount, Qt::red));
}

TEST_F(AutoBetWindowKeys, CopyCutAndDeleteShowTheHourglassWhileTheyWork) {
    for (const char* text : {"'one", "'two", "'three", "'four", "'five"}) {
        ScriptLine line;
        line.Kind = LineKind::Comment;
        line.Name = line.DisplayText = text;
        t.State.Script.Store.Lines.push_back(line);
    }
    Open();
    // The pointer as the commands' work reaches the system clipboard and the scroll bar.
    std::vector<Qt::CursorShape> pointers;
    const auto record = [&pointers] {
        const QCursor* cursor = QApplication::overrideCursor();
        pointers.push_back(cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
    };
    const QMetaObject::Connection clipboard =
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, window, record);
    QObject::connect(window->VScroll1, &QScrollBar::rangeChanged, window, record);
    // Each command's work is seen at least once, and only under the hourglass.
    const auto run = [&](QAction* command) {
        pointers.clear();
        emit window->mnuEdit->aboutToShow();
        ASSERT_TRUE(command->isEnabled()) << command->text().toStdString();
        command->trigger();
        EXPECT_FALSE(pointers.empty()) << command->text().toStdString();
        for (Qt::CursorShape shape : pointers)
            EXPECT_EQ(shape, Qt::WaitCursor) << command->text().toStdString();
    };
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 24));
    run(window->mnuCopy);
    run(window->mnuCut);
    EXPECT_EQ(t.State.Script.Store.ScriptLineCount(), 3);
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 8));
    run(window->mnuDelete);
    EXPECT_EQ(t.State.Script.Store.ScriptLineCount(), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QObject::disconnect(clipboard);
}

}  // namespace
}  // namespace rv
