#include "common/ui/window_helpers.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>
#include <vector>

#include "common/window_geometry.h"

namespace rv {
namespace {

void DrawLines(QPainter& painter, const std::vector<FrameLine>& lines) {
    for (const FrameLine& line : lines) {
        painter.setPen(QColor(line.Color.Red, line.Color.Green, line.Color.Blue));
        painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
    }
}

ControlGeometry::Kind KindOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->pixmap().isNull())
        return ControlGeometry::Kind::PictureWithImage;
    if (const auto* bar = qobject_cast<const QScrollBar*>(&control);
        bar && bar->orientation() == Qt::Vertical)
        return ControlGeometry::Kind::VerticalScrollBar;
    return ControlGeometry::Kind::Plain;
}

}  // namespace

double ScreenTwipsPerPixel() {
    return TwipsPerPixel;
}

void ScaleFormForDpi(QWidget& window) {
    const double twipsPerPixel = ScreenTwipsPerPixel();
    if (twipsPerPixel >= TwipsPerPixel)
        return;
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    FormGeometry form{window.frameGeometry().width() * twipsPerPixel,
                      window.frameGeometry().height() * twipsPerPixel, static_cast<double>(window.height()),
                      window.font().pointSizeF()};
    std::vector<ControlGeometry> controls;
    for (const QWidget* child : children) {
        controls.push_back({KindOf(*child), static_cast<double>(child->x()), static_cast<double>(child->y()),
                            static_cast<double>(child->width()), static_cast<double>(child->height()),
                            child->font().pointSizeF()});
    }
    ScaleFormForDpi(form, controls, twipsPerPixel, twipsPerPixel);
    window.resize(static_cast<int>(form.OuterWidth / twipsPerPixel), static_cast<int>(form.InnerHeight));
    QFont font = window.font();
    font.setPointSizeF(form.FontSize);
    window.setFont(font);
    for (qsizetype i = 0; i < children.size(); ++i) {
        const ControlGeometry& scaled = controls[static_cast<size_t>(i)];
        children[i]->setGeometry(static_cast<int>(scaled.Left), static_cast<int>(scaled.Top),
                                 static_cast<int>(scaled.Width), static_cast<int>(scaled.Height));
        QFont childFont = children[i]->font();
        if (scaled.FontSize > 0)
            childFont.setPointSizeF(scaled.FontSize);
        children[i]->setFont(childFont);
    }
}

void FillGreyBackground(QWidget& widget) {
    QPalette grey = widget.palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    widget.setPalette(grey);
    widget.setAutoFillBackground(true);
}

void DrawBevelBox(QPainter& painter, bool raised, int thickness, int left, int width, int top, int height) {
    DrawLines(painter, BevelBoxLines(raised, thickness, left, width, top, height));
}

void DrawFormBorder3D(QPainter& painter, const QWidget& window) {
    DrawLines(painter, FormBorder3DLines(window.width(), window.height()));
}

void DisconnectControls(QWidget& window) {
    for (QObject* control : window.findChildren<QObject*>())
        QObject::disconnect(control, nullptr, &window, nullptr);
}

QAction* AddMenuEntry(QMenu& menu, const char* name, const QString& caption, const QKeySequence& key,
                      QObject* context, std::function<void()> run) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, context, std::move(run));
    return action;
}

}  // namespace rv
