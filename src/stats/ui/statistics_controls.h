#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <functional>

#include "common/color.h"
#include "kit/ui/drawn_surface.h"
#include "stats/summary_figures.h"

class QMenuBar;
class QAction;

namespace rv {

// What the statistics windows build their controls from.

inline QColor ToQColor(Rgb rgb) {
    return {rgb.Red, rgb.Green, rgb.Blue};
}
inline QColor PaletteQColor(int index) {
    return ToQColor(PaletteColor(index));
}
inline const QColor LightGrey{0xC0, 0xC0, 0xC0};

// The surface below a window's menu bar, drawn by its window: frames and grids under the labels.
class StatisticsSurface : public DrawnSurface {
public:
    StatisticsSurface(QWidget* window, std::function<void(QPainter&)> paint);
};

// A label at a place given in twips, in Arial bold of the given size.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                   int height = 255, double points = 9);
// The label's text and background colours.
void SetLabelColors(QLabel* label, const QColor& text, const QColor& background = QColor());
// Shows a figure in its label, changing the label only where the figure differs.
void ShowFigure(QLabel* label, const FigureText& figure);

// The menu bar with its two commands, "&Print" and "&Help", each acting on its own.
struct PrintAndHelpMenus {
    QMenuBar* MenuBar;
    QAction* Print;
    QAction* Help;
};
PrintAndHelpMenus MakePrintAndHelpMenus(QWidget* window);

}  // namespace rv
