#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;

namespace rv {

class Game;

// The About box: the product and its version, a pair of dice turning, and Ctrl+Alt+E to read the
// last trapped error. Start-up shows it as a splash; the table's menu shows it again.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // `rotatingDice` is the table's strip of 16 animation frames; `centreOn` the table window.
    frmAbout(Game& game, const QPixmap& rotatingDice, QWidget* centreOn);

    int AnimationFrame() const { return m_frame; }

    QLabel* imgRolvenna;
    QLabel* lblTM;
    QLabel* lblVersion;
    QPushButton* cmdAboutOK;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    // Activation puts the pointer on "&Play" when the player asked for the snap, and starts the
    // dice turning at 80 milliseconds a frame.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NextFrame();
    // Where the box's frame stands centred over the table's, kept on the screen.
    QPoint CentredPlace() const;
    void PlaceOverTable();
    void PlaceWhenFramed();
    void SnapPointerToPlay();

    Game& m_game;
    QPointer<QWidget> m_table;
    QPixmap m_rotatingDice;
    int m_frame = 0;
    // Set by the first activation after the box is shown; later activations leave speed and pointer.
    bool m_activatedSinceShown = false;
    // Set once the box has been centred by the table's frame as the window manager drew it.
    bool m_tableFramed = false;
    // Set while a placing of the shown box waits for Qt to reckon with the box's frame.
    bool m_placeWhenFramed = false;
};

}  // namespace rv
