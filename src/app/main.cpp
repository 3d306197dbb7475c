#include <QApplication>

#include "platform/game_paths.h"
#include "platform/qt/program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Rolvenna");

    rv::Program program(rv::ResolveGamePaths(rv::CurrentExecutablePath()));
    if (!program.Start())
        return 1;
    return application.exec();
}
