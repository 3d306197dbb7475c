/*
 * Draws the bankroll graph into an off-screen image and paints that image inside a one-pixel
 * border, with the reference lines on top. Redraw rebuilds the image from the whole history, while
 * PlotNewPoints only adds points to it. The two share the last row, the number of points drawn and
 * the value of history slot 0, which tell where to go on and whether the image still matches the
 * history.
 */
#include "logs/ui/bankroll_graph_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "common/color.h"
#include "common/ui/window_helpers.h"
#include "game/bankroll_graph_scale.h"
#include "game/game.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

constexpr int AreaWidth = GraphPoints;
constexpr int AreaHeight = GraphLastRow + 1;

QRgb Palette(int index) {
    const Rgb color = PaletteColor(index);
    return qRgb(color.Red, color.Green, color.Blue);
}

}  // namespace

BankrollGraphPicture::BankrollGraphPicture(Game& game, QWidget* parent)
    : QWidget(parent), m_game(game), m_image(AreaWidth, AreaHeight, QImage::Format_RGB32) {
    setObjectName("pictureBankrollGraph");
    // The two extra pixels each way hold the border, which is why painting shifts the image by 1.
    setFixedSize(AreaWidth + 2, AreaHeight + 2);
    // The border and the image cover the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image.fill(Palette(GraphColors(game.State.Bankroll.GraphColorScheme).Back));
}

// Pixels outside the image are dropped, so callers may pass such coordinates; without the test the
// write would land outside the row's memory.
void BankrollGraphPicture::SetPixel(int32_t x, int32_t y, QRgb color) {
    if (x < 0 || x >= AreaWidth || y < 0 || y >= AreaHeight)
        return;
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = color;
}

