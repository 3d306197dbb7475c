#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "stats/ui/statistics_refresh.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace rv {

class Game;

// The come-out drop-down, a panel of its own making: collapsed it shows only its caption; a click,
// Space, Enter, Alt+Down or Alt+Up opens and closes it. It paints its caption and, while it has the
// focus, a dotted focus rectangle.
class WorkOnComeOutPanel : public QWidget {
public:
    explicit WorkOnComeOutPanel(QWidget* parent);
    std::function<void()> OnToggle;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The Auto-Play window: how the game plays itself. It is modeless and holds nothing of its own:
// every control writes its option into the game at once, and every activation shows the options as
// they stand, since scripts and opened games change them while the window is open. Its "Left:"
// count follows the rolls of a run.
class frmAutoPlay : public QWidget, public FollowsTheGame {
    Q_OBJECT
public:
    frmAutoPlay(Game& game, StatisticsRefresh& refresh, QWidget* table);
    ~frmAutoPlay() override;

    QMenuBar* menuBar;
    QAction* mnuHelp;

    std::array<QRadioButton*, 3> optAutoAdjustBetAmounts{};
    QComboBox* cmbLayBias;
    QComboBox* cmbPlaceBias;
    QComboBox* cmbDoBias;
    QComboBox* cmbDontBias;
    QCheckBox* chkAutoArrangeChips;
    QCheckBox* chkAutoTakeFullOdds;
    QCheckBox* chkAutoLayFullOdds;
    QCheckBox* chkAutoRemovePlaceBets;

    std::array<QRadioButton*, 8> optHandleWinningBets{};
    std::array<QRadioButton*, 8> optHandleLosingBets{};
    // The rule controls by slot - 9: the " Same Bet:" rows of the winning (9) and losing (10) handling,
    // then their " Bet:" rows (11, 12), which have no operator.
    std::array<QPushButton*, 2> cmdMathOperator{};
    std::array<QLineEdit*, 4> txtModifyAmount{};
    std::array<QPushButton*, 4> cmdUnits{};

    QCheckBox* chkAutoRollDice;
    QLineEdit* txtNumAutoRolls;
    QLabel* lblAutoRollsRemaining;
    QLineEdit* txtDelayRoll;
    QListWidget* listAutoStop;

    // The come-out drop-down: the panel with its arrow, the list and its buttons.
    WorkOnComeOutPanel* picWorkOnComeout;
    QLabel* imgWorkOnComeOutArrow;
    QListWidget* lstWorkOnComeOut;
    QPushButton* cmdComeOutYes;
    QPushButton* cmdComeOutNo;
    QPushButton* cmdComeOutDefault;
    QPushButton* cmdComeOutSelectAll;

    bool ComeOutExpanded() const;
    void SetComeOutExpanded(bool expanded);

    // Shows the rolls left as the rolls have counted them down.
    void UpdateAfterRolls() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Escape folds an open come-out list, else closes the window: without a window manager there is
    // no close box, and the window holds nothing to save.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend frmAutoPlay& ShowAutoPlayWindow(Game& game, StatisticsRefresh& refresh,
                                           QPointer<frmAutoPlay>& window, QWidget* table);
    void BuildAdjustControls();
    void BuildHandlingFrame(QGroupBox* frame, bool winning);
    void BuildAutoRollPanel();
    void BuildComeOutPanel();
    QPushButton* MakeRuleButton(QWidget* parent, const QString& name, int left, int top, int width);

    // Shows every option as it stands; asks nothing and restarts nothing.
    void Activate();
    void ShowRuleButtons(int32_t slot);
    void ColourRuleAmount(int32_t slot);
    void ShowRollsLeft();
    void FillComeOutLines();
    std::vector<int32_t> SelectedComeOutBets() const;
    void ComeOutFocusChanged(QWidget* now);

    Game& m_game;
    StatisticsRefresh& m_refresh;
    QWidget* m_autoRollPanel = nullptr;
    // Set while the activation copies the options into the controls.
    bool m_fillingControls = false;
};

// The table's "Auto-&Play ..." command: the hourglass until the window is up, the game marked
// modified, and the window shown modeless. The table keeps `window`: it is made on first use and
// released when closed, so each table has its own.
frmAutoPlay& ShowAutoPlayWindow(Game& game, StatisticsRefresh& refresh, QPointer<frmAutoPlay>& window,
                                QWidget* table);

}  // namespace rv
