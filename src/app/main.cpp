#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "game/game.h"
#include "platform/game_paths.h"
#include "platform/qt/qt_ports.h"
#include "table/file_picker_actions.h"
#include "table/sound_sets.h"
#include "table/startup.h"
#include "table/ui/frmCrapTable.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Rolvenna");

    const rv::GamePaths paths = rv::ResolveGamePaths(rv::CurrentExecutablePath());
    rv::QtPorts ports(paths);
    rv::Game game(ports.Ports(), paths);
    ports.Sounds.UseStickCallPaths(&game.Session.StickCallPath);
    rv::ListSoundSets(game);
    rv::RegisterFilePickerActions(ports.Dialogs.PickerActions(), game);

    rv::frmCrapTable table(game);
    ports.Table.SetTableWindow(&table);
    ports.Dialogs.Attach(game, [&ports] { return ports.Table.TableWindow(); });

    const rv::StartupWindows windows{
        .ShowTableWindow = [&] { table.RefreshFromGame(), table.show(); },
        .ShowSplash = [&] { table.ShowAboutBox(); },
        .GiveUp =
            [](const std::string& text) {
                QMessageBox::critical(nullptr, "Initialization Error", QString::fromStdString(text));
                std::exit(1);
            },
    };
    if (!rv::RunStartup(game, windows))
        return 1;
    return application.exec();
}
