#pragma once

#include <QWidget>
#include <functional>

namespace rv {

// One of the Bankroll window's four picture buttons (Larger scale, Smaller scale, Move up, Move
// down): a raised 20-pixel image, shown pressed while the mouse or Space or Enter holds it down.
// The action runs on release, by the mouse only while the pointer is still over the button. With
// the focus it carries a one-pixel frame just outside the image.
class GraphPictureButton : public QWidget {
public:
    enum class Glyph { Larger, Smaller, MoveUp, MoveDown };
    GraphPictureButton(Glyph glyph, QWidget* parent);

    std::function<void()> OnAction;
    bool IsPressed() const { return m_pressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetPressed(bool pressed);
    Glyph m_glyph;
    bool m_pressed = false;
};

}  // namespace rv
