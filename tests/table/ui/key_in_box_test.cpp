#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "autobet/phrases/action_phrases.h"
#include "bets/table_bets.h"
#include "game/game.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "table/ui/frmCrapTable.h"
#include "table/ui/key_in_box.h"

namespace rv {
namespace {

constexpr int32_t Lay10 = bet::FirstLay + 5;
constexpr int32_t Place4 = bet::FirstPlace;
constexpr int32_t Place5 = bet::FirstPlace + 1;
constexpr int32_t Place8 = bet::FirstPlace + 3;
constexpr int32_t Buy4 = bet::FirstBuy;

// The program as main builds it, played from the keyboard with the key-in box; the questions and the
// winner dialog go to the recorder.
struct KeyInFixture : ::testing::Test {
    testing::RecordedProgram Program;
    testing::RecordingPorts& Recorder = Program.Recorder;
    GameState& State = Program.State;
    frmCrapTable& Table = Program.Table;
    KeyInBox& Box = *Table.txtEnterBet;

    void SetUp() override {
        Table.show();
        Table.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Table, testing::HangMilliseconds));
        QTest::keyClick(Table.picLayout, Qt::Key_F9);
        ASSERT_TRUE(Box.isVisible());
        ASSERT_TRUE(Box.hasFocus());
    }
    void Click(int32_t spot) {
        const QPoint at(static_cast<int>(State.Table.Spots.SpotX[spot]),
                        static_cast<int>(State.Table.Spots.SpotY[spot]));
        // The pointer comes from off the bets, as a player's does: a move to where the last test left
        // it would reach no window.
        QTest::mouseMove(Table.picLayout, QPoint(0, 0));
        QTest::mouseMove(Table.picLayout, at);
        QTest::mouseClick(Table.picLayout, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(Table.Input().KeyInSpot, spot);
    }
    // Types over the box's whole text, without committing it.
    void Type(const char* amount) {
        Box.selectAll();
        QTest::keyClicks(&Box, amount);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Box, key, modifiers);
    }
    // The roll-your-own pad's dice, rolled with F2.
    void Roll(int die1, int die2) {
        State.Dice.Die1 = die1;
        State.Dice.Die2 = die2;
        State.Roll.ManualRollPending = true;
        Key(Qt::Key_F2);
    }
    int32_t Rolls() const { return State.Counters.RollCount[0]; }
    Money Amount(int32_t bet) const { return State.Bets.BetAmount[bet]; }
    QString Shown(int32_t bet) const { return QString::fromStdString(PlainText(Amount(bet))); }
};

// A seven-out takes the Buy 4 under the box while the winner dialog of the Lay 10 is still to come;
// the table repaints behind every dialog. Afterwards the box shows what the Buy 4 holds, and the next
// F2 rolls without betting anything.
TEST_F(KeyInFixture, ABetSettledBeforeADialogLeavesTheBoxShowingItsAmount) {
    Recorder.WhileDialogUp = [this] { Table.picLayout->repaint(); };
    Click(bet::PassLine);
    Type("10");
    Key(Qt::Key_Return);
    Roll(4, 2);
    ASSERT_EQ(State.Roll.Point, 6);
    Click(Lay10);
    Type("40");
    Key(Qt::Key_Return);
    ASSERT_EQ(Amount(Lay10), 40_m);
    Click(Place4);
    Type("20");
    Key(Qt::Key_Return);
    Key(Qt::Key_F5);
    ASSERT_EQ(Table.Input().KeyInSpot, Buy4);
    ASSERT_EQ(Amount(Buy4), 20_m);

    Recorder.SettleReplies.push_back({.Choice = 1});  // Lay 10: Same Bet
    Roll(6, 1);
    ASSERT_EQ(Recorder.SettleDialogs.size(), 1u);
    EXPECT_EQ(Amount(Buy4), 0_m);
    EXPECT_EQ(Amount(Lay10), 40_m);
    EXPECT_EQ(Box.text(), "0");

    const int32_t rolls = Rolls();
    const size_t told = Recorder.MessageBoxes.size();
    const Money total = State.Bets.TotalBet;
    Roll(3, 5);
    EXPECT_EQ(Rolls(), rolls + 1);
    EXPECT_EQ(Recorder.MessageBoxes.size(), told);
    EXPECT_EQ(Amount(Buy4), 0_m);
    EXPECT_EQ(State.Bets.TotalBet, total);
}

