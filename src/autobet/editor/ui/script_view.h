#pragma once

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
    std::function<void()> FocusLost;

    // The texts of the visible rows as drawn, their runs joined by "|".
    QStringList RowTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const ScriptStore& m_store;
    int32_t m_topLine = 1;
};

// The shift bits of the editor (1 Shift, 2 Ctrl, 4 Alt) from Qt's modifiers.
int32_t EditorShiftBits(Qt::KeyboardModifiers modifiers);

// The colour of a palette number (the standard 16 colours).
QColor PaletteQColor(int32_t color);

}  // namespace rv
