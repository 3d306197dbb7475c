#include "bets/ui/frmSettleBet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "game/game.h"
#include "support/recording_ports.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

SettleDialogRequest Winner() {
    SettleDialogRequest request;
    request.Caption = "* * * Winner * * *";
    request.Rows[0] = {"Place 6 bet:", "$12.00"};
    request.Rows[1] = {"Payoff at 7 to 6:", "$14.00"};
    request.RowsUsed = 2;
    request.Buttons = {"&Take Bet and Winnings", "&Same Bet - Take Winnings", "Press 1 &Unit - Add $6 to Bet",
                       "&Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet"};
    request.ChipUnits = {6_m, 30_m, 150_m, 600_m, 3000_m};
    request.BetRule = {0, 25_m, 3};
    return request;
}

struct SettleFixture : ::testing::Test {
    testing::RecordingPorts ports;
    Game game{ports.Ports(), GamePaths{}};
    frmSettleBet dialog{game, nullptr};
};

// The Press button underlines two letters, and either presses it.
TEST_F(SettleFixture, BothUnderlinedLettersOfThePressButtonPressIt) {
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_D}) {
        testing::WhenModalOpens<frmSettleBet>([key](frmSettleBet& d) {
            EXPECT_EQ(d.cmdHandle[3]->text(), "&Press - Add Winnings to &Double Bet");
            QApplication::setActiveWindow(&d);
            QTest::keyClick(d.windowHandle(), key, Qt::AltModifier);  // through the window system
            // A button's own key presses it with a short animation.
            if (!QTest::qWaitFor([&d] { return !d.isVisible(); }, 5000))
                d.cmdHandle[0]->click();  // the key did nothing
        });
        EXPECT_EQ(dialog.Ask(Winner()).Choice, 3) << QKeySequence(key).toString().toStdString();
    }
}

// With a choice in focus, a choice's underlined letter chooses it without Alt, as in the table's
// questions; in an amount box a letter stays the box's, and a letter no choice underlines does nothing.
TEST_F(SettleFixture, AChoicesLetterChoosesItWithoutAltFromAButton) {
    const struct {
        Qt::Key Key;
        bool InAmountBox;
        int Choice;  // -1: nothing chosen
    } cases[] = {{Qt::Key_T, false, 0},  {Qt::Key_S, false, 1}, {Qt::Key_U, false, 2}, {Qt::Key_P, false, 3},
                 {Qt::Key_D, false, 3},  {Qt::Key_A, false, 4}, {Qt::Key_M, false, 5}, {Qt::Key_B, false, 6},
                 {Qt::Key_Q, false, -1}, {Qt::Key_B, true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << QKeySequence(c.Key).toString().toStdString() << " in box " << c.InAmountBox);
        bool chosen = false;
        testing::WhenModalOpens<frmSettleBet>([&](frmSettleBet& d) {
            QWidget* focus = c.InAmountBox ? static_cast<QWidget*>(d.txtModifyAmount[0]) : d.cmdHandle[4];
            focus->setFocus();
            QTest::keyClick(focus, c.Key);
            chosen = !d.isVisible();
            if (!chosen)
                d.cmdHandle[0]->click();
        });
        const SettleDialogReply reply = dialog.Ask(Winner());
        EXPECT_EQ(chosen, c.Choice >= 0);
        EXPECT_EQ(reply.Choice, std::max(c.Choice, 0));
    }
}

// A letter key that the amount box lets pass without typing it (one that brings no character, as an
// input method may send) goes on to the dialog; with the box in focus it still chooses nothing, though a
// choice underlines it.
TEST_F(SettleFixture, ALetterThatPassesTheAmountBoxChoosesNothing) {
    for (const int row : {0, 1}) {
        for (const Qt::Key key : {Qt::Key_T, Qt::Key_B}) {
            SCOPED_TRACE(::testing::Message()
                         << QKeySequence(key).toString().toStdString() << " in box " << row);
            bool chosen = true;
            QString typed;
            testing::WhenModalOpens<frmSettleBet>([&](frmSettleBet& d) {
                QLineEdit* box = d.txtModifyAmount[static_cast<size_t>(row)];
                box->setFocus();
                const QString before = box->text();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString());
                QApplication::sendEvent(box, &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString());
                QApplication::sendEvent(box, &release);
                chosen = !d.isVisible();
                typed = box->text() == before ? QString() : box->text();
                if (!chosen)
                    d.cmdHandle[1]->click();
            });
            const SettleDialogReply reply = dialog.Ask(Winner());
            EXPECT_FALSE(chosen);
            EXPECT_EQ(reply.Choice, 1);
            EXPECT_EQ(typed.toStdString(), "");
        }
    }
}

