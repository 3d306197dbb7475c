#pragma once

#include <QWidget>

namespace rv::installer {

// The dialog's blue panel, which doubles as the progress bar of the copy: the part done is filled
// in light cyan from the left edge.
class InstallPanel : public QWidget {
    Q_OBJECT
public:
    explicit InstallPanel(QWidget* parent);

    // Fills the panel to done / total of its width and paints at once: the copy processes no
    // window events while it runs.
    void ShowProgress(int done, int total);
    int FilledWidth() const { return m_filled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_filled = 0;
};

}  // namespace rv::installer
