/*
 * Helpers for setting up and tearing down Qt windows: scaling at a fixed twips-per-pixel value, a
 * grey background, menu entries, and cutting the signals that reach a window.
 */
#include "common/ui/window_helpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "kit/form_geometry.h"
#include "kit/ui/drawn_surface.h"
#include "kit/ui/form_scaling.h"

namespace rv {

double ScreenTwipsPerPixel() {
    return TwipsPerPixel;
}

void ScaleFormForDpi(QWidget& window) {
    ScaleFormForDpi(window, ScreenTwipsPerPixel(), ScreenTwipsPerPixel());
}

void FillGreyBackground(QWidget& widget) {
    QPalette grey = widget.palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    widget.setPalette(grey);
    // Qt leaves a child widget's background unpainted by default, so the palette colour alone
    // would not show.
    widget.setAutoFillBackground(true);
}

void DisconnectControls(QWidget& window) {
    // The search takes in nested controls. Only connections received by the window end; those
    // between controls stay.
    for (QObject* control : window.findChildren<QObject*>())
        QObject::disconnect(control, nullptr, &window, nullptr);
    if (QCoreApplication* application = QCoreApplication::instance())
        QObject::disconnect(application, nullptr, &window, nullptr);
    for (QWidget* control : window.findChildren<QWidget*>())
        if (auto* surface = dynamic_cast<DrawnSurface*>(control))
            surface->DropHooks();
}

QAction* AddMenuEntry(QMenu& menu, const char* name, const QString& caption, const QKeySequence& key,
                      QObject* context, std::function<void()> run) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setShortcut(key);
    // Tying the connection to `context` ends it when that object is destroyed, so `run` is not
    // called afterwards.
    QObject::connect(action, &QAction::triggered, context, std::move(run));
    return action;
}

}  // namespace rv
