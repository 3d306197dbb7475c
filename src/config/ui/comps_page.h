#pragma once

#include <QRect>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace rv {

class Game;
class ConfigureAmountBox;

// The Comps tab's page: the comp rate and basis, the bets that count and the comps figured from
// the game's action.
class CompsPage : public QWidget {
    Q_OBJECT
public:
    CompsPage(QWidget* parent, Game& game);

    // Shows the comp settings and the bets that count, and figures the comps.
    void Fill();
    // Figures the comps with the settings as they stand and shows them.
    void FigureCompsShown();

    ConfigureAmountBox* txtCompRate = nullptr;
    std::array<QRadioButton*, 3> optBaseComps{};
    QCheckBox* chkCompsUseTrueProbs = nullptr;
    QListWidget* lstCompBets = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdDefault = nullptr;
    std::array<QLabel*, 7> lblCompdata{};

    // The three groups the page sets in sunken edges: the bet list with its caption and buttons, the
    // figures above the comp value, and the comp value's row.
    static const QRect CompListGroup;
    static const QRect CompFiguresGroup;
    static const QRect CompValueRow;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StoreCompBets();

    Game& m_game;
};

}  // namespace rv
