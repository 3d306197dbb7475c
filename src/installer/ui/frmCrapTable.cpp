/*
 * Builds the window that stands behind the installer's dialogs and keeps its picture placed. The
 * constructor makes a client widget with the picture in it, and a filter on that widget calls
 * PlacePicture() again at each of its resizes. Closing the window emits Closed().
 */
#include "installer/ui/frmCrapTable.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

#include "installer/form_geometry.h"
#include "installer/ui/installer_pictures.h"
#include "installer/ui/installer_window_helpers.h"
#include "kit/ui/fonts.h"
#include "kit/ui/form_scaling.h"
#include "kit/ui/program_icon.h"

namespace rv::installer {

frmCrapTable::frmCrapTable(int twipsPerPixelX, int twipsPerPixelY) {
    setObjectName("frmCrapTable");
    setWindowTitle("Rolvenna");
    setWindowIcon(QPixmap::fromImage(ProgramIcon(64)));
    setFont(ArialFont(9));
    for (const char* caption : {"&Game", "&Action", "&Statistics", "&Help"}) {
        QMenu* menu = menuBar()->addMenu(caption);
        // The object name is the caption without its mnemonic mark: "&Game" gives "mnuGame".
        menu->setObjectName(QString("mnu") + QString(caption).remove('&'));
    }
    auto* client = new QWidget(this);
    client->setObjectName("clientArea");
    client->setAutoFillBackground(true);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    setCentralWidget(client);
    // The filter uses picLayout, which has no initial value, so nothing may resize the client area
    // before the label is made below.
    client->installEventFilter(this);

    picLayout = new QLabel(client);
    picLayout->setObjectName("picLayout");
    picLayout->setPixmap(TablePicture());
    picLayout->setFixedSize(640, 440);
    picLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScaleFormForDpi(*this, twipsPerPixelX, twipsPerPixelY);
    PlacePicture();
}

void frmCrapTable::PlacePicture() {
    picLayout->raise();
    const QWidget* client = centralWidget();
    const PixelPoint corner = BackdropPictureCorner(client->width(), client->height());
    picLayout->move(corner.X, corner.Y);
}

bool frmCrapTable::eventFilter(QObject* watched, QEvent* event) {
    // The picture follows the client area, which the menu bar leaves below itself.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        PlacePicture();
    return QMainWindow::eventFilter(watched, event);
}

void frmCrapTable::closeEvent(QCloseEvent* event) {
    // The base class handles the event first; Closed() then goes out without a look at whether the
    // close was accepted.
    QMainWindow::closeEvent(event);
    emit Closed();
}

}  // namespace rv::installer
