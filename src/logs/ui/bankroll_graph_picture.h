#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "logs/bankroll_graph_text.h"

namespace rv {

class Game;

// The Bankroll window's drawing area: a one-pixel border around 525 by 301 pixels of graph. The
// points, the band and the grid are drawn into a kept image, point by point as rolls come; a paint
// only shows the image, with the reference lines laid over it, so moving a line never redraws the
// graph.
class BankrollGraphPicture : public QWidget {
public:
    BankrollGraphPicture(Game& game, QWidget* parent);

    // The whole graph drawn afresh at the present scale and top.
    void Redraw();
    // Draws the points the rolls added since the last drawing. A new graph, or under automatic
    // adjustment a point off the area, stops the drawing: then true, and the graph is to be fitted
    // and redrawn whole.
    bool PlotNewPoints();
    // The kept picture of the graph, without the reference lines.
    const QImage& Image() const { return m_image; }
    // The reference lines as they are shown over the graph: column and row (-1 or 301 off the area).
    struct RefLineMark {
        bool Shown = false;
        int32_t X = 0;
        int32_t Y = -1;
        int Color = 0;
    };
    // `lastDrawn` (0 or 1) is the line painted over the other.
    void SetRefLines(const RefLineMark& first, const RefLineMark& second, int32_t lastDrawn);
    int32_t DrawnCount() const { return m_drawnCount; }

    // The pointer over the graph: pressed or moved with buttons down, and released.
    std::function<void(QMouseEvent&)> OnPointer;
    std::function<void(QMouseEvent&)> OnPointerReleased;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetPixel(int32_t x, int32_t y, QRgb color);
    // Every pixel from one end to the other except the end itself.
    void DrawLineToward(int32_t x0, int32_t y0, int32_t x1, int32_t y1, QRgb color);
    void DrawPoint(int32_t point, int32_t previousRow);

    Game& m_game;
    QImage m_image;
    int32_t m_drawnCount = 0;
    int64_t m_drawnFirstRoll = -1;
    int32_t m_currentRow = 0;
    RefLineMark m_refLines[2];
    int32_t m_refLineLastDrawn = 1;
};

}  // namespace rv
