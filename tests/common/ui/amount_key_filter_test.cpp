#include "common/ui/amount_key_filter.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "support/ui/window_test_support.h"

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

}  // namespace
}  // namespace rv
