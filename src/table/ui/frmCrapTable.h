#pragma once

#include <QMainWindow>

namespace rv {

class Game;

// The table window: it lives for the whole run, and closing it ends the program.
class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(Game& game);

private:
    Game& m_game;
};

}  // namespace rv
