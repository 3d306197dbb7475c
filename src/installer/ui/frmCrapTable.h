#pragma once

#include <QMainWindow>

class QLabel;

namespace rv::installer {

// The installer's backdrop: a black window, maximised, with the game's table picture in its middle
// and the four empty menus of the game. Closing it ends the installer.
class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(int twipsPerPixelX, int twipsPerPixelY);

    QLabel* picLayout;

signals:
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlacePicture();
};

}  // namespace rv::installer