TEST_F(SettleFixture, AChoiceCarriesTheRulesAndBecomesTheNextDefault) {
    testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) {
        EXPECT_EQ(d.windowTitle(), "* * * Winner * * *");
        EXPECT_EQ(d.lblWonBet[1]->text(), "Payoff at 7 to 6:");
        EXPECT_FALSE(d.lblWonBet[2]->isVisible());
        EXPECT_EQ(d.cmdUnits[1]->text(), "$30 Units");
        d.cmdMathOperator->click();                    // "+" to "-"
        QTest::keyClicks(d.txtModifyAmount[0], "x5");  // the letter is refused
        testing::SaveScreenshot(d, "frmSettleBet_winner");
        d.cmdHandle[4]->click();
    });
    const SettleDialogReply reply = dialog.Ask(Winner());
    EXPECT_EQ(reply.Choice, 4);
    EXPECT_EQ(reply.SameBetRule.Operator, 1);
    EXPECT_EQ(reply.BetRule.UnitCode, 3);
    EXPECT_EQ(reply.BetRule.Amount, 25_m);

    testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) { d.cmdHandle[d.DefaultChoice()]->click(); });
    EXPECT_EQ(dialog.Ask(Winner()).Choice, 4);  // Parlay is the winner's default now
    SettleDialogRequest lost = Winner();
    lost.Lost = true;
    testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) { d.cmdHandle[d.DefaultChoice()]->click(); });
    EXPECT_EQ(dialog.Ask(lost).Choice, 0);  // a lost bet keeps its own memory
}

// The dialog is left only through a choice. A close box a window manager draws on it all the same
// takes the first choice, which puts nothing at risk, for a winner and a lost bet alike, whatever
// Enter would press; the choice Enter remembers stays.
TEST_F(SettleFixture, AWindowManagersCloseBoxTakesTheBetDown) {
    SettleDialogRequest lost = Winner();
    lost.Lost = true;
    for (const SettleDialogRequest& request : {Winner(), lost}) {
        testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) { d.cmdHandle[4]->click(); });
        ASSERT_EQ(dialog.Ask(request).Choice, 4);
        testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) {
            EXPECT_EQ(d.DefaultChoice(), 4);
            d.close();
            if (d.isVisible())
                d.cmdHandle[1]->click();  // the close box did nothing
        });
        EXPECT_EQ(dialog.Ask(request).Choice, 0) << request.Lost;
        testing::WhenModalOpens<frmSettleBet>(
            [](frmSettleBet& d) { d.cmdHandle[d.DefaultChoice()]->click(); });
        EXPECT_EQ(dialog.Ask(request).Choice, 4) << request.Lost;
    }
}

