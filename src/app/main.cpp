#include <QApplication>

#include "game/game.h"
#include "platform/game_paths.h"
#include "platform/qt/qt_ports.h"
#include "table/sound_sets.h"
#include "table/ui/frmCrapTable.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Rolvenna");

    const rv::GamePaths paths = rv::ResolveGamePaths(rv::CurrentExecutablePath());
    rv::QtPorts ports(paths);
    rv::Game game(ports.Ports(), paths);
    ports.Sounds.UseStickCallPaths(&game.Session.StickCallPath);
    rv::ListSoundSets(game);

    rv::frmCrapTable table(game);
    ports.Table.SetTableWindow(&table);
    ports.Dialogs.Attach(game, [&ports] { return ports.Table.TableWindow(); });
    table.show();
    return application.exec();
}
