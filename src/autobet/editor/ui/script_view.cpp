#include "autobet/editor/ui/script_view.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "autobet/editor/script_rows.h"
#include "kit/ui/fonts.h"
#include "vocab/script_store.h"

namespace rv {

namespace {

// The colour of a palette number (the standard 16 colours).
QColor ScriptColour(int32_t color) {
    static const QRgb Palette[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    return QColor(Palette[std::clamp(color, 0, 15)]);
}

}  // namespace

ScriptView::ScriptView(const ScriptStore& store, QWidget* parent) : QWidget(parent), m_store(store) {
    setObjectName("picLoggedBets");
    setFont(ArialFont(8.25));
    setFocusPolicy(Qt::StrongFocus);
    // The view's own background is the system window colour; rows paint over it.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);
}

void ScriptView::SetTopLine(int32_t line) {
    m_topLine = std::max(1, line);
    update();
}

void ScriptView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int rows = editor::DrawnRowCount(height());
    const int rowWidth = width() - 2;
    for (int row = 0; row < rows; ++row) {
        const int32_t line = m_topLine + row;
        const int top = editor::ScriptRowHeight * row;
        if (line > m_store.ScriptLineCount()) {
            painter.fillRect(0, top, width(), height() - top, ScriptColour(editor::White));
            break;
        }
        const editor::ScriptRow layout = editor::LayOutScriptRow(m_store, line);
        painter.fillRect(0, top, rowWidth, editor::ScriptRowHeight, ScriptColour(layout.Background));
        int x = 1;
        for (const editor::RowRun& run : layout.Runs) {
            const QString text = QString::fromStdString(run.Text);
            if (!run.FollowsPrevious)
                x = run.After.empty() ? 1 : metrics.horizontalAdvance(QString::fromStdString(run.After)) + 1;
            // A run printed over the row's text (the red item of a running-value line) is printed on
            // clean background, so that glyphs placed a fraction of a pixel apart do not blur.
            if (!run.After.empty())
                painter.fillRect(x, top, metrics.horizontalAdvance(text), editor::ScriptRowHeight,
                                 ScriptColour(layout.Background));
            painter.setPen(ScriptColour(run.Color));
            painter.drawText(x, top + 1 + metrics.ascent(), text);
            x += metrics.horizontalAdvance(text);
        }
    }
    // The mark shows where the next line goes, only while the view takes the keys.
    const auto markRow = editor::InsertionMarkRow(m_store.InsertionLine, m_topLine, height());
    if (hasFocus() && window()->isActiveWindow() && markRow) {
        QPen dotted(Qt::white, 1, Qt::DotLine);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(dotted);
        painter.drawRect(0, editor::ScriptRowHeight * *markRow, rowWidth - 1, editor::ScriptRowHeight - 1);
    }
}

int32_t EditorShiftBits(Qt::KeyboardModifiers modifiers) {
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

void ScriptView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    int32_t button = 0;
    if (event->button() == Qt::LeftButton)
        button = 1;
    else if (event->button() == Qt::RightButton)
        button = 2;
    else if (event->button() == Qt::MiddleButton)
        button = 4;
    if (Pressed)
        Pressed(button, EditorShiftBits(event->modifiers()), event->position().y());
}

void ScriptView::keyPressEvent(QKeyEvent* event) {
    // Every other key does nothing in the view: Esc in particular must not reach the window, which
    // would take it for closing.
    if (KeyPressed)
        KeyPressed(event->key(), EditorShiftBits(event->modifiers()));
    event->accept();
}

void ScriptView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (FocusTaken)
        FocusTaken();
    update();
}

void ScriptView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    const bool windowLeft =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (FocusLost)
        FocusLost(windowLeft);
    update();
}

namespace {

int32_t HeldButton(Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton)
        return 1;
    if (buttons & Qt::RightButton)
        return 2;
    return buttons & Qt::MiddleButton ? 4 : 0;
}

}  // namespace

void ScriptView::mouseMoveEvent(QMouseEvent* event) {
    if (Moved)
        Moved(HeldButton(event->buttons()), event->position(), event->globalPosition());
}

void ScriptView::mouseReleaseEvent(QMouseEvent* event) {
    if (Released)
        Released(event->position(), event->globalPosition());
}

void ScriptView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click is no click of its own: the first one already moved the
    // mark onto the line.
    if (event->button() == Qt::LeftButton && DoubleClicked)
        DoubleClicked();
}

QStringList ScriptView::RowTexts() const {
    QStringList texts;
    const int rows = editor::DrawnRowCount(height());
    for (int row = 0; row < rows && m_topLine + row <= m_store.ScriptLineCount(); ++row) {
        QString text;
        for (const editor::RowRun& run : editor::LayOutScriptRow(m_store, m_topLine + row).Runs)
            text += (text.isEmpty() ? QString() : QString("|")) + QString::fromStdString(run.Text);
        texts << text;
    }
    return texts;
}

}  // namespace rv
