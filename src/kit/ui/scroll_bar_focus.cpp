#include "kit/ui/scroll_bar_focus.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

namespace rv {

void FocusedThumbStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar)
        DrawThumbFocus(option, painter, widget);
}

void FocusedThumbStyle::DrawThumbFocus(const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const {
    if (!(option->state & State_HasFocus))
        return;
    const QRect thumb = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
    if (thumb.width() < 6 || thumb.height() < 6)
        return;
    painter->save();
    QPen dotted(Qt::black, 1, Qt::DotLine);
    painter->setPen(dotted);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(thumb.adjusted(2, 2, -3, -3));
    painter->restore();
}

void TakeFocusByKeys(QScrollBar& bar) {
    bar.setFocusPolicy(Qt::StrongFocus);
    // One style for every such bar, kept to the end of the run: a widget does not own its style and
    // still calls on it while it is destroyed. A bar with a style of its own keeps it.
    static QStyle* const style = new FocusedThumbStyle();
    if (dynamic_cast<const FocusedThumbStyle*>(bar.style()) == nullptr)
        bar.setStyle(style);
}

}  // namespace rv