// Every way of committing the box applies only what the player typed into it; a text the program put
// there that has fallen behind the bet is never bet, and the box then shows the bet again.
TEST_F(KeyInFixture, OnlyATypedAmountIsCommitted) {
    struct Commit {
        const char* Name;
        std::function<void()> Run;
        bool Rolls = false;
    };
    const Commit commits[] = {
        {"Enter", [this] { Key(Qt::Key_Return); }},
        {"an arrow key", [this] { Key(Qt::Key_Right); }},
        {"a click on another bet", [this] { Click(bet::Field); }},
        {"F2", [this] { Roll(2, 2); }, true},
    };
    for (const Commit& commit : commits) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(commit.Name) + (typed ? ", typed" : ", fallen behind"));
            State.Bets.BetAmount.Set(bet::Big6, Money());
            ComputeTotalBet(State.Bets, State.Settings);
            Click(bet::Big6);
            if (typed)
                Type("25");
            else
                Box.setText("25");
            const int32_t rolls = Rolls();
            commit.Run();
            EXPECT_EQ(Amount(bet::Big6), typed ? 25_m : 0_m);
            EXPECT_EQ(Rolls(), rolls + (commit.Rolls ? 1 : 0));
            if (Table.Input().KeyInSpot == bet::Big6) {
                EXPECT_EQ(Box.text(), Shown(bet::Big6));
            }
        }
    }
}

// An amount the table cannot take in full is cut down to what it takes, one its rules do not allow is
// refused, each with a message; the arrow key that committed it then leaves the box on its bet, showing
// what the bet holds. The key-in help page says so.
TEST_F(KeyInFixture, AnAmountTheTableCannotTakeIsCutOrRefusedWithAMessageAndTheBoxStays) {
    struct Entry {
        const char* Name;
        int32_t Spot;
        Money Bankroll;
        const char* Typed;
        bool Cut;
        const char* Message;
    };
    const Entry entries[] = {
        {"above the maximum", Place8, 5000_m, "99999", true, "Maximum bet here is $"},
        {"beyond the bankroll", bet::Field, 50_m, "100", true, "You don't have enough bankroll"},
        {"a Come bet before a point", bet::Come, 5000_m, "10", false, "You may not make a Come bet until"},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.Name);
        ASSERT_EQ(State.Roll.Point, 0);
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
            State.Bets.BetAmount.Set(bet, Money());
        ComputeTotalBet(State.Bets, State.Settings);
        State.Bets.BetAmount.Set(bet::Bankroll, entry.Bankroll);
        Click(entry.Spot);
        Type(entry.Typed);
        const size_t told = Recorder.MessageBoxes.size();
        Key(Qt::Key_Right);
        ASSERT_EQ(Recorder.MessageBoxes.size(), told + 1);
        EXPECT_EQ(Recorder.MessageBoxes.back().Text.rfind(entry.Message, 0), 0u)
            << Recorder.MessageBoxes.back().Text;
        EXPECT_EQ(Table.Input().KeyInSpot, entry.Spot);
        EXPECT_EQ(Box.text(), Shown(entry.Spot));
        if (entry.Cut) {
            EXPECT_GT(Amount(entry.Spot), Money());
            EXPECT_LT(Amount(entry.Spot), Money::Whole(std::stoi(entry.Typed)));
        } else {
            EXPECT_EQ(Amount(entry.Spot), Money());
        }
    }
    std::ifstream file(std::filesystem::path(RV_HELP_DIR) / "key-in-box.html");
    std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::replace(page.begin(), page.end(), '\n', ' ');
    for (const char* claim :
         {"is cut down to what it takes, and a message says so",
          "such as a Come bet before a point is established, is refused with a message",
          "After such a message the box stays on its bet and shows what the bet now holds."})
        EXPECT_NE(page.find(claim), std::string::npos) << claim;
}

