#pragma once

#include <QPointer>
#include <QWidget>

#include "game/ports.h"

namespace rv {

// The table view port on Qt, backed by the table window once it exists.
class QtTableView final : public TableView {
public:
    // The table window draws what the bet routines ask for; until it exists they only repaint.
    void SetTableWindow(QWidget* window);
    QWidget* TableWindow() const { return m_window; }

    bool IsMinimised() const override;
    void RefreshAllWindows() override;

    void DrawBetChips(int32_t bet, bool arranged) override;
    void DrawDroppedChip(int32_t bet, int32_t x, int32_t y) override;
    void DrawOnOffButton(int32_t bet) override;
    void DrawStatusLine() override;
    void MarkRedrawNeeded() override;
    void RedrawTable() override;
    void ShowTableBanner(std::string_view text) override;
    void PlayChipSound() override {}
    void RefreshChipStacksList() override {}
    void RecorderChanged() override;

private:
    void Repaint() {
        if (m_window)
            m_window->update();
    }
    QPointer<QWidget> m_window;
    TableView* m_drawing = nullptr;
};

}  // namespace rv