// The default choice has the focus when the dialog opens, and Enter presses the choice that has the
// focus: the default, or any other the player moves to with Tab, for a winner and a lost bet alike.
TEST_F(SettleFixture, EnterPressesTheChoiceThatHasTheFocus) {
    SettleDialogRequest lost = Winner();
    lost.Lost = true;
    for (const SettleDialogRequest& request : {Winner(), lost}) {
        // -1: Enter where the dialog opens.
        for (int choice = -1; choice < SettleDialogChoices; ++choice) {
            SCOPED_TRACE(::testing::Message() << "lost " << request.Lost << ", choice " << choice);
            int defaultChoice = -1;
            bool openedOnTheDefault = false;
            bool tabbed = true;
            testing::WhenModalOpens<frmSettleBet>([&](frmSettleBet& d) {
                defaultChoice = d.DefaultChoice();
                openedOnTheDefault = testing::WaitUntil([&] {
                    return QApplication::focusWidget() == d.cmdHandle[static_cast<size_t>(defaultChoice)];
                });
                if (choice >= 0)
                    tabbed = testing::TabTo(d, *d.cmdHandle[static_cast<size_t>(choice)]);
                testing::PressKeyIn(d, Qt::Key_Return);
                if (d.isVisible())  // Enter pressed nothing
                    d.close();
            });
            const SettleDialogReply reply = dialog.Ask(request);
            EXPECT_TRUE(openedOnTheDefault);
            EXPECT_TRUE(tabbed);
            EXPECT_EQ(reply.Choice, choice >= 0 ? choice : defaultChoice);
        }
    }
}

// Tab goes through the choices, then along each rule's row as it is drawn: its button, the operator
// (the "Same Bet:" row only), its amount and its unit, and back to the first choice.
TEST_F(SettleFixture, TabGoesThroughTheControlsInTheOrderTheyAreDrawn) {
    std::vector<QWidget*> expected, visited;
    testing::WhenModalOpens<frmSettleBet>([&](frmSettleBet& d) {
        for (int i = 0; i <= 5; ++i)
            expected.push_back(d.cmdHandle[static_cast<size_t>(i)]);
        expected.insert(expected.end(),
                        {d.cmdMathOperator, d.txtModifyAmount[0], d.cmdUnits[0], d.cmdHandle[6],
                         d.txtModifyAmount[1], d.cmdUnits[1], d.cmdHandle[0]});
        // The focus is the application's only once the dialog is the active window.
        d.activateWindow();
        EXPECT_TRUE(testing::WaitUntil([&d] { return QApplication::activeWindow() == &d; }));
        d.cmdHandle[0]->setFocus();
        visited.push_back(QApplication::focusWidget());
        for (size_t step = 1; step < expected.size(); ++step) {
            testing::PressKeyIn(d, Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        d.close();
    });
    dialog.Ask(Winner());
    EXPECT_EQ(visited, expected);
}

TEST_F(SettleFixture, ABetThatMustComeDownOffersOnlyTakingItDown) {
    SettleDialogRequest request = Winner();
    request.MustTakeDown = true;
    request.Rows[2] = {"Net win (rounded):", "$14.00"};
    request.RowsUsed = 3;
    testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) {
        EXPECT_FALSE(d.cmdHandle[1]->isEnabled());
        EXPECT_FALSE(d.txtModifyAmount[1]->isEnabled());
        EXPECT_EQ(d.height(), d.cmdHandle[0]->y() + 32);  // the window ends below the one choice
        EXPECT_EQ(d.DefaultChoice(), 0);
        testing::SaveScreenshot(d, "frmSettleBet_must_take_down");
        QTest::keyClick(&d, Qt::Key_F2);      // stops Auto-Play's rolling after this roll
        QTest::keyClick(&d, Qt::Key_Escape);  // cannot close it
        EXPECT_TRUE(d.isVisible());
        d.cmdHandle[0]->click();
    });
    const SettleDialogReply reply = dialog.Ask(request);
    EXPECT_EQ(reply.Choice, 0);
    EXPECT_TRUE(reply.StopAutoRoll);
}

// With the pointer snap on, the pointer lands on the default choice's centre once the dialog is up,
// also the first time it opens, when the window system has only just placed its frame.
TEST_F(SettleFixture, ThePointerSnapsOntoTheDefaultChoice) {
    QWidget table;
    table.setGeometry(200, 150, 640, 459);
    table.show();
    frmSettleBet placed{game, &table};
    game.State.Settings.SnapMouseOn = true;
    for (int opening = 0; opening < 2; ++opening) {
        QCursor::setPos(5, 5);
        testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) {
            QPushButton* choice = d.cmdHandle[static_cast<size_t>(d.DefaultChoice())];
            EXPECT_TRUE(testing::WaitUntil([&] {
                return QCursor::pos() == choice->mapToGlobal(choice->rect().center());
            })) << "pointer at "
                << QCursor::pos().x() << "," << QCursor::pos().y();
            d.cmdHandle[0]->click();
        });
        placed.Ask(Winner());
    }
}

