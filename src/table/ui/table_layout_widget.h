#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace rv {

class TablePicture;

// The table picture `picLayout`: it shows the core's table picture and repaints it on every paint,
// and hands its pointer and key events to the table's handlers in the table's codes.
class TableLayoutWidget : public QWidget {
    Q_OBJECT
public:
    TableLayoutWidget(TablePicture& picture, std::function<void()> paintTable, QWidget* parent);

    // The picture as the player sees it now.
    QImage CurrentImage() const;

    // The handlers; positions are picture pixels.
    std::function<void(int32_t button, int32_t shift, QPoint position)> OnMouseDown;
    std::function<void(QPoint position, bool buttonHeld)> OnMouseMove;
    // A button released with no drag on.
    std::function<void()> OnMouseUp;
    // A drag ended: dropped on the picture (inside) or elsewhere.
    std::function<void(QPoint position, bool inside)> OnDrop;
    std::function<void(int32_t keyCode, int32_t shift)> OnKeyDown;

    // Shows the picture as it is now, at once, without the table's repaint (a frame of a throw).
    void ShowPictureNow();

    // A drag starts: the pointer carries the lifted bet until the button is released.
    void BeginDrag();
    bool Dragging() const { return m_dragging; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TablePicture& m_picture;
    std::function<void()> m_paintTable;
    QImage m_frame;
    bool m_dragging = false;
    bool m_pictureOnly = false;
};

}  // namespace rv
