#include "table/ui/frmCrapTable.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "game/game.h"
#include "game/null_ports.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

TEST(frmCrapTable, OpensTitledAndClosingItEndsTheProgram) {
    NullPorts ports;
    Game game(ports.Ports(), GamePaths{});
    frmCrapTable table(game);
    table.show();
    EXPECT_EQ(table.windowTitle(), "Rolvenna");
    EXPECT_NE(table.findChild<QWidget*>("picLayout"), nullptr);
    testing::SaveScreenshot(table, "frmCrapTable_empty");
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(table.close());
    EXPECT_FALSE(table.isVisible());
}

}  // namespace
}  // namespace rv
