#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace rv {

class Game;
class ConfigureAmountBox;

// The Bets tab's page: the table limits and odds allowed, the odds calculation method, the
// vigorish of Buy and Lay bets, the Don't bar number and Put bets.
class BetsPage : public QWidget {
    Q_OBJECT
public:
    BetsPage(QWidget* parent, Game& game);

    // Shows the settings; a list value outside the list shows and becomes the list's first entry.
    void Fill();

    // The picture boxes of the three groups: the limits (odds calculation method included), the lay and
    // the buy vig one under the other, and the Don't bar number.
    QWidget* picMinMax = nullptr;
    QWidget* picLayVig = nullptr;
    QWidget* picBuyVig = nullptr;
    QWidget* picBar212 = nullptr;
    ConfigureAmountBox* txtMinPlacardBet = nullptr;
    ConfigureAmountBox* txtMaxPlacardBet = nullptr;
    ConfigureAmountBox* txtMaxPropBetPayoff = nullptr;
    ConfigureAmountBox* txtMaxOddsBet = nullptr;
    ConfigureAmountBox* txtOddsAllowed410 = nullptr;
    ConfigureAmountBox* txtOddsAllowed59 = nullptr;
    ConfigureAmountBox* txtOddsAllowed68 = nullptr;
    QComboBox* cmbOddsCalcMethod = nullptr;
    std::array<QRadioButton*, 2> optBarDont{};
    QCheckBox* chkAllowPutBets = nullptr;
    ConfigureAmountBox* txtBuyVigPct = nullptr;
    std::array<QRadioButton*, 2> optBuyVig{};
    QComboBox* cmbRoundBuyVig = nullptr;
    ConfigureAmountBox* txtLayVigPct = nullptr;
    std::array<QRadioButton*, 2> optLayVig{};
    QComboBox* cmbRoundLayVig = nullptr;

signals:
    // The bar number changed what the table draws.
    void TableLayoutChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Game& m_game;
};

}  // namespace rv
