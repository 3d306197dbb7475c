/*
 * Draws the events log as text on white and frames it within its window. The surface keeps no text
 * of its own: each paint takes the lines, font, line height and sideways shift from the window, so
 * a scroll shows only once the surface is repainted. Wheel turns are handed back to the window,
 * and the client widget around the surface draws the bevel and the form border.
 */
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "common/color.h"
#include "common/ui/message_text.h"
#include "kit/ui/bevels.h"
#include "logs/events_log_view.h"
#include "logs/ui/frmEventsLog.h"

namespace rv {
namespace {

QColor Palette(int index) {
    const Rgb color = PaletteColor(index);
    return {color.Red, color.Green, color.Blue};
}

}  // namespace

EventsLogSurface::EventsLogSurface(frmEventsLog& window, QWidget* parent)
    : QWidget(parent), m_window(window) {
    setObjectName("picEventsLog");
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background with this attribute, so paintEvent must fill the whole
    // surface itself before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EventsLogSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A scroll bar that changed draws the view under it again: the text is not there.
    if (!event->region().intersects(m_window.TextArea()))
        return;
    const QScrollBar* across = m_window.hscrEventslog;
    // The lines stop above the horizontal bar, which stays uncovered.
    painter.setClipRect(0, 0, width(), height() - across->height() - 1);
    painter.setFont(m_window.ViewFont());
    const QFontMetrics metrics(m_window.ViewFont());
    // A height of at least 1 makes y grow with each line, so the loop can reach the bottom and
    // stop.
    const int lineHeight = std::max(1, m_window.LineHeight());
    // The bar shifts the text by whole characters of the fixed-pitch font.
    const int shift = static_cast<int>(std::nearbyint(
        across->value() * QFontMetricsF(m_window.ViewFont()).horizontalAdvance(QLatin1Char(' '))));
    int y = 0;
    for (const std::string& line : m_window.Screen().Lines) {
        const EventsLogLineLook look = LookOfEventsLogLine(line);
        if (look.Highlight) {
            // Both edges are measured as the width of the text before them, then widened by 2
            // pixels.
            const int left =
                metrics.horizontalAdvance(ToQString(std::string_view(line).substr(0, look.TotalStart)));
            const int right =
                metrics.horizontalAdvance(ToQString(std::string_view(line).substr(0, look.TotalEnd)));
            painter.fillRect(
                QRect(QPoint(left - shift - 2, y), QPoint(right - shift + 2, y + lineHeight - 1)),
                Palette(11));
        }
        painter.setPen(Palette(look.Color));
        // drawText places the baseline, so the ascent is added to put the line's top at y.
        painter.drawText(-shift, y + metrics.ascent(), ToQString(line));
        y += lineHeight;
        if (y >= height())
            break;
    }
}

void EventsLogSurface::wheelEvent(QWheelEvent* event) {
    m_window.TurnWheel(event);
}

EventsLogClient::EventsLogClient(QWidget* parent) : QWidget(parent) {
    setObjectName("clientArea");
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
}

void EventsLogClient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (View != nullptr)
        DrawBevelBox(painter, false, 2, View->x(), View->width(), View->y(), View->height());
    DrawFormBorder3D(painter, *this);
}

}  // namespace rv
