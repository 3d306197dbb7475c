#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include "platform/qt/program.h"
#include "stats/ui/frmBetTrends.h"
#include "stats/ui/frmSummary.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// The program as main builds it with its own help viewer reading the built help folder; a recorder
// answers only the message boxes and stands in for the sounds and the printer.
struct HelpViewerTest : ::testing::Test {
    testing::RecordedProgram Assembled{GamePaths{.HelpFilePath = RV_HELP_DIR}, {.Help = true}};
    Program& App = Assembled.App;

    void SetUp() override {
        App.Table.show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (QTextBrowser* help = HelpWindow())
            delete help;
    }
    static QTextBrowser* HelpWindow() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "frmHelp" && window->isVisible())
                return qobject_cast<QTextBrowser*>(window);
        }
        return nullptr;
    }
    // The page the help window shows, by its file name.
    static QString ShownPage() {
        QTextBrowser* help = HelpWindow();
        return help == nullptr ? QString("<no help window>") : help->source().fileName();
    }
    QWidget* OpenFromStatisticsMenu(const char* entry, SavedWindow window) {
        App.Table.findChild<QAction*>(entry)->trigger();
        QApplication::processEvents();
        return App.Table.Windows().Find(window);
    }
};

TEST_F(HelpViewerTest, HelpMenusAndF1OpenTheirWindowsPages) {
    QWidget* summary = OpenFromStatisticsMenu("mnuSummary", SavedWindow::Summary);
    ASSERT_NE(summary, nullptr);
    summary->findChild<QAction*>("mnuHelp")->trigger();
    EXPECT_EQ(ShownPage(), "summary.html");
    EXPECT_EQ(HelpWindow()->windowTitle(), "Rolvenna Help - The Summary window");
    EXPECT_TRUE(HelpWindow()->toPlainText().contains("Contents"));
    testing::SaveScreenshot(*HelpWindow(), "help-summary");

    // F1 in another window opens that window's page in the same help window.
    QWidget* trends = OpenFromStatisticsMenu("mnuBetTrends", SavedWindow::BetTrends);
    ASSERT_NE(trends, nullptr);
    // The key comes through the window system, as the player's does, so that shortcuts see it.
    QApplication::setActiveWindow(trends);
    QTest::keyClick(trends->windowHandle(), Qt::Key_F1);
    EXPECT_EQ(ShownPage(), "bet-trends.html");
    QWidget* stacks = OpenFromStatisticsMenu("mnuChipStacks", SavedWindow::ChipStacks);
    ASSERT_NE(stacks, nullptr);
    QApplication::setActiveWindow(stacks);
    QTest::keyClick(stacks->windowHandle(), Qt::Key_F1);
    EXPECT_EQ(ShownPage(), "chip-stacks.html");

    // The table's Help menu opens the contents, and its links lead to the pages.
    App.Table.findChild<QAction*>("mnuContents")->trigger();
    EXPECT_EQ(ShownPage(), "index.html");
    EXPECT_TRUE(HelpWindow()->toPlainText().contains("The Summary window"));
    testing::SaveScreenshot(*HelpWindow(), "help-contents");
    HelpWindow()->setSource(QUrl("bet-43.html"));
    EXPECT_EQ(ShownPage(), "bet-43.html");
    EXPECT_TRUE(HelpWindow()->toPlainText().contains("House advantage"));
    testing::SaveScreenshot(*HelpWindow(), "help-pass-line");
}

TEST_F(HelpViewerTest, F1OverTheTableOpensThePageOfThePlaceUnderThePointer) {
    // Place 6 in the number grid.
    QTest::mouseMove(App.Table.picLayout, QPoint(310, 165));
    QApplication::processEvents();
    QApplication::setActiveWindow(&App.Table);
    App.Table.picLayout->setFocus();
    QTest::keyClick(App.Table.windowHandle(), Qt::Key_F1);
    EXPECT_EQ(ShownPage(), "bet-33.html");
}

// Closing the table window ends the program even while the help window is open: Qt ends a program
// when its last window that may keep it running closes, and the help window is none of those.
TEST_F(HelpViewerTest, AnOpenHelpWindowDoesNotKeepTheProgramRunning) {
    App.Table.findChild<QAction*>("mnuContents")->trigger();
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_FALSE(HelpWindow()->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(App.Table.testAttribute(Qt::WA_QuitOnClose));
}

}  // namespace
}  // namespace rv
