/*
 * Passes the game's drawing and window requests on to the view of the table window currently set.
 * SetTableWindow supplies both the window and its view, and Forward hands a call over only while
 * both are there, so a request made without a table is dropped, not queued. Queries then answer
 * false. The caption, the minimised state, the screen size and the busy pointer do not go through
 * the view.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "vocab/ports.h"

namespace rv {

// The table view port on Qt: every call goes to the table window's view once the window exists;
// before that (and in tests without a window) nothing is drawn.
class QtTableView final : public TableView {
public:
    // Replaces the window and the view together. The view is found only when the window is a
    // frmCrapTable; with any other widget the view is null, so forwarded calls do nothing while
    // the caption and minimised state still work. Passing null detaches both.
    void SetTableWindow(QWidget* window);
    QWidget* TableWindow() const { return m_window; }

    bool IsMinimised() const override { return m_window && m_window->isMinimized(); }
    void RefreshAllWindows() override {
        Forward([](TableView& v) { v.RefreshAllWindows(); });
    }
    void DrawBetChips(int32_t bet, bool arranged) override {
        Forward([&](TableView& v) { v.DrawBetChips(bet, arranged); });
    }
    void DrawDroppedChip(int32_t bet, int32_t x, int32_t y) override {
        Forward([&](TableView& v) { v.DrawDroppedChip(bet, x, y); });
    }
    void DrawOnOffButton(int32_t bet) override {
        Forward([&](TableView& v) { v.DrawOnOffButton(bet); });
    }
    void DrawStatusLine() override {
        Forward([](TableView& v) { v.DrawStatusLine(); });
    }
    void DrawDiceAtRest() override {
        Forward([](TableView& v) { v.DrawDiceAtRest(); });
    }
    void ShowChipShower(bool withSound) override {
        Forward([&](TableView& v) { v.ShowChipShower(withSound); });
    }
    void MarkRedrawNeeded() override {
        Forward([](TableView& v) { v.MarkRedrawNeeded(); });
    }
    void RedrawTable() override {
        Forward([](TableView& v) { v.RedrawTable(); });
    }
    void ShowTableBanner(std::string_view text) override {
        Forward([&](TableView& v) { v.ShowTableBanner(text); });
    }
    void PlayChipSound() override {
        Forward([](TableView& v) { v.PlayChipSound(); });
    }
    void RefreshChipStacksList() override {
        Forward([](TableView& v) { v.RefreshChipStacksList(); });
    }
    void RecorderChanged() override {
        Forward([](TableView& v) { v.RecorderChanged(); });
    }
    void AnimateDiceThrow() override {
        Forward([](TableView& v) { v.AnimateDiceThrow(); });
    }
    void DrawPuck() override {
        Forward([](TableView& v) { v.DrawPuck(); });
    }
    void UpdateStatisticsWindows() override {
        Forward([](TableView& v) { v.UpdateStatisticsWindows(); });
    }
    void BankrollGraphRestarted() override {
        Forward([](TableView& v) { v.BankrollGraphRestarted(); });
    }
    void PrintBankrollGraph() override {
        Forward([](TableView& v) { v.PrintBankrollGraph(); });
    }
    // The answer starts as false, so with no view to ask, nothing counts as refused. The lambda
    // may write to the local because Forward runs it before returning.
    bool CommitKeyedInAmount() override {
        bool refused = false;
        Forward([&](TableView& v) { refused = v.CommitKeyedInAmount(); });
        return refused;
    }
    void PlaceBetBought(int32_t placeBet, int32_t buyBet) override {
        Forward([&](TableView& v) { v.PlaceBetBought(placeBet, buyBet); });
    }
    // Forward is not const, so this const query makes the same two checks itself.
    bool BankrollAverageShown() const override {
        return m_window && m_view && m_view->BankrollAverageShown();
    }
    void HyperDriveRunChanged(bool running) override {
        Forward([&](TableView& v) { v.HyperDriveRunChanged(running); });
    }
    // The text is passed with its length because a string_view need not end in a null character.
    void SetTableCaption(std::string_view caption) override {
        if (m_window)
            m_window->setWindowTitle(
                QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    void TableReloaded() override {
        Forward([](TableView& v) { v.TableReloaded(); });
    }
    ScreenSizeTwips ScreenSize() const override;
    void PlaceTableWindow(TableWindowStateValue state, float top, float left, float height,
                          float width) override {
        Forward([&](TableView& v) { v.PlaceTableWindow(state, top, left, height, width); });
    }
    void ShowSavedWindow(SavedWindow window) override {
        Forward([&](TableView& v) { v.ShowSavedWindow(window); });
    }
    void ResetBankrollGraph(bool recentre) override {
        Forward([&](TableView& v) { v.ResetBankrollGraph(recentre); });
    }
    void UpdateGamesPlayed() override {
        Forward([](TableView& v) { v.UpdateGamesPlayed(); });
    }
    // The pointer is the application's, so it shows busy with or without a table window.
    void ShowBusyPointer(bool busy) override;

private:
    template <typename Call>
    void Forward(Call call) {
        // The window is tested first: m_view is a plain pointer that keeps its old value after the
        // window is destroyed, and only m_window shows that it may no longer be used.
        if (m_window && m_view)
            call(*m_view);
    }
    // Not owned; it becomes null by itself when the widget is destroyed.
    QPointer<QWidget> m_window;
    // Belongs to the window in m_window, so use it only after checking that one.
    TableView* m_view = nullptr;
};

}  // namespace rv
