// The Chip-Stacks window's "Set Visible Chip-Stacks" panel on a display with a window manager, which
// gives the keys back to the window only some time after a message box over it has gone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "autobet/ui/frmStackValues.h"
#include "kit/ui/frmMsg.h"
#include "stats/ui/statistics_windows.h"
#include "support/ui/program_on_display.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "support/ui/x11_hands.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

namespace rv {
namespace {

using testing::ReturnKeysym;
constexpr xcb_keysym_t NineKeysym = 0x39;

// A key pressed and let go on the display's keyboard.
void Press(xcb_keysym_t keysym) {
    testing::FakeKey(keysym, true);
    testing::FakeKey(keysym, false);
}

// After "Each Chip-Stack entry should be a different number." the box to correct has the keys with its
// text selected: a typed 9 replaces its 5.
TEST(ChipStacksPanelOnDisplay, TheRefusedBoxHasItsTextSelectedWhenTheKeysComeBack) {
    testing::ProgramOnDisplay desk{"chip-stacks-panel"};
    ASSERT_TRUE(desk.ShowTable());
    desk.App.Table.findChild<QAction*>("mnuChipStacks")->trigger();
    auto* window = qobject_cast<frmStackValues*>(desk.App.Table.Windows().Find(SavedWindow::ChipStacks));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(testing::ManagedByWindowManager(*window));
    window->mnuSetStacks->trigger();
    window->txtStackNum[1]->setText("5");
    window->txtStackNum[2]->setText("5");
    window->activateWindow();
    ASSERT_TRUE(testing::HasTheKeysOnDisplay(*window)) << testing::KeysAt();
    window->cmdOK->setFocus();

    bool framed = false;
    bool hadTheKeys = false;
    bool answered = false;
    testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
        framed = testing::ManagedByWindowManager(box);
        hadTheKeys = framed && testing::HasTheKeysOnDisplay(box);
        Press(ReturnKeysym);
        answered = true;
    });
    Press(ReturnKeysym);
    ASSERT_TRUE(testing::WaitUntil([&answered] { return answered; })) << "the box never came";
    ASSERT_TRUE(framed) << "the window manager did not frame the box";
    ASSERT_TRUE(hadTheKeys) << "the box never had the keys: " << testing::KeysAt();
    ASSERT_TRUE(testing::HasTheKeysOnDisplay(*window)) << testing::KeysAt();
    ASSERT_EQ(QApplication::focusWidget(), window->txtStackNum[2]);
    Press(NineKeysym);
    EXPECT_TRUE(testing::WaitUntil([window] { return window->txtStackNum[2]->text() != "5"; }))
        << testing::KeysAt();
    EXPECT_EQ(window->txtStackNum[2]->text(), "9");
}

}  // namespace
}  // namespace rv
