#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rv {

class Game;

// The Misc. tab's page: the notices, the random number generator and its seeding, the colour
// printer and the mouse-pointer snap.
class MiscPage : public QWidget {
    Q_OBJECT
public:
    MiscPage(QWidget* parent, Game& game);

    // Shows the settings; an RNG that cannot run here shows and becomes the one that can.
    void Fill();
    // The notices ticked, one bit each, as the window's closing stores them.
    int32_t NoticeFlags() const;

    QWidget* picNotices = nullptr;
    QWidget* picRNG = nullptr;
    std::array<QCheckBox*, 5> chkNotify{};
    QComboBox* cmbRNG = nullptr;
    std::array<QRadioButton*, 2> optSeedRNG{};
    QPushButton* cmdSeedRNG = nullptr;
    QCheckBox* chkReSeed = nullptr;
    QLabel* lblLastSeed = nullptr;
    QCheckBox* chkColorPrint = nullptr;
    QCheckBox* chkSnapMouse = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Game& m_game;
};

}  // namespace rv
