#pragma once

#include <QLabel>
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

// One line of text on the panel, white on its blue. Where the copy has filled the panel with its
// light cyan, the line is drawn in the panel's blue instead, so that it stays readable while the
// bar grows and after a copy that failed part way.
class InstallPanelLine : public QLabel {
    Q_OBJECT
public:
    explicit InstallPanelLine(InstallPanel* panel);

    // The lines its text takes at `width`: broken after a blank or a "/" where it can be, anywhere
    // where a part is wider than the line.
    int WrappedLineCount(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InstallPanel* m_panel;
};

}  // namespace rv::installer
