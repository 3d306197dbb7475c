/*
 * Shows the core's table picture and passes pointer and key events on to optional handlers. A
 * normal paint first lets the table bring the picture up to date, then copies it into a Qt image
 * and draws that. A drag lasts from BeginDrag to the next button release; meanwhile presses are
 * ignored, and the release goes to OnDrop instead of OnMouseUp.
 */
#include "table/ui/table_layout_widget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "table/table_picture.h"
#include "table/ui/table_key_codes.h"

namespace rv {

TableLayoutWidget::TableLayoutWidget(TablePicture& picture, std::function<void()> paintTable, QWidget* parent)
    : QWidget(parent),
      m_picture(picture),
      m_paintTable(std::move(paintTable)),
      m_frame(640, 440, QImage::Format_RGB32) {
    setObjectName("picLayout");
    setFixedSize(640, 440);
    // Promises Qt that each paint covers the whole widget, so no background is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Returns a copy of its own, so later drawing by the core does not change it. The top byte is set
// because Format_RGB32 expects it to be 0xFF.
QImage TableLayoutWidget::CurrentImage() const {
    const RasterImage& source = m_picture.Picture;
    QImage image(source.Width(), source.Height(), QImage::Format_RGB32);
    for (int y = 0; y < source.Height(); ++y) {
        const uint32_t* from = source.Row(y);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < source.Width(); ++x)
            to[x] = 0xFF000000u | from[x];
    }
    return image;
}

// Relies on repaint() painting before it returns; with update() the paint would come after the
// flag is cleared and run the table's repaint after all.
void TableLayoutWidget::ShowPictureNow() {
    m_pictureOnly = true;
    repaint();
    m_pictureOnly = false;
}

void TableLayoutWidget::paintEvent(QPaintEvent*) {
    if (!m_pictureOnly)
        m_paintTable();
    m_frame = CurrentImage();
    QPainter painter(this);
    painter.drawImage(0, 0, m_frame);
}

void TableLayoutWidget::BeginDrag() {
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    // Platforms without a pointer of their own (offscreen) cannot grab it, and need not.
    if (QGuiApplication::platformName() != "offscreen")
        grabMouse();
}

void TableLayoutWidget::mousePressEvent(QMouseEvent* event) {
    if (m_dragging)
        return;
    if (OnMouseDown)
        OnMouseDown(TableButtonCode(event->button()), TableShiftCode(event->modifiers()),
                    event->position().toPoint());
}

void TableLayoutWidget::mouseMoveEvent(QMouseEvent* event) {
    // While a drag is on, the moves keep the spot under the lifted bet current.
    if (OnMouseMove)
        OnMouseMove(event->position().toPoint(), event->buttons() != Qt::NoButton);
}

void TableLayoutWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging) {
        if (OnMouseUp)
            OnMouseUp();
        return;
    }
    // Cleared before OnDrop runs, so the handler already sees the drag as over.
    m_dragging = false;
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    unsetCursor();
    // With the mouse grabbed the release may lie outside the widget: x = 700 is beyond the 640
    // pixel width, so inside is false.
    const QPoint position = event->position().toPoint();
    if (OnDrop)
        OnDrop(position, rect().contains(position));
}

// Keys without a table code are passed on too, as 0.
void TableLayoutWidget::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown)
        OnKeyDown(TableKeyCode(*event), TableShiftCode(event->modifiers()));
}

}  // namespace rv
