#pragma once

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QImage;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace rv {

class Game;
class ConfigureAmountBox;
class SpritePicker;
class TablePicture;
class AdvantagePage;
class PayoffsPage;
class ProbabilityPage;

// The modal Configure window: ten pages under a two-row tab strip of its own. Every control writes
// its setting at once; the limits are checked before another tab shows and before the window closes.
class frmConfigure : public QDialog {
    Q_OBJECT
public:
    frmConfigure(Game& game, QWidget* table);

    // Checks the settings as they stand; on a problem shows its tab, focuses its box, tells it and
    // returns false.
    bool CheckLimitsOK();
    // Shows the tab in ConfigureTab.
    void ShowConfigTab();
    // The tab strip press at (x, y) of the client area, as the player's mouse makes it.
    void PressTabStrip(int x, int y);
    // Gives SetRollsPerHour's answer for the rate typed in the Checks/Dice tab.
    bool SetRollsPerHour();
    // The Checks/Dice pickers' boxes drawn anew with the chosen chip set and dice style; the dice
    // style's redraw also redraws the table's dice.
    void DrawSelectedChipSet();
    void DrawSelectedDiceStyle();
    // The Colors page's drawing and its presses (the swatches and the texture grid).
    void PaintColorsPage(QWidget& page);
    void PressColorsPage(int x, int y);

    // The event filter sees events while the constructor is still making the controls, so every
    // control reads as absent until it is made.
    QWidget* Client = nullptr;
    std::array<QWidget*, 10> Pages{};
    QMenuBar* MenuBar = nullptr;
    QAction* mnuHelp = nullptr;

    // Checks/Dice.
    std::array<ConfigureAmountBox*, 5> txtDenomination{};
    QWidget* picChipsSelected = nullptr;
    QWidget* imgChipsDnArw = nullptr;
    QWidget* picChips = nullptr;
    QWidget* picDiceSelected = nullptr;
    QWidget* imgDiceDnArw = nullptr;
    QWidget* picDice = nullptr;
    QCheckBox* chkUseCentsSymbol = nullptr;
    std::array<QRadioButton*, 4> optDiceAction{};
    QComboBox* cmbRollsPerTime = nullptr;
    ConfigureAmountBox* txtRollsPerHour = nullptr;
    // Misc.
    std::array<QCheckBox*, 5> chkNotify{};
    QComboBox* cmbRNG = nullptr;
    std::array<QRadioButton*, 2> optSeedRNG{};
    QPushButton* cmdSeedRNG = nullptr;
    QCheckBox* chkReSeed = nullptr;
    QLabel* lblLastSeed = nullptr;
    QCheckBox* chkColorPrint = nullptr;
    QCheckBox* chkSnapMouse = nullptr;
    // Bankroll.
    std::array<QRadioButton*, 4> optBankrollInitType{};
    ConfigureAmountBox* txtBankrollInitAmount = nullptr;
    QCheckBox* chkAllowNegBankroll = nullptr;
    ConfigureAmountBox* txtAddSub = nullptr;
    std::array<QPushButton*, 2> cmdAddSub{};
    QLabel* lblInvestedBankroll = nullptr;
    QLabel* lblWonLost = nullptr;
    QLabel* lblNet = nullptr;
    QLabel* lblCurrentBankroll = nullptr;
    // Sound.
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
    // Colors.
    std::array<QRadioButton*, 8> optTableColors{};
    QLabel* picColorpal = nullptr;
    QMenu* mnuOptionsColors = nullptr;
    QMenu* mnuOptions = nullptr;
    // Comps.
    ConfigureAmountBox* txtCompRate = nullptr;
    std::array<QRadioButton*, 3> optBaseComps{};
    QCheckBox* chkCompsUseTrueProbs = nullptr;
    QListWidget* lstCompBets = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdDefault = nullptr;
    std::array<QLabel*, 7> lblCompdata{};
    // Bets.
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
    // Payoffs, Advantage and Probability, with their menus.
    PayoffsPage* PayoffsTab = nullptr;
    AdvantagePage* AdvantageTab = nullptr;
    ProbabilityPage* ProbabilityTab = nullptr;
    QAction* mnuPrintAdvPay = nullptr;
    QMenu* mnuOptionsPayoffs = nullptr;
    QMenu* mnuOptionsAdvantage = nullptr;
    QAction* mnuIncludeZeroOutcomes = nullptr;
    QAction* mnuShowMiscData = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuOptionsProbability = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildChecksDicePage(QWidget* page);
    void PaintChecksDicePage(QPainter& p);
    void BuildMiscPage(QWidget* page);
    void BuildBankrollPage(QWidget* page);
    void BuildBetsPage(QWidget* page);
    void BuildSoundPage(QWidget* page);
    void FillSoundPage();
    void BuildVolumeBar(QWidget* page);
    void BuildCompsPage(QWidget* page);
    void BuildColorsPage(QWidget* page);
    void PickChartColor(int x, int y);
    // The felt colour through texture tile n, as the table shows it, for a swatch or a grid cell.
    QImage FeltSample(int32_t feltColour, int texture, int width, int height) const;
    void FillCompsPage();
    void FigureCompsShown();
    void StoreCompBets();
    void EnableSoundChoices();
    void FillFromSettings();
    void ShowBankrollFigures();
    void ShowRateInUnit();
    void ChooseTab(int tab);
    void TableChanged();
    void PaintTabStrip();
    void BuildPayoffTabs();
    void ShowPayoffTabs(int current);
    bool CheckPayoffsOK();

    Game& m_game;
    bool m_rateChanged = false;
    bool m_closing = false;
    // The table's sprite pictures the pickers draw their chips and dice from.
    TablePicture* m_sprites = nullptr;
    SpritePicker* m_chipPicker = nullptr;
    SpritePicker* m_dicePicker = nullptr;
};

}  // namespace rv
