#include "table/ui/table_window_view.h"

#include <QApplication>
#include <QWidget>

#include "game/game.h"
#include "table/chip_display_list.h"
#include "table/table_picture.h"

namespace rv {

bool TableWindowView::IsMinimised() const {
    return m_window.isMinimized();
}

void TableWindowView::RefreshAllWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->update();
    }
}

void TableWindowView::Show() {
    m_window.update();
    if (QWidget* picture = m_window.findChild<QWidget*>("picLayout"))
        picture->update();
}

void TableWindowView::DrawBetChips(int32_t bet, bool) {
    // The pile is always rebuilt arranged; the chips appear with the next redraw.
    ArrangeBetChips(m_game.State, bet);
    m_picture.TableRedrawNeeded = true;
}

void TableWindowView::DrawDroppedChip(int32_t bet, int32_t x, int32_t y) {
    GameState& state = m_game.State;
    const int32_t chip = state.Table.SelectedChip;
    if (chip < 1 || chip > 5) {
        DrawBetChips(bet, true);
        return;
    }
    RecordChipDrop(state, bet, chip, x, y);
    if (!state.Table.DisplayBetAmountsOn) {
        m_picture.DrawChip(m_picture.Picture, x, y, chip, state.Settings.ChipSet);
        m_picture.DrawBetStatusMarkers(state);
    }
    Show();
}

void TableWindowView::DrawOnOffButton(int32_t bet) {
    m_picture.DrawOnOffButton(m_game.State, bet);
    Show();
}

void TableWindowView::DrawStatusLine() {
    m_picture.DrawStatusLine(m_game.State, m_game.State.Bets.CurrentSpot);
    Show();
}

void TableWindowView::MarkRedrawNeeded() {
    m_picture.TableRedrawNeeded = true;
}

void TableWindowView::RedrawTable() {
    m_picture.RedrawTable(m_game.State, m_game.State.Bets.CurrentSpot);
    Show();
}

void TableWindowView::ShowTableBanner(std::string_view text) {
    m_picture.ShowTableBanner(text);
    Show();
}

void TableWindowView::RecorderChanged() {
    m_picture.LayoutRedrawNeeded = true;
    Show();
}

void TableWindowView::DrawDiceAtRest() {
    m_picture.DrawDiceAtRest(m_game.State);
    Show();
}

void TableWindowView::DrawPuck() {
    m_picture.DrawPuck(m_game.State);
    Show();
}

void TableWindowView::HyperDriveRunChanged(bool running) {
    if (m_window.isMinimized())
        m_window.setWindowTitle(running ? "Rolvenna Hyper-Drive Active" : "Rolvenna Hyper-Drive Stopped");
    else
        Show();
}

}  // namespace rv
