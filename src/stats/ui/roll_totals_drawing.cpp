/*
 * Draws the roll totals chart in two passes that share the same column positions and row geometry.
 * DrawRollTotalsFrame paints what stays fixed, and DrawRollTotalsFigures then paints the scale,
 * bars and numbers over it, clearing the ground under each so that it can be repeated. Both work
 * in chart coordinates, and ChartPainter takes the scroll offset off as it draws.
 */
#include "stats/ui/roll_totals_drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <span>
#include <string>

#include "common/color.h"
#include "common/ui/message_text.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "stats/roll_figure_text.h"

namespace rv {
namespace {

// The bar panel's and the figure panel's grid columns.
constexpr int BarPanelLines[] = {78, 134, 190, 246, 302};
// Five lines bound four columns, so column c lies between entries c and c + 1. frmRollTotals
// places its column captions at the first four values.
constexpr int FigurePanelLines[] = {326, 382, 438, 518, 598};
// The bars run from 79 to 301, one pixel inside the panel's outer lines at 78 and 302.
constexpr int BarStart = 79;
constexpr int BarEnd = 301;
constexpr int FullBar = BarEnd - BarStart + 1;  // 223 pixels stand for the scale maximum
// Beyond this horizontal scroll the chart's right edge repeats the heading and the row labels, so
// they stay in sight while the left edge is scrolled away.
constexpr int RepeatedLabelsScroll = 21;

QColor Palette(int32_t index) {
    const Rgb rgb = PaletteColor(index);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

// Draws chart text with its top left corner at (x, y) less the scrolling.
class ChartPainter {
public:
    ChartPainter(QPainter& painter, QPoint scroll) : m_painter(painter), m_scroll(scroll) {}

    // Font and metrics have to change together, because Width and Text measure with m_metrics.
    // Call this before drawing text, as the constructor leaves the painter's own font alone.
    void SetFont(double points) {
        m_painter.setFont(ArialFont(points));
        m_metrics = QFontMetrics(m_painter.font());
    }
    int Width(const QString& text) const { return m_metrics.horizontalAdvance(text); }
    void Text(int x, int y, const QString& text, int32_t color) {
        m_painter.setPen(Palette(color));
        // drawText places the baseline, so the ascent is added to make y the top of the text.
        m_painter.drawText(QPoint(x - m_scroll.x(), y - m_scroll.y() + m_metrics.ascent()), text);
    }
    void Centred(int x, int y, const QString& text, int32_t color) {
        Text(x - Width(text) / 2, y, text, color);
    }
    void Line(int x1, int y1, int x2, int y2, int32_t color) {
        m_painter.setPen(Palette(color));
        m_painter.drawLine(x1 - m_scroll.x(), y1 - m_scroll.y(), x2 - m_scroll.x(), y2 - m_scroll.y());
    }
    // A filled box whose corners (x1, y1) and (x2, y2) both belong to it.
    void Box(int x1, int y1, int x2, int y2, int32_t color) {
        // A rectangle built from two points includes both: 79 to 301 is 223 pixels wide.
        // Normalizing allows the corners to come in either order.
        const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().translated(-m_scroll);
        m_painter.fillRect(box, Palette(color));
    }
    void SunkenBevel(int left, int top, int width, int height) {
        // DrawBevelBox takes left and width first, then top and height.
        DrawBevelBox(m_painter, false, 2, left - m_scroll.x(), width, top - m_scroll.y(), height);
    }

private:
    QPainter& m_painter;
    QPoint m_scroll;
    QFontMetrics m_metrics{ArialFont(9)};
};

void DrawHeading(ChartPainter& chart, std::string_view heading, int top, bool repeated) {
    const QString letters = ToQString(heading);
    for (qsizetype k = 1; k <= letters.size(); ++k) {
        const QString letter = letters.mid(k - 1, 1);
        // The letters stand one below another. k starts at 1, so the first is 18 pixels below top
        // and the third 54.
        const int y = top + 18 * static_cast<int>(k);
        chart.Centred(25, y, letter, 0);
        if (repeated)
            chart.Centred(655, y, letter, 0);
    }
}

void DrawRowLabels(ChartPainter& chart, const RollTotalsRowSet& rows, int32_t display, bool repeated) {
    const RollTotalsGeometry& shape = rows.Geometry;
    for (size_t k = 1; k <= rows.Rows.size(); ++k) {
        const QString label = ToQString(rows.Rows[k - 1].Label);
        // LabelTop lies one pitch above the first label, since k starts at 1.
        const int y = shape.LabelTop + shape.Pitch * static_cast<int>(k);
        if (display == 0) {
            // A total ends a blank's width short of the column, as a printed number would.
            chart.Text(70 - chart.Width(" " + label), y, label, 0);
            if (repeated)
                chart.Text(607, y, " " + label + " ", 0);
        } else if (display == 3) {
            // The text's own leading blank fills the space left for it, so the label ends at 70.
            // With a label 14 wide and a blank of 4, it runs from 56 to 70 here and from 52 to 66
            // in display 0.
            chart.Text(70 - chart.Width(" " + label), y, " " + label + " ", 0);
            if (repeated)
                chart.Text(607, y, " " + label + " ", 0);
        } else {
            chart.Text(70 - chart.Width(label), y, label, 0);
            if (repeated)
                chart.Text(607, y, label, 0);
        }
    }
}

void DrawPanel(ChartPainter& chart, std::span<const int> columns, const RollTotalsGeometry& shape, int grid) {
    const int left = columns.front();
    const int right = columns.back();
    for (int x : columns)
        chart.Line(x, shape.PanelTop, x, shape.PanelBottom, grid);
    // Pitch must be above 0, or this loop would not end.
    for (int y = shape.PanelTop; y <= shape.PanelBottom; y += shape.Pitch)
        chart.Line(left, y, right, y, grid);
    // The bevel comes last so that it lies over the outer grid lines.
    chart.SunkenBevel(left, shape.PanelTop, right - left + 1, shape.PanelBottom - shape.PanelTop + 1);
}

}  // namespace

void DrawRollTotalsFrame(QPainter& painter, int32_t display, int32_t backColor, QPoint scroll) {
    // The fill ignores the scrolling and covers the whole target, wiping what an earlier drawing
    // left in a reused pixmap.
    painter.fillRect(painter.window(), Palette(7));
    ChartPainter chart(painter, scroll);
    const RollTotalsRowSet& rows = RollTotalsRowsOf(display);
    const RollTotalsGeometry& shape = rows.Geometry;
    // Lines of colour 0 would vanish on background 0, so they take colour 8 there.
    const int grid = backColor == 0 ? 8 : 0;
    const bool repeated = scroll.x() > RepeatedLabelsScroll;

    chart.SetFont(12);
    DrawHeading(chart, shape.Heading, shape.HeadingTop, repeated);
    if (!shape.SecondHeading.empty())
        DrawHeading(chart, shape.SecondHeading, shape.SecondHeadingTop, repeated);

    chart.SetFont(shape.LabelPoints);
    DrawRowLabels(chart, rows, display, repeated);

    // The background goes under the grid lines, so it is filled first. The figure panel gets its
    // own cell by cell in DrawRollTotalsFigures.
    chart.Box(BarPanelLines[0], shape.PanelTop, BarPanelLines[4], shape.PanelBottom, backColor);
    DrawPanel(chart, BarPanelLines, shape, grid);
    DrawPanel(chart, FigurePanelLines, shape, grid);
}

void DrawRollTotalsFigures(QPainter& painter, const RollTotalsFigures& figures, QPoint scroll) {
    ChartPainter chart(painter, scroll);
    const RollTotalsGeometry& shape = RollTotalsRowsOf(figures.Display).Geometry;
    chart.SetFont(shape.LabelPoints);
    const int pitch = shape.Pitch;
    const int thickness = shape.BarThickness;
    const int n = figures.RowCount;
    const int back = figures.BackColor;
    const int probable = figures.ProbableColor;

    // The scale stands below the last row. With a pitch of 30 and 11 rows it starts at RowTop +
    // 365. The strip is wider than the bar panel because the end labels are centred on the panel's
    // edges and reach past them.
    const int stripTop = shape.RowTop + pitch * (n + 1) + 5;
    chart.Box(69, stripTop, 325, shape.RowTop + pitch * (n + 2) + 5, 7);
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const QString label = ToQString(RollTotalsScaleLabel(figures.ScaleMax, quarter));
        chart.Centred(BarStart + 56 * quarter, stripTop, label, 0);
    }

