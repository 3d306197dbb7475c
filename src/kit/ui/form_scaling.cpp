/*
 * Scales a window in three steps: widget positions, sizes and fonts are copied into plain numbers,
 * the ScaleFormForDpi overload that takes those numbers changes them in place, and the results are
 * written back. Only the horizontal twips decide whether anything happens.
 */
#include "kit/ui/form_scaling.h"

#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <vector>

#include "kit/form_geometry.h"

namespace rv {
namespace {

ControlGeometry::Kind KindOf(const QWidget& control) {
    // A label counts as a picture only once its pixmap is set, so pictures must be in place before
    // scaling.
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->pixmap().isNull())
        return ControlGeometry::Kind::PictureWithImage;
    if (const auto* bar = qobject_cast<const QScrollBar*>(&control);
        bar && bar->orientation() == Qt::Vertical)
        return ControlGeometry::Kind::VerticalScrollBar;
    return ControlGeometry::Kind::Plain;
}

}  // namespace

void ScaleFormForDpi(QWidget& window, double twipsPerPixelX, double twipsPerPixelY) {
    if (twipsPerPixelX >= TwipsPerPixel)
        return;
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The outer size goes in as twips, the inner height as pixels: a frame 400 pixels wide at 12
    // twips per pixel enters as 4800.
    FormGeometry form{window.frameGeometry().width() * twipsPerPixelX,
                      window.frameGeometry().height() * twipsPerPixelY, static_cast<double>(window.height()),
                      window.font().pointSizeF()};
    std::vector<ControlGeometry> controls;
    for (const QWidget* child : children) {
        controls.push_back({KindOf(*child), static_cast<double>(child->x()), static_cast<double>(child->y()),
                            static_cast<double>(child->width()), static_cast<double>(child->height()),
                            child->font().pointSizeF()});
    }
    ScaleFormForDpi(form, controls, twipsPerPixelX, twipsPerPixelY);
    window.resize(static_cast<int>(form.OuterWidth / twipsPerPixelX), static_cast<int>(form.InnerHeight));
    QFont font = window.font();
    font.setPointSizeF(form.FontSize);
    // Children may inherit this font; their sizes were read before it changed, so none is scaled
    // twice.
    window.setFont(font);
    for (qsizetype i = 0; i < children.size(); ++i) {
        const ControlGeometry& scaled = controls[static_cast<size_t>(i)];
        children[i]->setGeometry(static_cast<int>(scaled.Left), static_cast<int>(scaled.Top),
                                 static_cast<int>(scaled.Width), static_cast<int>(scaled.Height));
        QFont childFont = children[i]->font();
        // A font sized in pixels reports a point size of -1, and setPointSizeF accepts only sizes
        // above zero.
        if (scaled.FontSize > 0)
            childFont.setPointSizeF(scaled.FontSize);
        children[i]->setFont(childFont);
    }
}

}  // namespace rv