// A window manager may draw minimise and maximise boxes the dialog does not ask for: the roll waits on
// the choice, so the dialog stays in view at its size.
TEST_F(SettleFixture, StaysInViewWhenAskedToMinimiseOrMaximise) {
    testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) {
        EXPECT_EQ(testing::LeavesItsNormalState(d), "");
        d.cmdHandle[0]->click();
    });
    dialog.Ask(Winner());
}

TEST_F(SettleFixture, TheUnitButtonsCycle) {
    testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) {
        QStringList sameBet, bet;
        for (int i = 0; i < 7; ++i) {
            sameBet << d.cmdUnits[0]->text();
            d.cmdUnits[0]->click();
        }
        for (int i = 0; i < 6; ++i) {
            bet << d.cmdUnits[1]->text();
            d.cmdUnits[1]->click();
        }
        EXPECT_EQ(sameBet, QStringList({"$", "%", "$6 Units", "$30 Units", "$150 Units", "$600 Units",
                                        "$3000 Units"}));
        // "Bet:" never takes a percentage: from $3000 Units on to $, then to the smallest chip.
        EXPECT_EQ(bet,
                  QStringList({"$30 Units", "$150 Units", "$600 Units", "$3000 Units", "$", "$6 Units"}));
        d.cmdHandle[0]->click();
    });
    dialog.Ask(Winner());
}

// The rule editor shows the stored rules as the player would type them, and the buttons as their own
// cycle gives the stored codes: one outside it starts again, and "Bet:" passes over the percentage.
TEST_F(SettleFixture, StoredRulesShowAsTheButtonsCycleThem) {
    struct Case {
        ModifyRule SameBet, Bet;
        std::string Amount, Operator, SameBetUnit, BetUnit;
    };
    const Case cases[] = {
        {{1, 1234.5_m, 1}, {0, 0.25_m, 1}, "1234.5", "-", "%", "$6 Units"},
        {{7, 10_m, 9}, {0, 10_m, -2}, "10", "+", "$", "$"},
        {{3, 0_m, 6}, {0, 3_m, 6}, "0", "/", "$3000 Units", "$3000 Units"},
    };
    for (const Case& c : cases) {
        SettleDialogRequest request = Winner();
        request.SameBetRule = c.SameBet;
        request.BetRule = c.Bet;
        testing::WhenModalOpens<frmSettleBet>([&c](frmSettleBet& d) {
            EXPECT_EQ(d.txtModifyAmount[0]->text().toStdString(), c.Amount);
            EXPECT_EQ(d.cmdMathOperator->text().toStdString(), c.Operator);
            EXPECT_EQ(d.cmdUnits[0]->text().toStdString(), c.SameBetUnit);
            EXPECT_EQ(d.cmdUnits[1]->text().toStdString(), c.BetUnit);
            d.cmdHandle[0]->click();
        });
        dialog.Ask(request);
    }
}

// F1 opens the page of the case shown: a winner's, a lost bet's, and for a returned odds bet, which
// names none, the page last shown.
TEST_F(SettleFixture, F1OpensTheHelpPageOfTheCaseShown) {
    SettleDialogRequest lost = Winner();
    lost.Caption = "Bet Lost";
    lost.HelpId = 501;
    lost.Lost = true;
    SettleDialogRequest winner = Winner();
    winner.HelpId = 500;
    SettleDialogRequest returned = Winner();
    returned.Caption = "Odds Bet Returned";
    for (const SettleDialogRequest& request : {winner, lost, returned}) {
        testing::WhenModalOpens<frmSettleBet>([](frmSettleBet& d) {
            QTest::keyClick(&d, Qt::Key_F1);
            d.cmdHandle[0]->click();
        });
        dialog.Ask(request);
    }
    EXPECT_EQ(ports.HelpTopics, (std::vector<int32_t>{500, 501, 501}));
}

}  // namespace
}  // namespace rv
