#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rv {

class Game;
class ConfigureAmountBox;

// The Bankroll tab's page: the amounts invested, won or lost and in the bankroll, the ATM, how a
// new game starts its bankroll and whether the bankroll may go below zero.
class BankrollPage : public QWidget {
    Q_OBJECT
public:
    BankrollPage(QWidget* parent, Game& game);

    // Shows the settings and the bankroll's figures.
    void Fill();

    // The picture boxes of the two groups: how a new game starts its bankroll, and the ATM.
    QWidget* picAbsBankroll = nullptr;
    QWidget* picATM = nullptr;
    std::array<QRadioButton*, 4> optBankrollInitType{};
    ConfigureAmountBox* txtBankrollInitAmount = nullptr;
    QCheckBox* chkAllowNegBankroll = nullptr;
    ConfigureAmountBox* txtAddSub = nullptr;
    std::array<QPushButton*, 2> cmdAddSub{};
    QLabel* lblInvestedBankroll = nullptr;
    QLabel* lblWonLost = nullptr;
    QLabel* lblNet = nullptr;
    QLabel* lblCurrentBankroll = nullptr;

signals:
    // An ATM withdrawal or deposit changed the bankroll the table shows.
    void BankrollChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowBankrollFigures();

    Game& m_game;
};

}  // namespace rv
