#include <QApplication>

#include "installer/desktop_entry.h"
#include "installer/folder_rules.h"
#include "installer/ui/frmCrapTable.h"
#include "installer/ui/installer_run.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Rolvenna");
    // The installer ends itself; the closing text closed without its button leaves the backdrop up
    // until the player closes it.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString executable = QCoreApplication::applicationFilePath();
    rv::installer::Installer installer(rv::installer::SourceFolderOf(executable.toStdString()),
                                       rv::installer::XdgEnvironment::FromProcess());
    if (installer.Run() != rv::installer::Installer::Ending::ClosingTextClosed)
        return 0;
    QObject::connect(installer.Backdrop(), &rv::installer::frmCrapTable::Closed, &application,
                     &QApplication::quit);
    return application.exec();
}
