#include "common/ui/amount_key_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"
#include "table/ui/key_in_box.h"

namespace rv {
namespace {

// Typed characters go through the amount-box rules; Tab is no typed character and moves the focus on.
TEST(AmountKeyFilterTest, TakesDigitsAndLetsTabMoveTheFocusOn) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* amount = new QLineEdit(&window);
    auto* next = new QLineEdit(&window);
    layout->addWidget(amount);
    layout->addWidget(next);
    new AmountKeyFilter(amount, 0, false);
    window.show();
    amount->setFocus();
    QTest::keyClicks(amount, "1a-.2");
    EXPECT_EQ(amount->text(), "12");
    ASSERT_TRUE(testing::PressKeyIn(window, Qt::Key_Tab));
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(amount->text(), "12");
}

// No modifier gets a refused character into a box: neither Alt or Meta with a letter nor a paste of
// text that could not have been typed. A paste that typing would have let in goes in.
TEST(AmountKeyFilterTest, NoModifierTypesOrPastesWhatTheFilterRefuses) {
    struct Case {
        const char* Name;
        QString Clipboard;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Expected;  // after "12" was typed
    };
    const Case cases[] = {
        {"Alt+letter", "", Qt::Key_A, Qt::AltModifier, "12"},
        {"Alt+Shift+letter", "", Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier, "12"},
        {"Meta+letter", "", Qt::Key_C, Qt::MetaModifier, "12"},
        {"Alt+minus", "", Qt::Key_Minus, Qt::AltModifier, "12"},
        {"paste of letters", "x9", Qt::Key_Insert, Qt::ShiftModifier, "12"},
        {"paste of a minus", "-3", Qt::Key_Insert, Qt::ShiftModifier, "12"},
        {"paste of digits", "34", Qt::Key_Insert, Qt::ShiftModifier, "1234"},
    };

    // A box of a dialog (Auto-Play, the winner dialog, Chip-Stacks, Dice Roll Files, Games Log, the
    // message box's inputs) and the table's key-in box, in the program as main builds it.
    QWidget dialog;
    auto* dialogBox = new QLineEdit(&dialog);
    new AmountKeyFilter(dialogBox, 2, false);
    dialog.show();
    testing::RecordedProgram program;
    program.Table.show();
    program.Table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Table, testing::HangMilliseconds));
    QTest::keyClick(program.Table.picLayout, Qt::Key_F9);
    ASSERT_TRUE(program.Table.txtEnterBet->isVisible());
    QLineEdit* const boxes[] = {dialogBox, program.Table.txtEnterBet};

    for (QLineEdit* box : boxes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << box->objectName().toStdString() << ": " << c.Name);
            box->setText("");
            box->setFocus();
            QTest::keyClicks(box, "12");
            QApplication::clipboard()->setText(c.Clipboard);
            QTest::keyClick(box, c.Key, c.Modifiers);
            EXPECT_EQ(box->text().toStdString(), c.Expected);
        }
    }
}

}  // namespace
}  // namespace rv
