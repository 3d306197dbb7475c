#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>

namespace rv {

struct ScriptStore;

// The script view: one 16-pixel row per script line from `TopLine` on, drawn from the editor's
// row layout, and the dotted insertion mark while the view has the focus in the active window.
class ScriptView : public QWidget {
    Q_OBJECT
public:
    ScriptView(const ScriptStore& store, QWidget* parent);

    int32_t TopLine() const { return m_topLine; }
    void SetTopLine(int32_t line);

    // What the window does with a press (button and shift bits as the editor numbers them, y in
    // view pixels), with a key of the view (false: not a key of the view) and with the focus.
    std::function<void(int32_t button, int32_t shift, double y)> Pressed;
    std::function<bool(int key, int32_t shift)> KeyPressed;
    std::function<void()> FocusTaken;
    // Losing the focus because the window lost its own (another window, a message box, a menu)
    // is told apart: the view keeps its part in the window then.
    std::function<void(bool windowLeft)> FocusLost;
    std::function<void()> DoubleClicked;
    // The pointer moving with a button held (buttons as the editor numbers them, view pixels, the
    // point on the screen), and the button let go; the view keeps the pointer until then.
    std::function<void(int32_t button, QPointF at, QPointF screen)> Moved;
    std::function<void(QPointF at, QPointF screen)> Released;

    // The texts of the visible rows as drawn, their runs joined by "|".
    QStringList RowTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const ScriptStore& m_store;
    int32_t m_topLine = 1;
};

// The shift bits of the editor (1 Shift, 2 Ctrl, 4 Alt) from Qt's modifiers.
int32_t EditorShiftBits(Qt::KeyboardModifiers modifiers);

}  // namespace rv
