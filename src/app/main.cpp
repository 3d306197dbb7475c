#include <QApplication>
#include <QMessageBox>

#include "platform/game_paths.h"
#include "platform/qt/program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Rolvenna");

    const rv::ResolvedGamePaths resolved = rv::ResolveGamePaths(rv::CurrentExecutablePath());
    if (!resolved.Problem.empty()) {
        // No game can start without its data folder; the system's own box, as for an initialization error.
        QMessageBox::critical(nullptr, "Rolvenna", QString::fromStdString(resolved.Problem));
        return 1;
    }
    rv::Program program(resolved.Paths);
    return program.Run();
}