// Steps with an integer error term and leaves out the end pixel. From (0,0) to (2,1) it sets (0,0)
// and (1,1) and stops on reaching (2,1), which the caller sets itself.
void BankrollGraphPicture::DrawLineToward(int32_t x0, int32_t y0, int32_t x1, int32_t y1, QRgb color) {
    const int32_t dx = std::abs(x1 - x0);
    const int32_t dy = -std::abs(y1 - y0);
    const int32_t sx = x0 < x1 ? 1 : -1;
    const int32_t sy = y0 < y1 ? 1 : -1;
    int32_t error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        SetPixel(x0, y0, color);
        const int32_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// The band stroke at the point, then the bankroll line from the previous point to it, which stays
// on top.
void BankrollGraphPicture::DrawPoint(int32_t point, int32_t previousRow) {
    const GameState& state = m_game.State;
    const BankrollHistory& history = state.Bankroll;
    const GraphColorSet& colors = GraphColors(history.GraphColorScheme);
    const int32_t y =
        GraphRow(history.GraphTop, history.GraphScale, history.BankrollPoint[static_cast<size_t>(point)]);
    const int32_t a = GraphRow(history.GraphTop, history.GraphScale,
                               GraphLevel(history, point, state.Bets.InvestedBankroll));
    const BandStroke stroke = BandStrokeAt(history.GraphStyle, point, y, a);
    if (stroke.Drawn) {
        const QRgb band = Palette(stroke.Above ? colors.BandAbove : colors.BandBelow);
        for (int32_t row = stroke.From; row <= stroke.To; ++row)
            SetPixel(stroke.X, row, band);
    }
    const QRgb line = Palette(colors.Line);
    // Point n lies in column n - 1, so its line starts in column n - 2. For point 1 that is column
    // -1, which SetPixel drops.
    DrawLineToward(point - 2, previousRow, point - 1, y, line);
    SetPixel(point - 1, y, line);
    m_currentRow = y;
}

void BankrollGraphPicture::Redraw() {
    const GameState& state = m_game.State;
    const BankrollHistory& history = state.Bankroll;
    const GraphColorSet& colors = GraphColors(history.GraphColorScheme);
    m_image.fill(Palette(colors.Back));
    if (history.GraphGridLinesOn) {
        const QRgb grid = Palette(GraphGridColor(colors.Back));
        // Grid lines go in before the points, so the band and the bankroll line cover them. The
        // top and bottom rows get none.
        for (int32_t row = GraphGridStep; row < GraphLastRow; row += GraphGridStep) {
            auto* pixels = reinterpret_cast<QRgb*>(m_image.scanLine(row));
            std::fill(pixels, pixels + AreaWidth, grid);
        }
    }
    const int32_t count = history.BankrollPointCount;
    if (count < 1) {
        // With no points yet, the current bankroll gives the row from which the first plotted
        // point is joined.
        m_currentRow = GraphRow(history.GraphTop, history.GraphScale, state.Bets.BetAmount[bet::Bankroll]);
    } else {
        // Starting on the first point's own row keeps its line level.
        m_currentRow = GraphRow(history.GraphTop, history.GraphScale, history.BankrollPoint[1]);
        for (int32_t point = 1; point <= count; ++point)
            DrawPoint(point, m_currentRow);
    }
    m_drawnCount = count;
    m_drawnFirstRoll = history.BankrollPoint[0].Units();
    update();
}

// Returns true when adding points is not enough: slot 0 has changed, there are fewer points than
// drawn, or, with adjusting on, a new point falls off the graph. It returns false when the new
// points were added or nothing has been rolled.
bool BankrollGraphPicture::PlotNewPoints() {
    const GameState& state = m_game.State;
    const BankrollHistory& history = state.Bankroll;
    if (state.Counters.RollCount[0] == 0)
        return false;
    const int32_t count = history.BankrollPointCount;
    if (history.BankrollPoint[0].Units() != m_drawnFirstRoll || count < m_drawnCount)
        return true;
    for (int32_t point = m_drawnCount + 1; point <= count; ++point) {
        const double row = UnclampedGraphRow(history.GraphTop, history.GraphScale,
                                             history.BankrollPoint[static_cast<size_t>(point)]);
        // The unclamped row is what reveals a point beyond the edges. Points added earlier in this
        // loop stay drawn and counted, but no repaint is requested on this way out.
        if (history.GraphAdjustType > 0 && (row < 0 || row > GraphLastRow))
            return true;
        DrawPoint(point, m_currentRow);
        m_drawnCount = point;
    }
    update();
    return false;
}

void BankrollGraphPicture::SetRefLines(const RefLineMark& first, const RefLineMark& second,
                                       int32_t lastDrawn) {
    m_refLines[0] = first;
    m_refLines[1] = second;
    // Any nonzero value counts as 1, since paintEvent uses this as an index into the two marks.
    m_refLineLastDrawn = lastDrawn == 0 ? 0 : 1;
    update();
}

// The reference lines are painted on the widget and never into the image, so moving them needs a
// repaint but no redraw of the graph.
void BankrollGraphPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Palette(0));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.drawImage(1, 1, m_image);
    // The reference lines, dotted over the graph: the horizontal marker first, the vertical line
    // over it; the line drawn last over the other.
    for (const RefLineMark& mark : {m_refLines[1 - m_refLineLastDrawn], m_refLines[m_refLineLastDrawn]}) {
        if (!mark.Shown)
            continue;
        painter.setPen(QColor(Palette(mark.Color)));
        // A mark whose row is off the graph loses its horizontal line but keeps the vertical one.
        if (mark.Y >= 0 && mark.Y <= GraphLastRow) {
            for (int x = 0; x <= AreaWidth; x += 2)
                painter.drawPoint(1 + x, 1 + mark.Y);
        }
        for (int y = 0; y <= GraphLastRow; y += 2)
            painter.drawPoint(1 + mark.X, 1 + y);
    }
}

void BankrollGraphPicture::mousePressEvent(QMouseEvent* event) {
    if (OnPointer)
        OnPointer(*event);
}

void BankrollGraphPicture::mouseMoveEvent(QMouseEvent* event) {
    // Moves count only while a button is held, so plain hovering does not reach the handler.
    if (OnPointer && event->buttons() != Qt::NoButton)
        OnPointer(*event);
}

void BankrollGraphPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (OnPointerReleased)
        OnPointerReleased(*event);
}

}  // namespace rv
