/*
 * Plays a user's mouse and keys into the Payoffs, Advantage and Probability tabs of the Configure
 * window and checks both what the tabs show and what reaches the game state. Each test opens the
 * window on a chosen tab, edits through the one text box that serves as the cell editor, and reads
 * the result from the state the window shares with the game. Changes in one tab are followed into
 * another by comparing pictures, and in one test into the money a roll pays. Message boxes and
 * file pickers are answered by the recorder, so a reply has to be set before the action that asks
 * for it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "commands/roll_dice.h"
#include "config/configure_checks.h"
#include "config/ui/advantage_page.h"
#include "config/ui/configure_amount_box.h"
#include "config/ui/frmConfigure.h"
#include "config/ui/payoffs_page.h"
#include "config/ui/probability_page.h"
#include "dice/probability_file.h"
#include "dice/probability_grid_model.h"
#include "game/game.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// Holds a program with a data folder of its own and the steps the tests share. The state reference
// is bound into the program, so it has to stay declared after it.
struct PayoffTabs : ::testing::Test {
    PayoffTabs() { t.Game.Paths.DataFolder = folder.Path(); }
    testing::TempFolder folder{"payoff-tabs"};
    testing::RecordedProgram t;
    GameState& state = t.State;

    // The tab is chosen in the settings before the window is built, because the window opens on
    // the tab they name. It is made the active window so that focus checks and keys reach its
    // controls.
    std::unique_ptr<frmConfigure> Open(int tab) {
        state.Settings.ConfigureTab = tab;
        auto window = std::make_unique<frmConfigure>(t.Game, &t.Table, &t.Table.Picture());
        window->show();
        QApplication::setActiveWindow(window.get());
        return window;
    }
    // Enters a value as a player does: selecting everything makes the keys replace the old text,
    // and Return commits it. Tests that need the text left uncommitted send the keys themselves.
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Makes the next roll come out as the two given dice. The pending flag is set anew before
    // every roll.
    void RollPadDice(int die1, int die2) {
        state.Dice.Die1 = die1;
        state.Dice.Die2 = die2;
        state.Roll.ManualRollPending = true;
        RollDice(t.Game);
    }
    // Draws the page as it stands, so two pictures tell of changed figures only if the rows
    // concerned are in view in both.
    QImage Picture(QWidget* page) { return page->grab().toImage(); }
};

// Follows one edited payoff all the way: from the Payoffs editor into the state, from there into
// the Advantage figures, and at last into the bankroll when the bet wins.
TEST_F(PayoffTabs, APayoffTypedInTheTabPaysTheNextRollAndMovesTheAdvantage) {
    auto window = Open(TabAdvantage);
    window->AdvantageTab->vsbAdvantage->setValue(30);  // Place 6 in view
    const QImage before = Picture(window->AdvantageTab);
    testing::SaveScreenshot(*window, "frmConfigure_Advantage_tab");

    // Tabs stand 122 pixels apart from x = 11, and 60 more lands inside one: index 2 gives 11 +
    // 244 + 60 = 315.
    window->PressTabStrip(11 + 122 * 2 + 60, 40);  // "Payoffs"
    ASSERT_EQ(state.Settings.ConfigureTab, TabPayoffs);
    PayoffsPage& payoffs = *window->PayoffsTab;
    // The keys go to the editor, not to a control of the page left behind.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), payoffs.txtPayoffs);
    payoffs.vsbPayoffs->setValue(33);                                 // Place 6 at the top
    QTest::mouseClick(&payoffs, Qt::LeftButton, {}, QPoint(60, 30));  // its label selects its Win cell
    EXPECT_EQ(payoffs.Model.Tag(), bet::FirstPlace + 2);
    EXPECT_EQ(payoffs.txtPayoffs->text(), "7");
    Type(payoffs.txtPayoffs, "9");
    // Only the win changes, from 7 to 6 into 9 to 6; true marks a "to" payoff.
    EXPECT_EQ(state.Payoffs.BetPayoff[bet::FirstPlace + 2], (Payoff{9_m, true, 6_m}));
    testing::SaveScreenshot(*window, "frmConfigure_Payoffs_tab");

    window->PressTabStrip(11 + 122 * 4 + 60, 40);  // "Advantage"
    ASSERT_EQ(state.Settings.ConfigureTab, TabAdvantage);
    EXPECT_NE(Picture(window->AdvantageTab), before);
    EXPECT_TRUE(window->close());

    state.Settings.NoticeFlags = 0;
    state.AutoPlay.WinningBetsHandling = 2;  // keep the same bet
    // The stake is put straight into the state instead of being placed as a bet, so the bankroll
    // is set by hand to match: 6 + 494 = 500.
    state.Bets.BetAmount.Set(bet::FirstPlace + 2, 6_m);
    state.Bets.BetAmount.Set(bet::Bankroll, 494_m);
    // The point is set first, so that the 6 rolled next wins the Place bet without deciding the
    // point.
    RollPadDice(2, 2);  // point 4
    // Read between the two rolls, so that the difference below belongs to the second roll alone.
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    RollPadDice(3, 3);
    // A 6 stake at 9 to 6 wins 9. The stake stays up, as the same-bet setting asks; had it come
    // down too, the bankroll would have risen by 15.
    EXPECT_EQ(state.Bets.BetAmount[bet::Bankroll] - bankroll, 9_m);
}

// Text dropped on the cell editor goes in only where typing it would have: digits in a Win cell,
// nothing in a to/for cell.
TEST_F(PayoffTabs, TextDroppedOnTheEditorGoesInOnlyWhereTypingItWould) {
    auto window = Open(TabPayoffs);
    PayoffsPage& payoffs = *window->PayoffsTab;
    ASSERT_EQ(payoffs.Model.Left(), ListWinX);
    payoffs.txtPayoffs->setFocus();
    // Puts the cursor at the end with nothing selected, so that an accepted drop adds to the text
    // instead of replacing it.
    payoffs.txtPayoffs->end(false);
    const QString win = payoffs.txtPayoffs->text();
    // The text is refused as a whole: the leading 2 does not go in without the letters.
    testing::DropTextAtTheEnd(*payoffs.txtPayoffs, "2abc");
    EXPECT_EQ(payoffs.txtPayoffs->text().toStdString(), win.toStdString());
    testing::DropTextAtTheEnd(*payoffs.txtPayoffs, "5");
    EXPECT_EQ(payoffs.txtPayoffs->text().toStdString(), win.toStdString() + "5");
    QTest::keyClick(payoffs.txtPayoffs, Qt::Key_Right);
    ASSERT_EQ(payoffs.Model.Left(), ListToForX);
    const QString toFor = payoffs.txtPayoffs->text();
    testing::DropTextAtTheEnd(*payoffs.txtPayoffs, "5");
    EXPECT_EQ(payoffs.txtPayoffs->text().toStdString(), toFor.toStdString());
}

// Walks the keys across a list row and on to the Field, then checks that a bad payoff holds the
// player on the tab and in the window until it is put right.
TEST_F(PayoffTabs, KeysToForAndTheRefusedWager) {
    auto window = Open(TabPayoffs);
    PayoffsPage& payoffs = *window->PayoffsTab;
    EXPECT_EQ(payoffs.Model.Left(), ListWinX);  // the first row's Win cell at opening
    EXPECT_EQ(payoffs.Model.Tag(), 1);
    QTest::keyClick(payoffs.txtPayoffs, Qt::Key_Right);
    EXPECT_EQ(payoffs.Model.Left(), ListToForX);
    QTest::keyClick(payoffs.txtPayoffs, Qt::Key_Space);
    EXPECT_EQ(payoffs.txtPayoffs->text(), "for");
    // The state keeps the net win, while a "for" payoff is shown with the stake included. The 1 on
    // show stays put, so 1 for 2 is stored as 1 - 2 = -1, and swapping back to "to" makes it 1
    // again.
    EXPECT_EQ(state.Payoffs.BetPayoff[1], (Payoff{-1_m, false, 2_m}));
    QTest::mouseClick(payoffs.txtPayoffs, Qt::LeftButton);  // a click swaps back
    EXPECT_EQ(state.Payoffs.BetPayoff[1], (Payoff{1_m, true, 2_m}));
    QTest::keyClick(payoffs.txtPayoffs, Qt::Key_Right);
    // A wager of 0 is refused at Return: the box and the state both go back to 2.
    Type(payoffs.txtPayoffs, "0");
    EXPECT_EQ(payoffs.txtPayoffs->text(), "2");
    EXPECT_EQ(state.Payoffs.BetPayoff[1].Wager, 2_m);
    // A minus sign is refused in the list; the Field's Win takes one.
    QTest::keyClicks(payoffs.txtPayoffs, "-");
    EXPECT_EQ(payoffs.txtPayoffs->text(), "2");
    // From the wager, the last cell of the list's row, Right crosses over to the Field's cells.
    QTest::keyClick(payoffs.txtPayoffs, Qt::Key_Right);
    EXPECT_EQ(payoffs.Model.Left(), FieldWinX);
    Type(payoffs.txtPayoffs, "-2");
    EXPECT_EQ(state.Payoffs.FieldPayoff[1].Win, -2_m);

    // Leaving the tab finds the Field loss above the wager and stays on its cell.
    window->PressTabStrip(11 + 122 * 1 + 60, 40);
    // The press on another tab is turned down, so the setting still names this one.
    EXPECT_EQ(state.Settings.ConfigureTab, TabPayoffs);
    // Must stop the test when it fails, since back() on an empty list is undefined.
    ASSERT_FALSE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Payoff ratio error");
    EXPECT_EQ(payoffs.Model.Left(), FieldWinX);
    EXPECT_EQ(payoffs.Model.Tag(), 1);
    // Puts the Field right again, so that the close below can be refused only on account of the
    // list.
    Type(payoffs.txtPayoffs, "2");

    // A zero payoff far down the list scrolls it into view.
    payoffs.vsbPayoffs->setValue(55);
    // Rows are 15 pixels high and the top one stands at y = 25, so with row 55 on top, 15 rows
    // further down is y = 250 and row 55 + 15 = 70.
    payoffs.SelectPayoffCell(ListWinX, 25 + 15 * 15);  // row 70
    Type(payoffs.txtPayoffs, "0");
    payoffs.vsbPayoffs->setValue(1);
    // Row 70 is out of view here, as the list was scrolled back to 1. The refused close has to
    // find the row, scroll to it and open the editor on it.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text,
              "The payoff on " + state.Bets.BetName[PayoffListBets()[70]] + " must be a positive amount.");
    EXPECT_EQ(payoffs.vsbPayoffs->value(), 55);
    // The cell's y again: 25 + 15 * 15, which is row 70 with row 55 on top.
    EXPECT_EQ(payoffs.Model.Top(), 250);
    EXPECT_TRUE(payoffs.txtPayoffs->isVisible());
    Type(payoffs.txtPayoffs, "15");
    EXPECT_TRUE(window->close());
}

// Checks that the menus fit the tab shown, and that a preset or a restore changes both the state
// and the editor open on the cell.
TEST_F(PayoffTabs, RestoreAndPresetsFromTheOptionsMenu) {
    auto window = Open(TabPayoffs);
    EXPECT_TRUE(window->mnuOptionsPayoffs->menuAction()->isVisible());
    EXPECT_TRUE(window->mnuPrintAdvPay->isVisible());
    EXPECT_FALSE(window->mnuOptionsAdvantage->menuAction()->isVisible());
    PayoffsPage& payoffs = *window->PayoffsTab;
    payoffs.SelectPayoffCell(FieldWinX, 25);
    window->findChild<QAction*>("mnuSFHorn")->trigger();
    EXPECT_EQ(payoffs.txtPayoffs->text(), "31");
    // The preset reads 31 for 4, and the net win kept in the state is 31 - 4 = 27.
    EXPECT_EQ(state.Payoffs.FieldPayoff[1], (Payoff{27_m, false, 4_m}));
    // Set before the trigger, because the message box takes its reply while the action is still
    // running.
    t.Recorder.Answer(2);  // No
    window->findChild<QAction*>("mnuRestoreDefaultPayoffs")->trigger();
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text,
              "Do you want to restore all payoffs to \rtheir original Rolvenna settings?");
    EXPECT_EQ(state.Payoffs.FieldPayoff[1].Win, 27_m);
    t.Recorder.Answer(1);  // Yes
    window->findChild<QAction*>("mnuRestoreDefaultPayoffs")->trigger();
    EXPECT_EQ(state.Payoffs.FieldPayoff[1], (Payoff{2_m, true, 1_m}));
    EXPECT_EQ(payoffs.txtPayoffs->text(), "2");
}

// Checks that the menu's switches change the column headings and figures at once and are kept in
// the settings, as the list's top row is.
TEST_F(PayoffTabs, AdvantageMenusAndScrolling) {
    state.Settings.MiscAdvantageDataOn = true;
    auto window = Open(TabAdvantage);
    AdvantagePage& advantage = *window->AdvantageTab;
    EXPECT_TRUE(window->mnuShowMiscData->isChecked());
    EXPECT_EQ(advantage.Label49[1]->text(), "Rolls/Dec");
    EXPECT_FALSE(advantage.Label49[6]->isVisible());
    window->mnuShowMiscData->trigger();
    EXPECT_FALSE(state.Settings.MiscAdvantageDataOn);
    // The setting began on and the first trigger turned it off. These two turn it on and off
    // again, so the headings below are those of the plain view.
    window->mnuShowMiscData->trigger();
    window->mnuShowMiscData->trigger();
    const char* headings[] = {"EV/Roll", "StDev/Roll", "EV/Dec", "StDev/Dec", "EV/Hour"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(advantage.Label49[i]->text(), headings[i - 1]);
    EXPECT_TRUE(advantage.Label49[6]->isVisible());
    EXPECT_EQ(advantage.Label49[6]->text(), "All figures shown in percentage");

    const QImage before = Picture(&advantage);
    window->mnuIncludeZeroOutcomes->trigger();
    EXPECT_TRUE(state.Settings.ZeroOutcomesAsDecisionsOn);
    EXPECT_NE(Picture(&advantage), before);
    advantage.vsbAdvantage->setValue(63);
    EXPECT_EQ(state.Settings.AdvantageListTopRow, 63);
    EXPECT_EQ(advantage.TopBet(), 63);
}

// The Advantage tab's list has no other control: its letter gives its scroll bar the keys, which
// page the list down and back, and Tab keeps them there.
TEST_F(PayoffTabs, TheAdvantageListScrollsByKeysOnceItsTabIsChosen) {
    auto window = Open(TabBankroll);
    AdvantagePage& advantage = *window->AdvantageTab;
    // The key below is sent to whatever has the focus, so there must be such a control.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(state.Settings.ConfigureTab, TabAdvantage);
    // The focus may arrive after the tab has changed, so it is waited for.
    EXPECT_TRUE(testing::WaitUntil([&] { return QApplication::focusWidget() == advantage.vsbAdvantage; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), advantage.vsbAdvantage);
    QTest::keyClick(advantage.vsbAdvantage, Qt::Key_PageDown);
    EXPECT_EQ(advantage.TopBet(), 21);
    EXPECT_EQ(state.Settings.AdvantageListTopRow, 21);
    QTest::keyClick(advantage.vsbAdvantage, Qt::Key_End);
    EXPECT_EQ(advantage.TopBet(), advantage.vsbAdvantage->maximum());
    // One row up from the end, which shows that End left the bar itself, not only the list, at its
    // maximum.
    QTest::keyClick(advantage.vsbAdvantage, Qt::Key_Up);
    EXPECT_EQ(advantage.TopBet(), advantage.vsbAdvantage->maximum() - 1);
}

TEST_F(PayoffTabs, TextDroppedOnAProbabilityCellGoesInOnlyWhereTypingItWould) {
    auto window = Open(TabProbability);
    ProbabilityPage& grid = *window->ProbabilityTab;
    // Rows are 21 pixels apart; the total 7 stands in row 6 of the first column.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(80, 21 * 6 + 20));  // the total 7
    ASSERT_EQ(grid.txtPercent->text(), "16.667");
    grid.txtPercent->setFocus();
    grid.txtPercent->selectAll();
    // No Return follows: the drops are to be added to text still being typed.
    QTest::keyClicks(grid.txtPercent, "2.5");
    // Each drop works on the text the one before it left. "x1" has a letter, "1.5" would bring a
    // second decimal point, "25" fills up the three decimals, and the last "1" would be a fourth.
    const std::pair<QString, std::string> drops[] = {
        {"x1", "2.5"}, {"1.5", "2.5"}, {"25", "2.525"}, {"1", "2.525"}};
    for (const auto& [dropped, expected] : drops) {
        testing::DropTextAtTheEnd(*grid.txtPercent, dropped);
        EXPECT_EQ(grid.txtPercent->text().toStdString(), expected) << dropped.toStdString();
    }
}

// Takes one probability matrix through its whole life: edited by hand, locked and unlocked, saved,
// replaced by a new one, opened again and saved once more.
TEST_F(PayoffTabs, ProbabilityGridEditsSavesAndReopensByteForByte) {
    auto window = Open(TabProbability);
    ProbabilityPage& grid = *window->ProbabilityTab;
    EXPECT_TRUE(window->mnuFile->menuAction()->isVisible());
    EXPECT_EQ(grid.lblPrbFileName->text(), "untitled");
    EXPECT_EQ(grid.lblPercentageDice->text(), "Percentage Dice");
    // Turned on before the first Advantage picture is taken, so that the two pictures differ by
    // the dice's figures and not by this switch.
    grid.chkUseSkewedProbability->click();
    EXPECT_TRUE(state.Dice.UseProbabilityMatrix);

    window->PressTabStrip(11 + 122 * 4 + 60, 40);      // "Advantage"
    window->AdvantageTab->vsbAdvantage->setValue(40);  // the Field in view
    const QImage fairAdvantage = Picture(window->AdvantageTab);
    window->PressTabStrip(11 + 122 * 3 + 60, 40);  // "Probability"

    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(80, 21 * 6 + 20));  // the total 7
    EXPECT_EQ(grid.txtPercent->text(), "16.667");
    Type(grid.txtPercent, "20");
    // Cells hold thousandths of a percent, so 20 becomes 20000. The 7 has six ways, each now 20000
    // / 6 = 3333, and typing the value has locked the cell.
    EXPECT_EQ(state.Dice.DiceProbability.Value(1, 6), 20000);
    EXPECT_EQ(state.Dice.DiceProbability.Value(2, 6), 3333);
    EXPECT_EQ(grid.lblPercentageDice->text(), "Free Form Dice");
    EXPECT_TRUE(state.Dice.ProbabilityModified);
    // A locked cell takes no typing; L and the right button toggle the lock.
    EXPECT_EQ(grid.txtPercent->text(), "20.000");
    QTest::keyClicks(grid.txtPercent, "5");
    EXPECT_EQ(grid.txtPercent->text(), "20.000");
    QTest::keyClick(grid.txtPercent, Qt::Key_L);
    EXPECT_EQ(state.Dice.DiceProbability.Flag(1, 6), 0);
    QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(80, 21 * 6 + 20));
    EXPECT_EQ(state.Dice.DiceProbability.Flag(1, 6), ProbabilityMatrix::Locked);
    QTest::keyClick(grid.txtPercent, Qt::Key_Right);
    // The matrix carries the selection with it: Values[1] went from column 1 to column 2. The row
    // is still 6, which the last look at the box after reopening relies on.
    EXPECT_EQ(state.Dice.DiceProbability.Values[1], 2);
    testing::SaveScreenshot(*window, "frmConfigure_Probability_tab");

    // N of 0 is refused; the box shows N again.
    grid.optProbability[2]->click();
    // This mode shows a cell as a number of rolls out of N, with N typed in its own box.
    EXPECT_EQ(state.Dice.ProbabilityDisplayMode, 2);
    Type(grid.txtRollsOutOf, "0");
    EXPECT_EQ(state.Dice.RollsOutOf, 36);
    EXPECT_EQ(grid.txtRollsOutOf->text(), "36");
    grid.optProbability[0]->click();

    const std::string first = (folder / "Skewed Seven.prb").string();
    // Stands in for the file dialog and does the work the chosen file would lead to. The caption
    // tells saving from opening, and the result says whether it succeeded.
    t.Recorder.OnFilePicker = [&](std::string_view caption) {
        if (caption == "Save Probability File As")
            return SaveProbabilityFile(t.Game, first);
        return OpenProbabilityFile(t.Game, first, ProbabilityOpenCaller::FilePicker) == FileStatus::Read;
    };
    grid.mnuSave->trigger();  // untitled: Save As
    EXPECT_EQ(grid.lblPrbFileName->text(), "skewed seven.prb");
    EXPECT_FALSE(state.Dice.ProbabilityModified);
    // A copy, since the new matrix below overwrites the one in the state.
    const ProbabilityMatrix saved = state.Dice.DiceProbability;

    window->PressTabStrip(11 + 122 * 4 + 60, 40);
    EXPECT_NE(Picture(window->AdvantageTab), fairAdvantage);  // the figures follow the skewed dice
    window->PressTabStrip(11 + 122 * 3 + 60, 40);

    grid.mnuNew->trigger();
    EXPECT_EQ(grid.lblPrbFileName->text(), "untitled");
    EXPECT_EQ(grid.lblPercentageDice->text(), "Percentage Dice");
    // Fair dice again: 6 ways of 36 is 16.667 percent.
    EXPECT_EQ(state.Dice.DiceProbability.Value(1, 6), 16667);
    grid.mnuOpen->trigger();
    EXPECT_TRUE(state.Dice.DiceProbability == saved);
    EXPECT_EQ(grid.lblPercentageDice->text(), "Free Form Dice");
    EXPECT_EQ(grid.lblPrbFileName->text(), "skewed seven.prb");
    EXPECT_EQ(grid.txtPercent->text(), FormatProbabilityCell(state.Dice, 2, 6).Text.c_str());

    // Saving what was just read must give the same bytes, which shows that the file's form loses
    // nothing between reading and writing.
    const std::string second = (folder / "again.prb").string();
    ASSERT_TRUE(SaveProbabilityFile(t.Game, second));
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    const std::string firstBytes{std::istreambuf_iterator<char>(a), {}};
    const std::string secondBytes{std::istreambuf_iterator<char>(b), {}};
    // Checking the size as well keeps two empty or unreadable files from passing as equal.
    EXPECT_EQ(firstBytes.size(), 1280u);
    EXPECT_EQ(firstBytes, secondBytes);
}

// Counted out of a large N, a cell shows thousands separators; Enter on it keeps its figure.
TEST_F(PayoffTabs, EnterOnACellShownWithThousandsSeparatorsKeepsItsFigure) {
    auto window = Open(TabProbability);
    ProbabilityPage& grid = *window->ProbabilityTab;
    grid.optProbability[2]->click();
    Type(grid.txtRollsOutOf, "10000");
    // Two totals and a face, each above 1,000 rolls out of 10,000.
    const ProbabilityGridCell cells[] = {{1, 6}, {2, 12}, {1, 5}};
    for (const ProbabilityGridCell& cell : cells) {
        // Taken before the click, so that selecting the cell is also covered by the comparison.
        const int32_t before = state.Dice.DiceProbability.Value(cell.Column, cell.Row);
        QTest::mouseClick(&grid, Qt::LeftButton, {},
                          QPoint(static_cast<int>(ProbabilityCellX(cell.Column)),
                                 static_cast<int>(ProbabilityCellY(cell.Row))));
        const QString shown = grid.txtPercent->text();
        // Without a comma in the text the Enter below would prove nothing.
        ASSERT_TRUE(shown.contains(',')) << shown.toStdString();
        QTest::keyClick(grid.txtPercent, Qt::Key_Return);
        // Reading the text only up to its comma would turn 1,667 into 1 roll out of 10,000, which
        // is 10 instead of 16667.
        EXPECT_EQ(state.Dice.DiceProbability.Value(cell.Column, cell.Row), before) << shown.toStdString();
    }
}

// A locked cell takes no key, Enter included: shown as rolls out of 1, the locked 2-2 at 2.714 percent
// reads 0.027, which Enter would have made its value.
TEST_F(PayoffTabs, EnterOnALockedCellChangesNothing) {
    auto window = Open(TabProbability);
    ProbabilityPage& grid = *window->ProbabilityTab;
    const QPoint twoTwo(static_cast<int>(ProbabilityCellX(3)), static_cast<int>(ProbabilityCellY(3)));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, twoTwo);
    Type(grid.txtPercent, "2.714");  // a typed value locks its cell
    ASSERT_EQ(state.Dice.DiceProbability.Flag(3, 3), ProbabilityMatrix::Locked);
    grid.optProbability[2]->click();
    Type(grid.txtRollsOutOf, "1");
    // Typing N moved the focus to its own box, so the cell is selected again before its text is
    // read.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, twoTwo);
    ASSERT_EQ(grid.txtPercent->text(), "0.027");
    const ProbabilityMatrix before = state.Dice.DiceProbability;
    QTest::keyClick(grid.txtPercent, Qt::Key_Return);
    EXPECT_TRUE(state.Dice.DiceProbability == before);
    // Taken from the text, 0.027 out of 1 would be 2.7 percent, or 2700; the locked figure keeps
    // its last digits.
    EXPECT_EQ(state.Dice.DiceProbability.Value(3, 3), 2714);
    EXPECT_EQ(grid.txtPercent->text(), "0.027");
}

// Checks that figures typed in the axis panel reach the matrix when OK is clicked, and that they
// change the first die alone.
TEST_F(PayoffTabs, AxisPanelMakesPercentageDice) {
    auto window = Open(TabProbability);
    ProbabilityPage& grid = *window->ProbabilityTab;
    window->findChild<QAction*>("mnuAxes")->trigger();
    EXPECT_TRUE(grid.picAxisDie1->isVisible());
    testing::SaveScreenshot(*window, "frmConfigure_Probability_axis");
    grid.txtDie1SE->setFocus();
    grid.txtDie1SE->selectAll();
    // No Return is sent, so OK has to take the text as it stands in the box.
    QTest::keyClicks(grid.txtDie1SE, "100");
    grid.cmdAxisOK->click();
    EXPECT_FALSE(grid.picAxisDie1->isVisible());
    EXPECT_EQ(state.Dice.DiceProbability.Value(2, 12), 0);
    // Row 12 holds the first die's faces, from column 2 on. Face 1 no longer comes up, and face 2
    // has a quarter of the whole, 100000 / 4 = 25000.
    EXPECT_EQ(state.Dice.DiceProbability.Value(3, 12), 25000);
    // The second die, in row 13, keeps its fair sixth: 100000 / 6 = 16667.
    EXPECT_EQ(state.Dice.DiceProbability.Value(2, 13), 16667);
}

}  // namespace
}  // namespace rv
