#include "platform/qt/qt_table_view.h"

#include <QApplication>

#include "table/ui/frmCrapTable.h"

namespace rv {

void QtTableView::SetTableWindow(QWidget* window) {
    m_window = window;
    auto* table = qobject_cast<frmCrapTable*>(window);
    m_drawing = table != nullptr ? &table->View() : nullptr;
}

// While the table window is gone (tests without one, shut-down) a request only repaints.
#define RV_FORWARD(call)           \
    do {                           \
        if (m_window && m_drawing) \
            m_drawing->call;       \
        else                       \
            Repaint();             \
    } while (false)

void QtTableView::DrawBetChips(int32_t bet, bool arranged) {
    RV_FORWARD(DrawBetChips(bet, arranged));
}
void QtTableView::DrawDroppedChip(int32_t bet, int32_t x, int32_t y) {
    RV_FORWARD(DrawDroppedChip(bet, x, y));
}
void QtTableView::DrawOnOffButton(int32_t bet) {
    RV_FORWARD(DrawOnOffButton(bet));
}
void QtTableView::DrawStatusLine() {
    RV_FORWARD(DrawStatusLine());
}
void QtTableView::MarkRedrawNeeded() {
    RV_FORWARD(MarkRedrawNeeded());
}
void QtTableView::RedrawTable() {
    RV_FORWARD(RedrawTable());
}
void QtTableView::ShowTableBanner(std::string_view text) {
    RV_FORWARD(ShowTableBanner(text));
}
void QtTableView::RecorderChanged() {
    RV_FORWARD(RecorderChanged());
}

#undef RV_FORWARD

bool QtTableView::IsMinimised() const {
    return m_window && m_window->isMinimized();
}

void QtTableView::RefreshAllWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->update();
    }
}

}  // namespace rv
