#pragma once

#include <QProxyStyle>

class QScrollBar;

namespace rv {

// The program's style for a scroll bar that takes the focus: a dotted frame inside the thumb while the
// bar has the focus, so a keyboard player sees where the arrow keys go.
class FocusedThumbStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

protected:
    // The focus frame alone, over a thumb already drawn.
    void DrawThumbFocus(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};

// Tab and a click give the bar the focus, and its keys then move it (the arrows a step, Page Up and
// Page Down a page, Home and End to its ends); its thumb shows the focus.
void TakeFocusByKeys(QScrollBar& bar);

}  // namespace rv
