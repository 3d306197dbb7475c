/*
 * Draws a picture-set picker on three child surfaces of a page and turns presses, keys and focus
 * changes into calls on the functions it is given. It keeps no copy of the chosen set: painting
 * and stepping ask m_value, and a choice goes out through m_choose before the repaint. Focus
 * drives the drop-down: opening moves the focus into it, and losing the focus hides it. Only
 * m_changed may be empty; the other three functions are called unchecked.
 */
#include "config/ui/sprite_picker.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace rv {

namespace {

constexpr int SelectedHeight = 46;
constexpr int ArrowWidth = 17;
constexpr uint32_t PageGrey = 0xC0C0C0;

// QPainter's drawRect with a one-pixel pen covers one pixel more than the width and height, so the
// frame is shrunk by one to stay inside: a 10-wide frame at 0 ends at column 9.
void DottedFrame(QPainter& p, const QRect& frame) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(0, 0, -1, -1));
}

}  // namespace

QImage ToQImage(const RasterImage& image) {
    QImage picture(image.Width(), image.Height(), QImage::Format_RGB32);
    // Copied row by row through scanLine, so the two pictures need not share a stride; the row's
    // 32-bit pixels must already be laid out as Format_RGB32 expects.
    for (int y = 0; y < image.Height(); ++y)
        std::copy_n(image.Row(y), image.Width(), reinterpret_cast<uint32_t*>(picture.scanLine(y)));
    return picture;
}

SpritePicker::SpritePicker(QWidget* page, QPoint at, const PickerShape& shape, std::function<int32_t()> value,
                           std::function<void(int32_t)> choose,
                           std::function<void(RasterImage&, int, int)> drawSet, std::function<void()> changed)
    : QObject(page),
      m_shape(shape),
      m_value(std::move(value)),
      m_choose(std::move(choose)),
      m_drawSet(std::move(drawSet)),
      m_changed(std::move(changed)) {
    Selected = new DrawnSurface(page);
    Selected->setGeometry(at.x(), at.y(), shape.Width, SelectedHeight);
    // The box takes the focus from the keyboard; a press opens the drop-down, which takes it then.
    Selected->setFocusPolicy(Qt::TabFocus);
    Arrow = new DrawnSurface(page);
    Arrow->setGeometry(at.x() + shape.Width, at.y(), ArrowWidth, SelectedHeight);
    DropDown = new DrawnSurface(page);
    DropDown->setGeometry(at.x(), at.y() + SelectedHeight, shape.Width, shape.DropHeight);
    DropDown->setFocusPolicy(Qt::StrongFocus);
    DropDown->hide();

    Selected->Paint = [this](QPainter& p) {
        // The value goes to m_drawSet as it is stored, so it can lie outside 1..Sets until Open or
        // an arrow key puts it in range.
        p.drawImage(0, 0, Picture(SelectedHeight, [this](RasterImage& image) {
                        m_drawSet(image, m_value(), m_shape.SelectedDrawY);
                    }));
        if (Selected->hasFocus())
            DottedFrame(p, m_afterKey ? m_shape.FocusAfterKey : m_shape.Focus);
    };
    Selected->Pressed = [this](QMouseEvent&) { Toggle(); };
    // The release of a press the box took is the box's too: it does not go on to the page.
    Selected->Released = [](QMouseEvent&) {};
    Selected->KeyDown = [this](QKeyEvent& key) { TakeKey(key, &SpritePicker::Toggle); };
    Selected->FocusChanged = [this](bool in, Qt::FocusReason) {
        if (in) {
            Selected->update();
            return;
        }
        // The shifted focus rectangle lasts only until the box loses the focus; Step turns it on
        // again.
        m_afterKey = false;
        RedrawSelected();
    };

    Arrow->Paint = [](QPainter& p) {
        p.fillRect(0, 0, ArrowWidth, SelectedHeight, QColor(0xC0, 0xC0, 0xC0));
        const int middle = SelectedHeight / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // With a height of 46 the middle is 23, which puts the corners at (4, 21), (12, 21) and
        // (8, 25), pointing down.
        const QPoint triangle[3] = {{4, middle - 2}, {12, middle - 2}, {8, middle + 2}};
        p.drawPolygon(triangle, 3);
        p.setPen(Qt::white);
        p.drawLine(0, 0, ArrowWidth - 2, 0);
        p.drawLine(0, 0, 0, SelectedHeight - 2);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(ArrowWidth - 1, 0, ArrowWidth - 1, SelectedHeight - 1);
        p.drawLine(0, SelectedHeight - 1, ArrowWidth - 1, SelectedHeight - 1);
    };
    Arrow->Pressed = [this](QMouseEvent&) { Toggle(); };
    Arrow->Released = Selected->Released;

    DropDown->Paint = [this](QPainter& p) {
        p.drawImage(0, 0, Picture(DropDown->height(), [this](RasterImage& image) {
                        // Rows count from 1: with a RowHeight of 50 and a RowDrawOffset of 48, set
                        // 1 is drawn at y 2 and set 2 at y 52.
                        for (int set = 1; set <= m_shape.Sets; ++set)
                            m_drawSet(image, set, m_shape.RowHeight * set - m_shape.RowDrawOffset);
                    }));
        const int current = m_value();
        DottedFrame(
            p, QRect(QPoint(m_shape.FrameLeft, m_shape.RowHeight * current - m_shape.FrameTopOffset),
                     QPoint(m_shape.FrameRight, m_shape.RowHeight * current + m_shape.FrameBottomOffset)));
        // The border comes last so that neither the picture nor the dotted frame covers it.
        p.setPen(Qt::black);
        p.drawRect(0, 0, DropDown->width() - 1, DropDown->height() - 1);
    };
    DropDown->Pressed = [this](QMouseEvent& press) { ChooseRowAt(press.position().toPoint().y()); };
    DropDown->Released = [this](QMouseEvent&) { Close(); };
    DropDown->KeyDown = [this](QKeyEvent& key) { TakeKey(key, &SpritePicker::Close); };
    DropDown->FocusChanged = [this](bool in, Qt::FocusReason) {
        if (!in)
            DropDown->hide();
    };
}

