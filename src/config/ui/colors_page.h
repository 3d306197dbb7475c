#pragma once

#include <QWidget>

namespace rv {

class frmConfigure;

// The Colors page draws its swatches and texture grid itself and takes presses on them.
class ColorsPage : public QWidget {
public:
    ColorsPage(QWidget* parent, frmConfigure& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    frmConfigure& m_window;
};

}  // namespace rv
