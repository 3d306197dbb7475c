#include "common/ui/frmAbout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game/game.h"
#include "game/last_error.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/rotating_dice.h"
#include "vocab/null_ports.h"

namespace rv {
namespace {

struct AboutFixture : ::testing::Test {
    NullPorts ports;
    Game game{ports.Ports(), GamePaths{}};
    frmAbout about{game, DrawRotatingDiceFrames(), nullptr};
};

TEST_F(AboutFixture, TheBoxCannotBeMinimisedOrMaximised) {
    EXPECT_EQ(testing::LeavesItsNormalState(about), "");
}

TEST_F(AboutFixture, ShowsTheProductAndTurnsTheDice) {
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Rolvenna");
    EXPECT_EQ(about.lblVersion->text(), "version 5.1c");
    EXPECT_EQ(about.cmdAboutOK->text(), "&Play");
    EXPECT_EQ(about.lblTM->x(), about.imgRolvenna->geometry().right() + 1);
    EXPECT_TRUE(about.Timer1->isActive());
    EXPECT_EQ(about.Timer1->interval(), 80);
    EXPECT_LE(about.cmdAboutOK->geometry().bottom(), about.height());
    // The timer turns the dice on.
    EXPECT_TRUE(testing::WaitUntil([&] { return about.AnimationFrame() != 0; }));
    testing::SaveScreenshot(about, "frmAbout");
    about.cmdAboutOK->click();
    EXPECT_FALSE(about.Timer1->isActive());
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutFixture, ClicksOnTheDiceSetTheSpeed) {
    about.show();
    for (int click = 0; click < 4; ++click)
        QTest::mouseClick(&about, Qt::RightButton, {}, QPoint(50, 40));
    EXPECT_EQ(about.Timer1->interval(), 160);
    QTest::mouseClick(&about, Qt::RightButton, {}, QPoint(150, 40));  // beside the dice: no change
    EXPECT_EQ(about.Timer1->interval(), 160);
    for (int click = 0; click < 10; ++click)
        QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(31, 21));
    EXPECT_EQ(about.Timer1->interval(), 20);
}

// The speed the player set holds until the box is shown again: coming back to it from another window
// neither turns the dice at their first speed again nor moves the pointer back onto "&Play".
TEST(AboutBox, ComingBackToTheBoxKeepsTheSpeedAndThePointerUntilItsNextShowing) {
    NullPorts ports;
    Game game{ports.Ports(), GamePaths{}};
    game.State.Settings.SnapMouseOn = true;
    frmAbout about{game, DrawRotatingDiceFrames(), nullptr};
    const auto onPlay = [&about] {
        return QCursor::pos() == about.cmdAboutOK->mapToGlobal(about.cmdAboutOK->rect().center());
    };
    about.show();
    ASSERT_TRUE(testing::WaitUntil([&] { return about.isActiveWindow(); }));
    ASSERT_TRUE(testing::WaitUntil(onPlay));
    for (int click = 0; click < 4; ++click)
        QTest::mouseClick(&about, Qt::RightButton, {}, QPoint(50, 40));
    ASSERT_EQ(about.Timer1->interval(), 160);
    QCursor::setPos(7, 9);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(testing::WaitUntil([&] { return other.isActiveWindow(); }));
    about.activateWindow();
    ASSERT_TRUE(testing::WaitUntil([&] { return about.isActiveWindow(); }));
    QApplication::processEvents();
    EXPECT_TRUE(about.Timer1->isActive());
    EXPECT_EQ(about.Timer1->interval(), 160);
    EXPECT_EQ(QCursor::pos(), QPoint(7, 9));
    // Shown again, the box starts over.
    about.cmdAboutOK->click();
    about.show();
    EXPECT_EQ(about.Timer1->interval(), 80);
    EXPECT_TRUE(testing::WaitUntil(onPlay));
}

// The box shows the logo, its mark and the version; no other text.
TEST_F(AboutFixture, TheBoxShowsNoTextBesideTheProductAndItsVersion) {
    QStringList labels;
    for (const QLabel* label : about.findChildren<QLabel*>())
        labels << label->objectName();
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"imgRolvenna", "lblTM", "lblVersion"}));
}

// With the pointer snap on, the pointer lands on "&Play"'s centre once the box is up over the table,
// and stays on it when the box follows the table to where the window system puts it.
TEST(AboutBox, ThePointerSnapsOntoPlay) {
    NullPorts ports;
    Game game{ports.Ports(), GamePaths{}};
    game.State.Settings.SnapMouseOn = true;
    QWidget table;
    table.setGeometry(200, 150, 640, 459);
    table.show();
    QCursor::setPos(5, 5);
    frmAbout box{game, DrawRotatingDiceFrames(), &table};
    const auto onPlay = [&box] {
        return QCursor::pos() == box.cmdAboutOK->mapToGlobal(box.cmdAboutOK->rect().center());
    };
    box.show();
    EXPECT_TRUE(testing::WaitUntil(onPlay));
    const QPoint before = box.pos();
    table.move(260, 190);
    ASSERT_TRUE(testing::WaitUntil([&] { return box.pos() != before; }));
    EXPECT_TRUE(testing::WaitUntil(onPlay));
}

TEST_F(AboutFixture, CtrlAltEShowsTheLastError) {
    about.show();
    QTest::keyClick(&about, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);  // nothing to show
    RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::DivisionByZero), "Settle Bet");
    QString shown;
    testing::WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
        shown = box.windowTitle() + "|" + box.text();
        box.accept();
    });
    QTest::keyClick(&about, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shown, "Last Error|Division by zero, Error #11\n occurred, at: Settle Bet");
}

}  // namespace
}  // namespace rv
