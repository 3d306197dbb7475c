/*
 * Supplies the parts the statistics windows are built from: a grey surface that its window paints,
 * labels placed in twips, and a menu bar with two commands. A window makes its labels once and
 * then passes each new figure to ShowFigure, which compares it with what the label already holds.
 * No state is kept here, so a label's own text and palette are the record of what was last shown.
 */
#include "stats/ui/statistics_controls.h"

#include <QMenuBar>

#include "common/ui/message_text.h"
#include "kit/form_geometry.h"
#include "kit/ui/fonts.h"

namespace rv {

StatisticsSurface::StatisticsSurface(QWidget* window, std::function<void(QPainter&)> paint)
    : DrawnSurface(window) {
    setObjectName("picSurface");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, LightGrey);
    setPalette(palette);
    Paint = std::move(paint);
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                   int height, double points) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(ArialFont(points));
    label->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
                       height / TwipsPerPixel);
    return label;
}

// An invalid background, which is the default, leaves the label's ground and fill flag alone, so
// changing only the text colour keeps a ground set earlier.
void SetLabelColors(QLabel* label, const QColor& text, const QColor& background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
}

// A figure not marked Shown leaves the earlier text and colour standing; it does not blank the
// label.
void ShowFigure(QLabel* label, const FigureText& figure) {
    if (!figure.Shown)
        return;
    const QString text = ToQString(figure.Text);
    if (label->text() != text)
        label->setText(text);
    const QColor colour = PaletteQColor(figure.Color);
    if (label->palette().color(QPalette::WindowText) != colour)
        SetLabelColors(label, colour);
}

PrintAndHelpMenus MakePrintAndHelpMenus(QWidget* window) {
    auto* menuBar = new QMenuBar(window);
    menuBar->setObjectName("menuBar");
    QAction* print = menuBar->addAction("&Print");
    print->setObjectName("mnuPrint");
    QAction* help = menuBar->addAction("&Help");
    help->setObjectName("mnuHelp");
    help->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    return {menuBar, print, help};
}

}  // namespace rv
