#pragma once

#include <QDialog>
#include <array>

#include "game/help_topics.h"
#include "vocab/settle_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rv {

class Game;

// The winner dialog: what becomes of a bet the roll decided — a winner, a push, a returned odds
// bet or a lost bet. It can only be left through a choice; it stays loaded between uses and
// remembers the last choice for a winning and for a lost bet.
class frmSettleBet : public QDialog {
    Q_OBJECT
public:
    frmSettleBet(Game& game, QWidget* table);

    SettleDialogReply Ask(const SettleDialogRequest& request);
    int DefaultChoice() const { return m_defaultChoice; }

    std::array<QLabel*, SettleDialogRows> lblWonBet{};
    std::array<QLabel*, SettleDialogRows> lblWonBetType{};
    std::array<QPushButton*, SettleDialogChoices> cmdHandle{};
    QPushButton* cmdMathOperator;
    std::array<QLineEdit*, 2> txtModifyAmount{};  // the "Same Bet:" (5) and "Bet:" (6) rows
    std::array<QPushButton*, 2> cmdUnits{};

protected:
    void paintEvent(QPaintEvent* event) override;
    // Activation puts the pointer on the default choice when the player asked for the snap.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Only a choice leaves the dialog: Esc does nothing, and a close box takes the first choice.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void Load(const SettleDialogRequest& request);
    void LayOut();
    void SetOperator(int32_t code);
    void SetUnit(int row, int32_t code);
    void ColourAmounts();
    // Carries out a choice; a pressed button becomes the default of the next dialog of its kind.
    void Choose(int index, bool remembered);
    ModifyRule RuleFromRow(int row) const;

    Game& m_game;
    SettleDialogRequest m_request;
    SettleDialogReply m_reply;
    int32_t m_operator = 0;
    std::array<int32_t, 2> m_units{};
    int m_lastRowBottom = 0;
    // The help topic of the case last shown (winner or push 500, lost 501).
    int32_t m_helpId = WinnerHelpId;
    int m_defaultChoice = 0;
    int m_lastWinChoice = 0;
    int m_lastLossChoice = 0;
};

}  // namespace rv
