#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "autobet/auto_bet_file.h"
#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/auto_bet_window_fixture.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "bets/place_bet.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "commands/roll_dice.h"
#include "dice/seed_rng.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

constexpr int32_t PassLine = 43;
constexpr int32_t Place6 = 33;
constexpr int32_t Place8 = 34;

using Texts = std::vector<std::string>;

// The program as main builds it, with the Auto-Bet window up and the player answering each file
// picker with `Chosen`.
struct StrategyFixture : testing::AutoBetWindowFixture {
    StrategyFixture() : AutoBetWindowFixture("auto-bet-strategy") {}

    void Open() {
        window = new frmAutoBet(t.Game, t.Table, t.Table.Windows());
        window->Activate();
        window->resize(640, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing::HangMilliseconds));
    }
    QPoint RowPoint(int row) const { return {40, 16 * row + 8}; }
    void ClickRow(int row) { QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, RowPoint(row)); }
    // A double-click as the player makes it: a click, then the second press and its release.
    void DoubleClickRow(int row) {
        ClickRow(row);
        QTest::mouseDClick(window->picLoggedBets, Qt::LeftButton, {}, RowPoint(row));
        QTest::mouseRelease(window->picLoggedBets, Qt::LeftButton, {}, RowPoint(row));
    }
    // A pick as the player makes it: the label opens its list, a click takes the entry.
    void Pick(PieceLabel* label, PhraseListBox* list, int32_t code) {
        QTest::mouseClick(label, Qt::LeftButton);
        ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString();
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toInt() == code) {
                list->setCurrentRow(row);
                QTest::keyClick(list, Qt::Key_Return);
                return;
            }
        }
        FAIL() << "no entry " << code;
    }
    void TypeAmount(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A Log button pressed and the button let go over a row of the view.
    void DragLogButton(QPushButton* button, int row) {
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        const QPoint over =
            window->picLoggedBets->mapTo(window, RowPoint(row)) - button->mapTo(window, QPoint());
        QTest::mouseRelease(button, Qt::LeftButton, {}, over);
    }
    // The selected lines dragged from one row and let go over another.
    void DragLines(int fromRow, int toRow) {
        ScriptView* view = window->picLoggedBets;
        QTest::mousePress(view, Qt::LeftButton, {}, RowPoint(fromRow));
        QTest::mouseMove(view, RowPoint(fromRow) + QPoint(0, 16 * (toRow > fromRow ? 1 : -1)));
        QTest::mouseMove(view, RowPoint(toRow));
        QTest::mouseRelease(view, Qt::LeftButton, {}, RowPoint(toRow));
    }
    void File(QAction* command) {
        emit window->mnuFile->aboutToShow();
        ASSERT_TRUE(command->isEnabled()) << command->text().toStdString();
        command->trigger();
    }
    Texts Shown() {
        Texts texts;
        for (const ScriptLine& line : Store().Lines)
            texts.push_back(line.DisplayText);
        return texts;
    }
};

