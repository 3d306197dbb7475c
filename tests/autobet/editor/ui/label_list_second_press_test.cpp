// A second press on a label (or flag box) whose list is open closes the list, picks nothing, and leaves
// the keys with the panel or the label's focus button; a third press opens the list again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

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

struct LabelListSecondPress : ::testing::Test {
    testing::TempFolder folder{"label-list-second-press"};
    testing::RecordedProgram t{GamePaths{folder.Path(), folder.Path(), {}}};
    frmAutoBet* window = nullptr;

    ~LabelListSecondPress() override { delete window; }

    void SetUp() override {
        window = new frmAutoBet(t.Game, t.Table, t.Table.Windows());
        window->Activate();
        window->show();
        // The focus moves as the player sees it only in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing::HangMilliseconds));
    }
    // Logs a line made in the panels and inserts it at the top of the script.
    void LogAndInsert(QPushButton* log) {
        QTest::mouseClick(log, Qt::LeftButton);
        QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 8));
    }

    struct Case {
        QWidget* pressed;
        PhraseListBox* list;
        QWidget* focus;  // where the keys are once the second press has closed the list
    };
    // The three presses of each case, with what the player sees after each.
    static void PressThreeTimes(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.pressed->objectName().toStdString() + " / " + c.list->objectName().toStdString());
            ASSERT_TRUE(c.pressed->isVisible());
            auto* label = qobject_cast<PieceLabel*>(c.pressed);
            const QString caption = label != nullptr ? label->text() : QString();
            const std::string tag = label != nullptr ? label->Tag : std::string();
            QTest::mouseClick(c.pressed, Qt::LeftButton);
            ASSERT_TRUE(c.list->isVisible());
            // The highlight moves off the chosen row, as the player's arrow keys would move it.
            c.list->setCurrentRow(c.list->currentRow() == 1 ? 2 : 1);
            QTest::mouseClick(c.pressed, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(c.list->isVisible());
            EXPECT_TRUE(c.focus->hasFocus());
            if (label != nullptr) {
                EXPECT_EQ(label->text(), caption);
                EXPECT_EQ(label->Tag, tag);
            }
            QTest::mouseClick(c.pressed, Qt::LeftButton);
            EXPECT_TRUE(c.list->isVisible());
            QTest::keyClick(c.list, Qt::Key_Escape);
        }
    }
};

TEST_F(LabelListSecondPress, EveryLabelWithAList) {
    ConditionLinePanel* condition = window->picCondition;
    ActionLinePanel* action = window->picAction;
    // Two labels in the script, for the label list of "Go to".
    for (const char* name : {"Start", "Again"}) {
        window->txtLabel->setText(name);
        LogAndInsert(window->cmdLogLabel);
    }
    testing::PickPhrase(action->lblAction, action->listAction, 117);  // Go to
    PressThreeTimes({{action->lblLabel, action->listLabels, action->cmdlblLabels}});

    // "Bet % of" shows the operator, the "of" item, the connective and the target.
    testing::PickPhrase(action->lblAction, action->listAction, 11);
    testing::PickPhrase(condition->lblCondition, condition->listCondition, 1400);
    testing::PickPhrase(condition->lblWhat, condition->listWhat, 17);  // a comparison with an item
    PressThreeTimes({
        {window->picStartCondition->Lead, window->picStartCondition->List, window->picStartCondition},
        {window->picStartAction->Lead, window->picStartAction->List, window->picStartAction},
        {condition->lblCondition, condition->listCondition, condition},
        {condition->lblWhat, condition->listWhat, condition->cmdlblWhat},
        {condition->lblCompare, condition->listCompare, condition->cmdlblCompare},
        {action->lblAction, action->listAction, action},
        {action->lblOperator, action->listAction, action},
        {action->lblOf, action->listOf, action->cmdlblOf},
        {action->lblTo, action->listTo, action->cmdlblTo},
        {action->lblOn, action->listTo, action->cmdlblTo},
    });
}

// A double-click on a label, as the window system sends it, is a press that opens the list and a
// second press that closes it.
TEST_F(LabelListSecondPress, ADoubleClickOnALabelLeavesItsListClosed) {
    ActionLinePanel* action = window->picAction;
    for (const auto& [label, list] :
         {std::pair{action->lblAction, action->listAction}, std::pair{action->lblTo, action->listTo}}) {
        SCOPED_TRACE(label->objectName().toStdString());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           label->mapTo(window, label->rect().center()));
        QApplication::processEvents();
        EXPECT_FALSE(list->isVisible());
    }
}

// The flag list, taken into from its box with the arrow key: a press on the box closes it and the box
// keeps the keys.
TEST_F(LabelListSecondPress, TheFlagBoxClosesItsListWhenTheListHasTheKeys) {
    ActionLinePanel* action = window->picAction;
    testing::PickPhrase(action->lblAction, action->listAction, 77);  // Set flag
    QTest::mouseClick(action->txtActionFlag, Qt::LeftButton);
    QTest::keyClicks(action->txtActionFlag, "F1");
    LogAndInsert(window->cmdLogAction);
    ASSERT_EQ(window->listFlags->count(), 1);

    testing::PickPhrase(window->picCondition->lblCondition, window->picCondition->listCondition, 1500);
    QLineEdit* box = window->picCondition->txtConditionFlag;
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(window->listFlags->isVisible());
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_TRUE(window->listFlags->hasFocus());
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(window->listFlags->isVisible());
    EXPECT_TRUE(box->hasFocus());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(window->listFlags->isVisible());
}

}  // namespace
}  // namespace rv
