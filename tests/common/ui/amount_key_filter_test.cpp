#include "common/ui/amount_key_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

#include "config/ui/configure_amount_box.h"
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

// A box of a dialog (Auto-Play, the winner dialog, Chip-Stacks, Dice Roll Files, Games Log, the
// message box's inputs) and the table's key-in box, in the program as main builds it.
struct AmountBoxes : ::testing::Test {
    QWidget Dialog;
    QLineEdit* DialogBox = new QLineEdit(&Dialog);
    testing::RecordedProgram Program;

    void SetUp() override {
        DialogBox->setObjectName("dialogBox");
        new AmountKeyFilter(DialogBox, 2, false);
        Dialog.show();
        Program.Table.show();
        Program.Table.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Program.Table, testing::HangMilliseconds));
        QTest::keyClick(Program.Table.picLayout, Qt::Key_F9);
        ASSERT_TRUE(Program.Table.txtEnterBet->isVisible());
    }
    std::array<QLineEdit*, 2> Boxes() { return {DialogBox, Program.Table.txtEnterBet}; }
};

// No modifier gets a refused character into a box: neither Alt or Meta with a letter nor a paste of
// text that could not have been typed. A paste that typing would have let in goes in.
TEST_F(AmountBoxes, NoModifierTypesOrPastesWhatTheFilterRefuses) {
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

    for (QLineEdit* box : Boxes()) {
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

// The clipboard keys act as a player expects in every amount box: Ctrl+C copies the selection,
// Ctrl+X moves it to the clipboard, Ctrl+V puts in what typing would have let in.
TEST_F(AmountBoxes, CopyCutAndPasteKeysActOnTheSelection) {
    for (QLineEdit* box : Boxes()) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        QApplication::processEvents();  // the key-in box selects its text once the focus has settled
        box->setText("125");
        box->setSelection(1, 1);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "2");
        EXPECT_EQ(box->text(), "125");
        QApplication::clipboard()->setText("");
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "2");
        EXPECT_EQ(box->text(), "15");
        box->end(false);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "152");
        // With nothing selected the cut key takes nothing away.
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "152");
    }
}

// Text that reaches a box by its context menu, a drop or an input method goes through the same rule
// as the paste key: in when typing it would have been let in, else the box stays as it was.
TEST(AmountKeyFilterTest, TheContextMenuADropAndAnInputMethodPasteOnlyWhatTypingWouldLetIn) {
    enum class Path { ContextMenu, Drop, InputMethod };
    struct Case {
        const char* Name;
        Path How;
        QString Text;
        const char* Expected;  // after "12" was typed
    };
    const Case cases[] = {
        {"menu: letters", Path::ContextMenu, "12abc", "12"},
        {"menu: a minus", Path::ContextMenu, "-3", "12"},
        {"menu: digits", Path::ContextMenu, "34", "1234"},
        {"drop: letters", Path::Drop, "12abc", "12"},
        {"drop: a second point", Path::Drop, ".5.5", "12"},
        {"drop: digits", Path::Drop, "34", "1234"},
        {"input method: a letter", Path::InputMethod, "x", "12"},
        {"input method: a digit", Path::InputMethod, "5", "125"},
    };

    // A box of a dialog, a Configure box (which has no context menu) and the table's key-in box,
    // in the program as main builds it.
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* dialogBox = new QLineEdit(&dialog);
    dialogBox->setObjectName("dialog box");
    new AmountKeyFilter(dialogBox, 2, false);
    auto* configureBox = new ConfigureAmountBox(&dialog, 7, 2, false);
    configureBox->setObjectName("Configure box");
    layout->addWidget(dialogBox);
    layout->addWidget(configureBox);
    dialog.show();
    testing::RecordedProgram program;
    program.Table.show();
    program.Table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Table, testing::HangMilliseconds));
    QTest::keyClick(program.Table.picLayout, Qt::Key_F9);
    ASSERT_TRUE(program.Table.txtEnterBet->isVisible());
    QLineEdit* const boxes[] = {dialogBox, configureBox, program.Table.txtEnterBet};

    for (QLineEdit* box : boxes) {
        for (const Case& c : cases) {
            if (c.How == Path::ContextMenu && box->contextMenuPolicy() != Qt::DefaultContextMenu)
                continue;
            SCOPED_TRACE(::testing::Message() << box->objectName().toStdString() << ": " << c.Name);
            box->setText("");
            box->setFocus();
            QTest::keyClicks(box, "12");
            switch (c.How) {
                case Path::ContextMenu:
                    QApplication::clipboard()->setText(c.Text);
                    testing::PasteThroughContextMenu(*box);
                    break;
                case Path::Drop:
                    testing::DropTextAtTheEnd(*box, c.Text);
                    break;
                case Path::InputMethod: {
                    QInputMethodEvent commit;
                    commit.setCommitString(c.Text);
                    QApplication::sendEvent(box, &commit);
                    break;
                }
            }
            EXPECT_EQ(box->text().toStdString(), c.Expected);
        }
    }
}

// A drop is judged where it lands: before "1.25" a 3 makes "31.25", which typing there lets in; after
// it, a third decimal, which typing there does not.
TEST(AmountKeyFilterTest, ADropIsJudgedWhereItLands) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    layout->addWidget(box);
    new AmountKeyFilter(box, 2, false);
    window.show();
    box->setFocus();
    QTest::keyClicks(box, "1.25");
    testing::DropTextAt(*box, "3", QPoint(2, box->height() / 2));
    EXPECT_EQ(box->text(), "31.25");
    box->setText("1.25");
    box->setCursorPosition(0);
    testing::DropTextAtTheEnd(*box, "3");
    EXPECT_EQ(box->text(), "1.25");
}

}  // namespace
}  // namespace rv
