#pragma once

#include <QDialog>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace rv {

class Game;
class TablePicture;
class AdvantagePage;
class PayoffsPage;
class ProbabilityPage;
class SoundPage;
class CompsPage;
class BankrollPage;
class BetsPage;
class ChecksDicePage;
class ColorsPage;
class MiscPage;

// The modal Configure window: ten pages under a two-row tab strip of its own. Every control writes
// its setting at once; the limits are checked before another tab shows and before the window closes.
class frmConfigure : public QDialog {
    Q_OBJECT
public:
    // sprites: the table's pictures the chip and dice pickers draw from and the window writes anew.
    frmConfigure(Game& game, QWidget* table, TablePicture* sprites);

    // Checks the settings as they stand; on a problem shows its tab, focuses its box, tells it and
    // returns false.
    bool CheckLimitsOK();
    // Shows the tab in ConfigureTab.
    void ShowConfigTab();
    // The tab strip press at (x, y) of the client area, as the player's mouse makes it.
    void PressTabStrip(int x, int y);

    // The event filter sees events while the constructor is still making the controls, so every
    // control reads as absent until it is made.
    QWidget* Client = nullptr;
    std::array<QWidget*, 10> Pages{};
    QMenuBar* MenuBar = nullptr;
    QAction* mnuHelp = nullptr;

    // The pages, each a class of its own that holds its controls.
    ChecksDicePage* ChecksDiceTab = nullptr;
    SoundPage* SoundTab = nullptr;
    CompsPage* CompsTab = nullptr;
    ColorsPage* ColorsTab = nullptr;
    MiscPage* MiscTab = nullptr;
    BankrollPage* BankrollTab = nullptr;
    BetsPage* BetsTab = nullptr;
    // The Checks/Dice page's Options menu and the Colors page's (the table themes).
    QMenu* mnuOptions = nullptr;
    QMenu* mnuOptionsColors = nullptr;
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
    void FillFromSettings();
    void ChooseTab(int tab);
    void TableChanged();
    void PaintTabStrip();
    void BuildPayoffTabs();
    void ShowPayoffTabs(int current);
    static void ShowMenuEntry(QAction* entry, const char* caption, bool shown);
    bool CheckPayoffsOK();

    Game& m_game;
    bool m_closing = false;
    // The table's sprite pictures, written anew when the check values or the dice change.
    TablePicture* m_sprites = nullptr;
};

}  // namespace rv
