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

private:
    QPointer<QWidget> m_window;
};

}  // namespace rv
