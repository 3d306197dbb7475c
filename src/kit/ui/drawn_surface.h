#pragma once

#include <QWidget>
#include <functional>

namespace rv {

// A plain widget that whoever made it draws and handles: each hook given takes its event. An event
// without a hook is handled as a plain QWidget handles it: a press, key or release it ignores goes on
// to the parent, and a double-click without its own hook arrives as a press.
class DrawnSurface : public QWidget {
public:
    explicit DrawnSurface(QWidget* parent) : QWidget(parent) {}

    std::function<void(QPainter&)> Paint;
    std::function<void(QMouseEvent&)> Pressed;
    std::function<void(QMouseEvent&)> Moved;
    std::function<void(QMouseEvent&)> Released;
    std::function<void()> DoubleClicked;
    std::function<void(QKeyEvent&)> KeyDown;
    // The focus came (true) or went, and why; the widget has already redrawn its focus by then.
    std::function<void(bool in, Qt::FocusReason reason)> FocusChanged;

    // For the destructor of the window that set the hooks: its base class still hides the window,
    // moving the focus out of this widget, when the hooks' owner is no longer whole.
    void DropHooks() {
        Paint = nullptr;
        Pressed = Moved = Released = nullptr;
        DoubleClicked = nullptr;
        KeyDown = nullptr;
        FocusChanged = nullptr;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace rv