bool SpritePicker::StepOrChoose(int key, void (SpritePicker::*choose)()) {
    switch (key) {
        case Qt::Key_Up:
            Step(-1);
            return true;
        case Qt::Key_Down:
            Step(1);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            (this->*choose)();
            return true;
        default:
            return false;
    }
}

void SpritePicker::TakeKey(QKeyEvent& key, void (SpritePicker::*choose)()) {
    // The modifier test comes first, so a key with a modifier neither steps nor chooses; ignoring
    // it lets Qt offer it to the parent widget.
    if (key.modifiers() != Qt::NoModifier || !StepOrChoose(key.key(), choose))
        key.ignore();
}

QImage SpritePicker::Picture(int height, const std::function<void(RasterImage&)>& draw) const {
    RasterImage image(m_shape.Width, height, PageGrey);
    draw(image);
    return ToQImage(image);
}

QRect SpritePicker::Frame() const {
    return Selected->geometry().united(Arrow->geometry());
}

// m_changed runs on every redraw asked for here, also when the box merely loses the focus, so it
// must not take the call as proof of a new choice.
void SpritePicker::RedrawSelected() {
    Selected->update();
    if (m_changed)
        m_changed();
}

void SpritePicker::Toggle() {
    if (DropDown->isVisible())
        Close();
    else
        Open();
}

void SpritePicker::Open() {
    const int32_t value = m_value();
    // A value outside the sets has no row to frame, so the first set is chosen before the
    // drop-down is painted.
    if (value < 1 || value > m_shape.Sets)
        m_choose(1);
    DropDown->show();
    // The drop-down overlaps whatever the page has below the box, so it must be on top of its
    // siblings.
    DropDown->raise();
    DropDown->setFocus(Qt::OtherFocusReason);
    DropDown->update();
}

void SpritePicker::Close() {
    DropDown->hide();
    Selected->setFocus(Qt::OtherFocusReason);
}

void SpritePicker::Step(int by) {
    // Adding Sets before the remainder keeps it from going negative: with 4 sets, a step of -1
    // from 1 gives (0 - 1 + 4) % 4 + 1 = 4, and a step of 1 from 4 gives 8 % 4 + 1 = 1. Sets must
    // be at least 1.
    m_choose((std::clamp(m_value(), 1, m_shape.Sets) - 1 + by + m_shape.Sets) % m_shape.Sets + 1);
    m_afterKey = true;
    RedrawSelected();
    DropDown->update();
}

void SpritePicker::ChooseRowAt(int y) {
    // The row under the pointer; above the first row is the first set, below the last the last.
    m_choose(std::clamp((y - 7) / m_shape.RowHeight + 1, 1, m_shape.Sets));
    RedrawSelected();
    DropDown->update();
}

}  // namespace rv
