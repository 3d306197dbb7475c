#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollBar;

namespace rv {

class Game;

// The Sound tab's page: the stick person and the sound sets with their test buttons, the two
// switches that silence the game or its scripts, and the output volume bar.
class SoundPage : public QWidget {
    Q_OBJECT
public:
    SoundPage(QWidget* parent, Game& game);

    // Shows the settings and the sets found; without a sound output the volume bar is left out.
    void Fill();
    // The volume the bar shows, 0 (min, its bottom) to 255 (max, its top).
    int BarVolume() const;
    // Moves the bar to a volume; a move sets the output volume.
    void SetBarVolume(int volume);

    QComboBox* cmbStickPerson = nullptr;
    QComboBox* cmbDiceSound = nullptr;
    QComboBox* cmbChipSound = nullptr;
    QComboBox* cmbWinSound = nullptr;
    QPushButton* cmdTestStickPerson = nullptr;
    QPushButton* cmdTestDice = nullptr;
    QPushButton* cmdTestChips = nullptr;
    QPushButton* cmdTestWin = nullptr;
    QCheckBox* chkDisableAllSound = nullptr;
    QCheckBox* chkAutoBetSounds = nullptr;
    QScrollBar* vsbVolume = nullptr;

private:
    void BuildVolumeBar();
    void EnableSoundChoices();

    Game& m_game;
};

}  // namespace rv