TEST_F(StrategyFixture, AStrategyBuiltInTheWindowSavedReopenedChangedAndPlayed) {
    Open();
    // Built through the panels and the Log buttons: each way of placing a line once.
    QTest::mouseClick(window->cmdStartCondition, Qt::LeftButton);  // "When . . ." is the first pick
    ClickRow(0);
    Pick(window->picCondition->lblCondition, window->picCondition->listCondition, PassLine);
    Pick(window->picCondition->lblWhat, window->picCondition->listWhat, 1);  // "has won", "each" "time"
    QTest::mouseClick(window->cmdLogCondition, Qt::LeftButton);
    ClickRow(1);
    QTest::mouseClick(window->cmdStartAction, Qt::LeftButton);  // "then . . ."
    QTest::keyClick(window->picLoggedBets, Qt::Key_Down);
    QTest::keyClick(window->picLoggedBets, Qt::Key_Return);
    TypeAmount(window->picAction->txtActionAmount, "10");
    Pick(window->picAction->lblTo, window->picAction->listTo, Place6);
    DragLogButton(window->cmdLogAction, 3);
    const Texts built{" When . . .", "          Pass Line has won each time", " then . . .",
                      "          Bet $ 10 on Place 6"};
    ASSERT_EQ(Shown(), built);

    // Saved through File, Save (untitled, so the picker asks for the name), then opened again.
    chosen = (folder.Path() / "Press Place.bet").string();
    File(window->mnuSave);
    EXPECT_EQ(t.Recorder.FilePickers.back(), "Save Auto-Bet File As|*.log;*.bet");
    EXPECT_FALSE(Store().AutoBetsUnsaved);
    File(window->mnuNew);
    EXPECT_EQ(Store().ScriptLineCount(), 0);
    File(window->mnuOpen);
    ASSERT_EQ(Shown(), built);
    EXPECT_EQ(window->windowTitle(), "Auto-Bet (press place.bet)");

    // The Place 6 line loaded back by a double-click, changed to Place 8 and logged at the top.
    DoubleClickRow(3);
    EXPECT_EQ(window->picAction->lblAction->text(), "Bet $");
    EXPECT_EQ(window->picAction->txtActionAmount->text(), "10");
    EXPECT_EQ(window->picAction->lblTo->text(), "Place 6");
    Pick(window->picAction->lblTo, window->picAction->listTo, Place8);
    QTest::mouseClick(window->cmdLogAction, Qt::LeftButton);
    ClickRow(0);
    EXPECT_EQ(Store().Line(1).DisplayText, "          Bet $ 10 on Place 8");
    // Dragged from the top to its place under "then . . .".
    DragLines(0, 4);
    ASSERT_EQ(Shown(), (Texts{" When . . .", "          Pass Line has won each time", " then . . .",
                              "          Bet $ 10 on Place 8", "          Bet $ 10 on Place 6"}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "1");
    File(window->mnuSave);
    EXPECT_FALSE(Store().AutoBetsUnsaved);
    std::string reopened = chosen;
    EXPECT_GT(OpenAutoBetFile(t.Game, reopened, AutoBetFileMode::Replace), 0);
    EXPECT_EQ(Store().ScriptLineCount(), 5);

    // Switched on and played: 1,000 seeded rolls, the player keeping a $10 Pass Line bet up. The
    // script puts $10 on each Place bet after every roll on which the Pass Line won.
    QTest::mouseClick(window->chkAutoBetsActivated, Qt::LeftButton);
    ASSERT_TRUE(window->TryToClose());
    GameState& s = t.State;
    s.Settings.NoticeFlags = 0;
    s.AutoPlay.WinningBetsHandling = 2;  // winners stay up
    s.AutoPlay.LosingBetsHandling = 1;
    s.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::Manual;
    s.Bets.BetAmount.Set(0, 100'000_m);
    s.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(s.Dice, s.Settings, 4455);
    int32_t wins = 0;
    for (int32_t roll = 1; roll <= 1000; ++roll) {
        if (s.Bets.BetAmount[PassLine] == Money() && s.Roll.Point == 0)
            PlaceBet(t.Game, PassLine, 10_m);
        const bool comeOut = s.Roll.Point == 0;
        const int32_t point = s.Roll.Point;
        // Each roll as Hyper-Drive plays it, a run of one roll, so that the bets can be read between.
        s.Roll.ManualRollPending = false;
        s.Roll.HyperDriveOn = true;
        RollDice(t.Game);
        ASSERT_FALSE(s.Roll.HyperDriveOn);
        const int32_t total = s.Dice.Die1 + s.Dice.Die2;
        const bool won = comeOut ? (total == 7 || total == 11) : total == point;
        if (won) {
            ++wins;
            ASSERT_EQ(s.Bets.BetAmount[Place6], 10_m) << "roll " << roll;
            ASSERT_EQ(s.Bets.BetAmount[Place8], 10_m) << "roll " << roll;
        } else if (wins == 0) {
            ASSERT_EQ(s.Bets.BetAmount[Place6], Money()) << "roll " << roll;
        }
    }
    EXPECT_GT(wins, 100);
}

}  // namespace
}  // namespace rv