    for (int k = 1; k <= n; ++k) {
        const RollTotalsRowFigures& row = figures.Rows[static_cast<size_t>(k - 1)];
        const int y = shape.RowTop + pitch * k;
        // Each bar, then the rest of its length in the background, so no longer bar of before remains.
        const auto bar = [&](float percent, int top, int32_t color) {
            // A length of 100 fills 79 to 178 and leaves 179 to 301 to the background. At 0 or 223
            // one of the two boxes would be empty and is skipped.
            const int length = RollTotalsBarLength(percent, figures.ScaleMax, FullBar);
            if (length > 0)
                chart.Box(BarStart, top, BarStart + length - 1, top + thickness, color);
            if (length < FullBar)
                chart.Box(BarStart + length, top, BarEnd, top + thickness, back);
        };
        bar(row.ProbPercent, y, probable);
        // A box includes its last line, so a bar is thickness + 1 pixels high and the second
        // starts directly below the first.
        bar(row.ActualPercent, y + thickness + 1, row.Color);

        // Each cell is painted over before its figure, one pixel inside the grid lines.
        const auto cell = [&](int column, const std::string& text, int32_t color) {
            const int left = FigurePanelLines[column] + 1;
            const int right = FigurePanelLines[column + 1] - 1;
            // The cell covers pitch - 1 pixel rows, which leaves one free between it and the next
            // row's cell for the grid line. Column 0 is filled from 327 to 381 and its text
            // centred on 354.
            chart.Box(left, y - 1, right, y + pitch - 3, back);
            chart.Centred((FigurePanelLines[column] + FigurePanelLines[column + 1]) / 2, y + 1,
                          ToQString(text), color);
        };
        cell(0, PercentFigureText(row.ProbPercent), probable);
        cell(1, PercentFigureText(row.ActualPercent), row.Color);
        cell(2, GroupedWholeText(row.Count), row.Color);
        cell(3, GroupedWholeText(row.Since), row.Color);
    }
}

}  // namespace rv
