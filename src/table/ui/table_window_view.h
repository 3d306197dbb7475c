#pragma once

#include <functional>
#include <optional>

#include "stats/ui/statistics_refresh.h"
#include "table/dice_throw.h"
#include "vocab/ports.h"

class QWidget;

namespace rv {

class Game;
class TablePicture;
class frmBankroll;

// The drawing half of the table view port: the bet routines' chip piles, markers, banners and the
// status strip go to the table picture, which the window then shows.
class TableWindowView final : public TableView {
public:
    TableWindowView(Game& game, TablePicture& picture, QWidget& window);

    // The refresh of the windows that follow the game.
    StatisticsRefresh& Refresh() { return m_refresh; }

    bool IsMinimised() const override;
    void RefreshAllWindows() override;
    void DrawBetChips(int32_t bet, bool arranged) override;
    void DrawDroppedChip(int32_t bet, int32_t x, int32_t y) override;
    void DrawOnOffButton(int32_t bet) override;
    void DrawStatusLine() override;
    void MarkRedrawNeeded() override;
    void RedrawTable() override;
    void ShowTableBanner(std::string_view text) override;
    void PlayChipSound() override;
    // A bet change on a chip stack: the Chip-Stacks window, when open, follows at the next refresh.
    void RefreshChipStacksList() override { m_refresh.MarkStale(); }
    void RecorderChanged() override;
    void DrawDiceAtRest() override;
    // The shower is drawn and shown at once; its sound is heard through once while it lies there
    // (drawing takes no time a player could hear), then stopped.
    void ShowChipShower(bool withSound) override;
    // The dice sound, then five pictures of the dice tumbling, a tenth of a second each.
    void AnimateDiceThrow() override;
    void DrawPuck() override;
    // The open windows that follow the rolls are marked stale; a timer refreshes them.
    void UpdateStatisticsWindows() override { m_refresh.MarkStale(); }
    // A new graph is fitted around the bankroll; the Bankroll window, when open, draws it whole at
    // its next refresh.
    void BankrollGraphRestarted() override;
    void PrintBankrollGraph() override;
    void HyperDriveRunChanged(bool running) override;
    bool CommitKeyedInAmount() override;
    void PlaceBetBought(int32_t placeBet, int32_t buyBet) override {
        if (KeyInBetBought)
            KeyInBetBought(placeBet, buyBet);
    }
    // The roll keeps the moving average while the Bankroll window is open (and shows the average):
    // a flag read, since every roll asks.
    bool BankrollAverageShown() const override;
    void SetTableCaption(std::string_view caption) override;
    void TableReloaded() override;
    ScreenSizeTwips ScreenSize() const override;
    void PlaceTableWindow(TableWindowStateValue state, float top, float left, float height,
                          float width) override;
    void ShowSavedWindow(SavedWindow window) override;
    void ResetBankrollGraph(bool recentre) override;
    // The Games Log window, when open, figures its statistics again (in Hyper-Drive on its own timer).
    void UpdateGamesPlayed() override;

    // The window's key-in box: the spot the status strip describes while it is open, its commit
    // (true when the player was told something), its corner while it is open, and its text brought up
    // to its bet's amount, an amount typed and not yet committed included when `discardTyped`.
    std::function<int32_t()> StatusSubject;
    std::function<bool()> CommitKeyIn;
    std::function<std::optional<Corner>()> KeyInCorner;
    std::function<void(bool discardTyped)> ShowKeyInAmount;
    // The key-in box follows a bought Place bet to its Buy bet.
    std::function<void(int32_t placeBet, int32_t buyBet)> KeyInBetBought;
    // Shows one of the table's modeless windows, and finds one while it is open.
    std::function<void(SavedWindow)> ShowWindow;
    std::function<QWidget*(SavedWindow)> FindWindow;

private:
    void Show();
    // The game changed the table: a chip shower lying over it goes.
    void EndChipShower();
    frmBankroll* BankrollWindow() const;
    Game& m_game;
    TablePicture& m_picture;
    QWidget& m_window;
    StatisticsRefresh m_refresh;
};

}  // namespace rv
