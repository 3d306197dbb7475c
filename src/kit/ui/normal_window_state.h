#pragma once

#include <Qt>

class QWidget;

namespace rv {

// For a window designed without minimise and maximise boxes. A window manager that draws them all the
// same (the flags ask it not to; a modal window is also framed without them, see ModalWindowsInView)
// leaves the window as it was when they are pressed, so that a modal window never leaves the program
// waiting on a window the player cannot see. A modeless
// window that goes down with its minimised owner stays down with it (a modal one comes back with its
// owner: see ModalWindowsInView); when the player pressed the window's own box, the owner that went
// down with it comes back too. A resizable window may refuse only minimising.
void KeepWindowStateNormal(QWidget& window, Qt::WindowStates refused = Qt::WindowMinimized |
                                                                       Qt::WindowMaximized |
                                                                       Qt::WindowFullScreen);

}  // namespace rv
