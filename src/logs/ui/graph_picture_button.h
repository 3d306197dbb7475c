#pragma once

#include <QWidget>
#include <functional>

namespace rv {

// One of the Bankroll window's four picture buttons (Larger scale, Smaller scale, Move up, Move
// down): a raised 20-pixel image, shown pressed while the mouse or Space or Enter holds it down.
// The action runs on the release of the press the button saw (the mouse's only while the pointer is
// still over the button): a release whose press went elsewhere, such as the Enter that chose a menu
// command or answered a question, does nothing. With the focus it carries a one-pixel frame just
// outside the image.
class GraphPictureButton : public QWidget {
public:
    enum class Glyph { Larger, Smaller, MoveUp, MoveDown };
    GraphPictureButton(Glyph glyph, QWidget* parent);

    std::function<void()> OnAction;
    bool IsPressed() const { return m_press != Press::None; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What holds the button down: the left mouse button, or the key m_pressKey.
    enum class Press { None, Mouse, Key };
    void SetPressed(Press press, int key = 0);
    Glyph m_glyph;
    Press m_press = Press::None;
    int m_pressKey = 0;
};

}  // namespace rv
