#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace rv {

// The screen's twips per pixel as windows see it. Qt scales for high-DPI screens itself, so every
// window works at the designed 15 twips per pixel.
double ScreenTwipsPerPixel();

// Called first when a window loads: scales it and its controls when the screen has fewer than
// 15 twips per pixel (never here, see above), so its designed pixel layout holds.
void ScaleFormForDpi(QWidget& window);

// The light grey the designed windows show behind their controls, filled in by the widget itself.
void FillGreyBackground(QWidget& widget);

// Adds a menu entry with its control name and shortcut key (none when empty), running `run` in
// `context` when chosen.
QAction* AddMenuEntry(QMenu& menu, const char* name, const QString& caption, const QKeySequence& key,
                      QObject* context, std::function<void()> run);

// For a window's destructor: ends every connection from its controls and from the application
// (focusChanged and the like) to the window, and drops the hooks of its drawn surfaces. The base
// class then hides a window still shown, and the focus leaving a control must not call into a window
// that is no longer whole.
void DisconnectControls(QWidget& window);

}  // namespace rv
