#pragma once

#include <QPointer>
#include <QWidget>

#include "game/ports.h"

namespace rv {

// The table view port on Qt, backed by the table window once it exists.
class QtTableView final : public TableView {
public:
    void SetTableWindow(QWidget* window) { m_window = window; }
    QWidget* TableWindow() const { return m_window; }

    bool IsMinimised() const override;
    void RefreshAllWindows() override;

    // Until the table picture draws chips, markers and the status strip, these only repaint it.
    void DrawBetChips(int32_t, bool) override { Repaint(); }
    void DrawDroppedChip(int32_t, int32_t, int32_t) override { Repaint(); }
    void DrawOnOffButton(int32_t) override { Repaint(); }
    void DrawStatusLine() override { Repaint(); }
    void DrawDiceAtRest() override { Repaint(); }
    void ShowChipShower(bool) override { Repaint(); }
    void MarkRedrawNeeded() override { Repaint(); }
    void RedrawTable() override { Repaint(); }
    void ShowTableBanner(std::string_view) override { Repaint(); }
    void PlayChipSound() override {}
    void RefreshChipStacksList() override {}
    void RecorderChanged() override { Repaint(); }
    // Until the windows around a game file exist, the caption is the only one applied.
    void SetTableCaption(std::string_view caption) override {
        if (m_window)
            m_window->setWindowTitle(
                QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    void TableReloaded() override { Repaint(); }
    ScreenSizeTwips ScreenSize() const override;
    void PlaceTableWindow(TableWindowStateValue, float, float, float, float) override {}
    void ShowSavedWindow(SavedWindow) override {}
    void ResetBankrollGraph(bool) override {}
    void UpdateGamesPlayed() override {}

private:
    void Repaint() {
        if (m_window)
            m_window->update();
    }
    QPointer<QWidget> m_window;
};

}  // namespace rv