// Del and Shift+Del in the box run the menu's "Remove bet" and "Remove all bets", as the menu shows,
// whatever was typed; the other keys still edit the box.
TEST_F(KeyInFixture, DelInTheBoxRemovesTheBet) {
    Click(Place5);
    Type("10");
    Key(Qt::Key_Return);
    Click(bet::Big6);
    Type("25");
    Key(Qt::Key_Return);
    ASSERT_EQ(Amount(bet::Big6), 25_m);
    Type("30");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Box.text(), "3");
    Key(Qt::Key_Delete);
    EXPECT_EQ(Amount(bet::Big6), 0_m);
    EXPECT_EQ(Amount(Place5), 10_m);
    EXPECT_EQ(Box.text(), "0");
    // What was typed before Del is gone with the bet: the roll bets nothing.
    Roll(2, 2);
    EXPECT_EQ(Amount(bet::Big6), 0_m);

    Click(bet::Big6);
    Type("25");
    Key(Qt::Key_Return);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Amount(bet::Big6), 0_m);
    EXPECT_EQ(Amount(Place5), 0_m);
    EXPECT_EQ(State.Bets.TotalBet, 0_m);
    EXPECT_EQ(Box.text(), "0");
}

// Ctrl keys go to the hot-keys and then stay the box's own: a key bound to no script edits the
// amount as in any amount box, and a bound key runs its script (here a missing one, which says so).
TEST_F(KeyInFixture, CtrlKeysRunHotKeysAndStillEditTheAmount) {
    QApplication::clipboard()->setText("25");
    Click(Place4);
    Box.selectAll();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.text(), "25");
    Key(Qt::Key_Return);
    EXPECT_EQ(Amount(Place4), 25_m);

    Program.Game.Session.HotKeys.HotKeyTable = {{"C", "no such script.bet", "", false}};
    QApplication::clipboard()->clear();
    Box.selectAll();
    Key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(Recorder.MessageBoxes.empty());
    EXPECT_EQ(Recorder.MessageBoxes.back().Title, "Hot-Key");
    EXPECT_EQ(QApplication::clipboard()->text(), "25");
}

// A script that buys the Place bet under the key-in box moves the box to the Buy bet, as the table's
// Buy command does; a box on another bet stays where it is.
TEST_F(KeyInFixture, AScriptBuyingThePlaceBetUnderTheBoxMovesTheBoxToTheBuyBet) {
    State.Script.Store.Lines = {{.Kind = LineKind::DoThis},
                                {.Kind = LineKind::Action,
                                 .Verb = static_cast<int32_t>(phrases::ActionCode::BuyThePlaceBet),
                                 .Target = Place4}};
    for (const int32_t boxOn : {Place4, Place8}) {
        SCOPED_TRACE(boxOn);
        Click(Place4);
        Type("20");
        Key(Qt::Key_Return);
        Click(boxOn);
        State.Script.AutoBetActive = true;
        Roll(1, 2);  // a come-out craps: the Place bet is not decided
        State.Script.AutoBetActive = false;
        ASSERT_EQ(Amount(Place4), 0_m);
        ASSERT_GT(Amount(Buy4), 0_m);
        const int32_t expected = boxOn == Place4 ? Buy4 : boxOn;
        EXPECT_EQ(Table.Input().KeyInSpot, expected);
        EXPECT_TRUE(testing::WaitUntil([&] { return Box.text() == Shown(expected); }));
        State.Bets.BetAmount.Set(Buy4, Money());
        ComputeTotalBet(State.Bets, State.Settings);
    }
}

}  // namespace
}  // namespace rv
