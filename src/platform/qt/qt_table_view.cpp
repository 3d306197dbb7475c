#include "platform/qt/qt_table_view.h"

#include "table/ui/frmCrapTable.h"

namespace rv {

void QtTableView::SetTableWindow(QWidget* window) {
    m_window = window;
    auto* table = qobject_cast<frmCrapTable*>(window);
    m_view = table != nullptr ? &table->View() : nullptr;
}

}  // namespace rv
