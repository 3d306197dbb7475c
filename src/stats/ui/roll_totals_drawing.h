#pragma once

#include <QPoint>

#include "stats/roll_totals_figures.h"

class QPainter;

namespace rv {

// The two layers of the Roll Totals chart, in the window's pixels. `scroll` holds the values of the
// two scroll bars, which are taken off every chart coordinate before drawing.

// The fixed layer of a row set (0..3): the light grey ground, the heading, the row labels, both panels with
// their grid lines and sunken bevels. It is drawn only when the row set, the colours or the scrolling change.
void DrawRollTotalsFrame(QPainter& painter, int32_t display, int32_t backColor, QPoint scroll);

// The figures over it: the scale strip, each row's probable and actual bars and its four cells.
void DrawRollTotalsFigures(QPainter& painter, const RollTotalsFigures& figures, QPoint scroll);

}  // namespace rv
