#include "table/ui/frmCrapTable.h"

#include <QWidget>

#include "game/game.h"

namespace rv {

frmCrapTable::frmCrapTable(Game& game) : m_game(game) {
    setObjectName("frmCrapTable");
    setWindowTitle("Rolvenna");
    auto* picLayout = new QWidget(this);
    picLayout->setObjectName("picLayout");
    picLayout->setAutoFillBackground(true);
    QPalette felt = picLayout->palette();
    felt.setColor(QPalette::Window, QColor(0, 100, 40));
    picLayout->setPalette(felt);
    setCentralWidget(picLayout);
    resize(800, 560);
}

}  // namespace rv
